/*
 * Creates the HUD and keeps its labels, marks and toggles in step with the player's record. The
 * methods that change gold, diamonds or souls update the balance and its lifetime totals first and
 * then write the labels from the result. A potion purchase runs from Purchase_potion through the
 * Notice box to DeliverPotions, which checks the balance again and pays through ReAct_Dia. Update
 * hands the back key to a box on screen, else to the open windows, else to the exit box, whose
 * confirm saves before it asks to quit.
 */
#include "shell/re_act_ui.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/tap_dispatcher.h"
#include "platform/bignum.h"
#include "shell/game_exit_box.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/notice.h"
#include "shell/shell_layout.h"
#include "shell/sound.h"
#include "state/dungeon_table.h"
#include "state/player_data.h"
#include "state/potion_table.h"
#include "state/record_rules.h"
#include "state/stat_calc.h"
#include "state/ui_builder.h"
#include "state/unit_math.h"

namespace {

constexpr std::string_view kPurchaseQuestionKey = "UI_ETC_059";
constexpr std::string_view kPopupLineKey = "UI_DEFAULT_033";
constexpr int32_t kDiaPerPotion = 1;
// The stat levels whose cost the upgrade mark compares with the gold balance, in this order.
constexpr std::array<StatusType, 4> kGoldStats = {StatusType::ATK, StatusType::Rate, StatusType::Cri,
                                                  StatusType::Crid};

// The HUD's pictures; its layout is the shell layout's.
constexpr engine::Color kTopStripColour{0, 0, 0, 0.45f};
// Same order as the names and label lists in Create, which are walked with one index.
constexpr std::array<std::string_view, 3> kCurrencyIcons = {"Img_Gold(High)", "Img_Dia(High)",
                                                            "Img_Soul(High)"};
constexpr std::string_view kMarkSprite = "Mark_Menu";
constexpr std::string_view kAutoPotionText = "AUTO";
constexpr std::string_view kFirstPurchaseSprite = "Badge_FirstPurchase";

// Adds the amount to the decimal text of a lifetime sum; a sum the record holds unreadably counts as 0.
void AddToSum(std::string& sum, uint64_t amount, std::string_view field) {
    // The common case in place: a sum of plain digits whose total stays within 64 bits.
    uint64_t value = 0;
    const char* end = sum.data() + sum.size();
    const auto [stop, error] = std::from_chars(sum.data(), end, value);
    // The whole text must have been read: "12x" stops early and an empty text gives an error, so
    // both go to the big integer path, as does a total above 64 bits. Subtracting from the maximum
    // tests for overflow without causing it.
    if (!sum.empty() && error == std::errc() && stop == end &&
        amount <= std::numeric_limits<uint64_t>::max() - value) {
        // digits10 is 19, while the largest value has 20 digits; 21 chars hold it, and to_chars
        // writes no terminator, so the returned end marks the length.
        char digits[std::numeric_limits<uint64_t>::digits10 + 2];
        sum.assign(digits, std::to_chars(digits, digits + sizeof digits, value + amount).ptr);
        return;
    }
    platform::Result<platform::BigInt> parsed = platform::ParseBigInt(sum);
    if (!parsed) {
        engine::Log::Error("ReActUI: " + std::string(field) + " \"" + sum +
                           "\" is not a decimal number; counted as 0");
    }
    sum = platform::ToDecimalText(parsed.ValueOr(platform::BigInt(0)) + platform::BigIntFromUInt64(amount));
}

// A balance below 1 shows as "0".
std::string BalanceText(int32_t balance) {
    return balance < 1 ? "0" : std::to_string(balance);
}

// A record with fewer potion entries than the HUD has labels shows 0 for the lacking ones.
int32_t PotionCount(const PlayerSaveData& data, size_t index) {
    return index < data.remain_potion.size() ? data.remain_potion[index] : 0;
}

void PlayGameSound(SoundTarget target) {
    Sound::Required().PlaySound(target);
}

// The icon and count label of potion `index` in its row at height y.
engine::Text* PotionLabel(engine::GameObject* parent, std::string name, size_t index, float y) {
    const ShellLayout::Hud& l = ShellLayout::Shipped().hud;
    const float x = l.PotionX[index];
    UiBuilder::Panel(parent, name + "_Icon", {{x, y}, l.PotionSize}, std::string(kPotionRows[index].icon));
    return UiBuilder::Outlined(UiBuilder::Label(
        parent, std::move(name), {{x + l.PotionCountOffset.x, y + l.PotionCountOffset.y}, l.PotionCountSize},
        l.PotionFontSize));
}

// ReadPotionCode makes an order only for a colour it found, so index always fits kPotionRows. The
// record's remain_potion may still be shorter, which DeliverPotions checks before it writes.
struct PotionOrder {
    size_t index;  // in kPotionRows and remain_potion
    int32_t count;
    const PotionRow& Row() const { return kPotionRows[index]; }
    int32_t Price() const { return count * kDiaPerPotion; }
};

// The colour and count of a shop button's code ("RED_5"); nothing for a colour the table does not
// know or a count that is not a whole number of at least 1.
std::optional<PotionOrder> ReadPotionCode(std::string_view code) {
    const size_t separator = code.find('_');
    if (separator == std::string_view::npos) return std::nullopt;
    const std::string_view colour = code.substr(0, separator);
    std::string_view countText = code.substr(separator + 1);
    // A further part is cut off, so "RED_5_X" gives the count text "5"; without a second
    // underscore, find returns npos and the whole text stays.
    countText = countText.substr(0, countText.find('_'));
    int32_t count = 0;
    // from_chars accepts a minus sign and stops at the first character that is no digit, so the
    // tests below are what turn away "RED_-2" and "RED_5a".
    const auto [end, error] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    const auto kind = std::find_if(kPotionRows.begin(), kPotionRows.end(),
                                   [colour](const PotionRow& p) { return p.colour == colour; });
    if (error != std::errc() || end != countText.data() + countText.size() || count < 1 ||
        kind == kPotionRows.end()) {
        return std::nullopt;
    }
    return PotionOrder{static_cast<size_t>(kind - kPotionRows.begin()), count};
}

// The confirm of a potion purchase: pay, add the potions, announce them.
void DeliverPotions(ReActUI& hud, const PotionOrder& order) {
    PlayerSaveData& record = PlayerData::Record();
    // The balance may have changed while the box was open.
    if (record.dia < order.Price() || order.index >= record.remain_potion.size()) {
        engine::Log::Warning("ReActUI: the potion purchase is no longer possible");
        hud.Refresh_PotionCount();
        return;
    }
    // The checks come before the payment, so no diamonds are taken for a potion the record has no
    // entry for. The price goes in as a negative change, -5 for five potions, and ReAct_Dia
    // updates the spent total and the labels with it.
    hud.ReAct_Dia(-order.Price());
    int32_t& potions = record.remain_potion[order.index];
    potions = RecordRules::SaturatingAdd(potions, order.count);
    const PotionRow& potion = order.Row();
    const std::string name = GameUtil::TextBeforeBracket(potion.textKey);
    if (hud.links.pushRewardPopup) {
        hud.links.pushRewardPopup(
            name, std::string(potion.icon),
            GameUtil::ReplaceCount(order.count, Localization::GetText(potion.textKey)),
            name + " " + Localization::GetText(kPopupLineKey), "");
    }
    hud.Refresh_PotionCount();
}

}  // namespace

ReActUI* ReActUI::Create(engine::GameObject* parent, engine::GameObject* exitBoxParent) {
    engine::GameObject* root = parent->scene()->CreateObject("ReActUI", parent);
    root->transform().SetSize(UiBuilder::kCanvasSize);
    auto* hud = root->AddComponent<ReActUI>();
    const ShellLayout::Hud& l = ShellLayout::Shipped().hud;
    UiBuilder::Picture(root, "Panel_TopStrip", l.TopStrip, kTopStripColour);
    std::array<std::vector<engine::Text*>*, 3> currencyLabels = {&hud->txt_PlayerGold, &hud->txt_PlayerDia,
                                                                 &hud->txt_PlayerSoul};
    const std::array<std::string, 3> names = {"txt_PlayerGold", "txt_PlayerDia", "txt_PlayerSoul"};
    for (size_t i = 0; i < currencyLabels.size(); ++i) {
        UiBuilder::Panel(root, names[i] + "_Icon",
                         {{l.CurrencyX[i] + l.CurrencyIconOffset, l.CurrencyRowY}, l.CurrencyIconSize},
                         std::string(kCurrencyIcons[i]));
        engine::Text* label =
            UiBuilder::Label(root, names[i], {{l.CurrencyX[i], l.CurrencyRowY}, l.CurrencyLabelSize},
                             l.CurrencyFontSize, engine::TextAlignment::MiddleLeft);
        currencyLabels[i]->push_back(UiBuilder::Outlined(label));
    }
    hud->txt_StageValue = UiBuilder::Outlined(UiBuilder::Label(root, "txt_StageValue", l.StageLabel, l.StageFontSize));
    hud->txt_posion_01_Quantity = PotionLabel(root, "txt_posion_01_Quantity", 0, l.PotionY);
    hud->txt_posion_02_Quantity = PotionLabel(root, "txt_posion_02_Quantity", 1, l.PotionY);
    hud->txt_posion_03_Quantity = PotionLabel(root, "txt_posion_03_Quantity", 2, l.PotionY);
    // The world boss counts sit in a group of their own, hidden here; WritePotionLabels fills them
    // even while they are hidden.
    engine::GameObject* worldBoss = parent->scene()->CreateObject("Group_WorldBossPotion", root);
    hud->txt_posion_01_WB_Quantity =
        PotionLabel(worldBoss, "txt_posion_01_WB_Quantity", 0, l.WorldBossPotionY);
    hud->txt_posion_02_WB_Quantity =
        PotionLabel(worldBoss, "txt_posion_02_WB_Quantity", 1, l.WorldBossPotionY);
    worldBoss->SetActive(false);
    hud->Mark_Index = UiBuilder::Panel(root, "Mark_Index", l.MarkIndex, std::string(kMarkSprite))->gameObject();
    hud->Mark_Index->SetActive(false);
    hud->Mark_Dungeon = UiBuilder::Panel(root, "Mark_Dungeon", l.MarkDungeon, std::string(kMarkSprite))->gameObject();
    hud->Mark_Dungeon->SetActive(false);

    // The object's name is part of the logic: ReAct_Active compares it with kAutoPotionButton to
    // choose the flag to flip.
    const UiBuilder::LabelledButton toggle =
        UiBuilder::Button(root, std::string(kAutoPotionButton), l.AutoPotionToggle, l.ToggleFontSize,
                          std::string(kAutoOffSprite));
    toggle.label->text = std::string(kAutoPotionText);
    hud->Btn_Auto_02 = toggle.button;
    engine::GameObject* toggleObject = toggle.button->gameObject();
    toggle.button->onClick.AddListener([hud, toggleObject] { hud->ReAct_Active(toggleObject); });
    hud->popup_one_firstPurchase = UiBuilder::Panel(root, "popup_one_firstPurchase", l.FirstPurchaseBadge,
                                                    std::string(kFirstPurchaseSprite))
                                       ->gameObject();
    hud->popup_one_firstPurchase->SetActive(false);
    GameExitBox* exitBox = GameExitBox::Create(exitBoxParent ? exitBoxParent : parent);
    exitBox->ok->onClick.AddListener([hud] { hud->OnTouch_GameExit_OK(); });
    exitBox->cancel->onClick.AddListener([hud] { hud->OnTouch_GameExit_NO(); });
    hud->Sort_GameExit = exitBox->gameObject();
    // A back press while the exit box shows then clicks its cancel and closes the box, before any
    // window is touched.
    hud->AnswerBackKey(exitBox->cancel);
    return hud;
}

// The amount is unsigned and sign gives the direction. It is clamped before the totals are
// written, so they count what really moved: spending 150 from a balance of 100 logs an error, adds
// 100 to SpentGold and leaves 0.
void ReActUI::ReAct_Gold(uint64_t amount, GoldChangeSign sign) {
    PlayerSaveData& data = PlayerData::Record();
    if (sign == GoldChangeSign::negative) {
        uint64_t spent = amount;
        if (amount > data.gold) {
            engine::Log::Error("ReActUI: a spend of " + std::to_string(amount) +
                               " gold is above the balance of " + std::to_string(data.gold) +
                               "; the balance goes to 0");
            spent = data.gold;
        }
        AddToSum(data.SpentGold, spent, "SpentGold");
        data.gold -= spent;
    } else {
        uint64_t gained = amount;
        // The space left below the 64-bit maximum; a gain is cut to it so that the balance cannot
        // wrap round to a small number.
        const uint64_t room = std::numeric_limits<uint64_t>::max() - data.gold;
        if (amount > room) {
            engine::Log::Error("ReActUI: a gain of " + std::to_string(amount) +
                               " gold passes the largest balance");
            gained = room;
        }
        AddToSum(data.GetGold, gained, "GetGold");
        data.gold += gained;
    }
    // money and moneyStr repeat the balance in other forms and are rewritten from gold at each
    // change here, so the three agree.
    platform::AssignUInt64(data.money, data.gold);
    char digits[std::numeric_limits<uint64_t>::digits10 + 2];
    data.moneyStr.assign(digits, std::to_chars(digits, digits + sizeof digits, data.gold).ptr);
    WriteGoldLabels(UnitMath::ULongToText(data.gold));

    if (links.upgradePanelChanged) links.upgradePanelChanged();
    if (links.showUpgradeMark) {
        // Costs are compared with the new balance, so this has to follow the change; one
        // affordable stat is enough to show the mark.
        const bool affordable = std::any_of(kGoldStats.begin(), kGoldStats.end(), [&data](StatusType stat) {
            return data.gold >= StatCalc::StatusUpgradeCost(data, stat);
        });
        links.showUpgradeMark(affordable);
    }
    PlayGameSound(SoundTarget::GetCoint);
}

// A change of 1 or more counts as a gain, anything else as spending. The balance is not tested
// here, so a caller that must not overspend tests it first, as Purchase_potion and DeliverPotions
// do.
void ReActUI::ReAct_Dia(int32_t n) {
    PlayerSaveData& data = PlayerData::Record();
    data.dia = RecordRules::SaturatingAdd(data.dia, n);
    if (n >= 1) {
        data.GetDia = RecordRules::SaturatingAdd(data.GetDia, n);
    } else {
        data.SpentDia = RecordRules::SaturatingAdd(data.SpentDia, n);
    }
    WriteDiaLabels();
}

void ReActUI::ReAct_Soul(int32_t n) {
    PlayerData& player = PlayerData::Required();
    PlayerSaveData& data = player.saveData();
    data.soul = RecordRules::SaturatingAdd(data.soul, n);
    if (n >= 1) {
        data.GetSoul = RecordRules::SaturatingAdd(data.GetSoul, n);
        // Only gains are reported to the achievement; spending souls reports nothing.
        player.RaiseAchievement(AchType::SoulGained, n);
    } else {
        data.SpentSoul = RecordRules::SaturatingAdd(data.SpentSoul, n);
    }
    WriteSoulLabels();
}

// Redraws gold and diamonds without a change of balance, so no total, link or sound is involved.
void ReActUI::RefreshUnits() {
    PlayerSaveData& data = PlayerData::Record();
    WriteGoldLabels(UnitMath::FromULong(data.gold).unitStr());
    WriteDiaLabels();
}

void ReActUI::Refresh_PotionCount() {
    // Both links are called without a test, so they have to be set before this runs. ReAct_potions
    // writes the same counts without this gate.
    if (links.isFirstLoginScreen() || links.isCombatPause()) return;
    WritePotionLabels();
}

void ReActUI::ReAct_potions() {
    WritePotionLabels();
    PlayGameSound(SoundTarget::UsePotion);
}

void ReActUI::ReAct_StageValue() {
    const PlayerSaveData& data = PlayerData::Record();
    if (txt_StageValue == nullptr) return;
    // An unset link and an empty answer both count as no dungeon, and the label then shows the
    // stage number.
    const std::optional<std::string> dungeon = links.dungeonName ? links.dungeonName() : std::nullopt;
    txt_StageValue->text = dungeon ? *dungeon : std::to_string(data.stage);
}

void ReActUI::ReAct_GetNewItem() {
    if (Mark_Index) Mark_Index->SetActive(true);
}

// Nothing is paid here. An unreadable code is only logged, too small a balance opens a message
// with one button, and otherwise the confirm of the question carries the purchase out. An order
// for 5 potions needs 5 diamonds at the price of 1 each.
void ReActUI::Purchase_potion(std::string_view code) {
    const std::optional<PotionOrder> order = ReadPotionCode(code);
    if (!order)
        engine::Log::Warning("ReActUI: no potion is sold under the code \"" + std::string(code) + "\"");
    const PlayerSaveData& data = PlayerData::Record();
    Notice& notice = Notice::Required();
    if (order && data.dia < order->Price()) {
        notice.Set(NoticeType::OneButton, GameUtil::TooFewDiamondsText());
    } else if (order) {
        const std::string potionText = Localization::GetText(order->Row().textKey);
        notice.Set(NoticeType::TwoButton, "<color=cyan>" + GameUtil::DiaText(order->count) + " -> " +
                                              GameUtil::ReplaceCount(order->count, potionText) + "</color> " +
                                              Localization::GetText(kPurchaseQuestionKey));
        // Set has just cleared the actions on YES, so this one must come after it. The order is
        // copied because the local one is gone by the time of the tap.
        notice.YES->onClick.AddListener([this, bought = *order] { DeliverPotions(*this, bought); });
    }
    Refresh_PotionCount();
}

void ReActUI::WriteGoldLabels(const std::string& text) {
    for (engine::Text* label : txt_PlayerGold) label->text = text;
}

void ReActUI::WriteDiaLabels() {
    const PlayerSaveData& data = PlayerData::Record();
    for (engine::Text* label : txt_PlayerDia) label->text = BalanceText(data.dia);
}

void ReActUI::WriteSoulLabels() {
    const PlayerSaveData& data = PlayerData::Record();
    for (engine::Text* label : txt_PlayerSoul) label->text = BalanceText(data.soul);
}

void ReActUI::WritePotionLabels() {
    const PlayerSaveData& data = PlayerData::Record();
    const std::array<engine::Text*, 5> labels = {txt_posion_01_Quantity, txt_posion_02_Quantity,
                                                 txt_posion_03_Quantity, txt_posion_01_WB_Quantity,
                                                 txt_posion_02_WB_Quantity};
    // Read in step with labels: the last two are the world boss copies of the first two potions,
    // so they repeat entries 0 and 1. A label added above needs its entry here.
    const std::array<size_t, 5> entries = {0, 1, 2, 0, 1};
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]) labels[i]->text = std::to_string(PotionCount(data, entries[i]));
    }
}

// ----- Menu windows, the back key, the exit confirmation and the HUD's toggles -----

void ReActUI::ReAct_Open(engine::GameObject* window) {
    // The sound and the flag apply even without a window. Of the windows named below, only the
    // dungeon and achievement ones are shown here; for the others that is left to the caller, as
    // in MenuBar::Toggle.
    PlayGameSound(SoundTarget::MenuTouch);
    isOpenUI = true;
    if (window == nullptr) return;
    const std::string& name = window->name();
    if (name == "Group_Index") {
        if (Mark_Index) Mark_Index->SetActive(false);
        if (links.refreshCodexSlots) links.refreshCodexSlots();
    } else if (name == "Group_Dungeon") {
        window->SetActive(true);
        if (links.layoutDungeonCards) links.layoutDungeonCards(PlayerData::Record().dungeon_stage);
    } else if (name == "Group_MailBox") {
        if (links.checkMail) links.checkMail();
    } else if (name == "Group_Achievement") {
        window->SetActive(true);
        if (links.initAchievements) links.initAchievements();
    }
}

// Hiding the window is the caller's part, as in OnBackKey and MenuBar::CloseWindow. The flag is
// not a count, so closing one window clears it even if another still shows.
void ReActUI::ReAct_Close(engine::GameObject*) {
    isOpenUI = false;
}

void ReActUI::OnTouch_GameExit_OK() {
    // A second tap during the wait must not start another save and another sequence.
    if (quitting_) return;
    quitting_ = true;
    // The save starts before the sequence, whose first test of isSaving could otherwise find
    // nothing to wait for and quit at once.
    PlayerData::Required().Save();
    StartSequence(QuitAfterSave());
}

void ReActUI::OnTouch_GameExit_NO() {
    if (Sort_GameExit) Sort_GameExit->SetActive(false);
}

// The process ends with the frame loop, so the exit save is given the frames its reply needs.
engine::Sequence ReActUI::QuitAfterSave() {
    // The limit lets the game quit even if the save never finishes, and unscaled time keeps it
    // independent of the game's time scale.
    const float giveUpAt = engine::Time::unscaledTime() + kQuitSaveWaitSeconds;
    co_await engine::Until([giveUpAt] {
        return !PlayerData::Required().isSaving() || engine::Time::unscaledTime() >= giveUpAt;
    });
    quitRequested_ = true;
}

// The button's name picks the link, and the link returns a pointer to the flag itself, so the flip
// changes the owner's value directly. Other names are ignored, and a null pointer leaves flag and
// picture as they are.
void ReActUI::ReAct_Active(engine::GameObject* button) {
    if (button == nullptr) return;
    const engine::Link<bool*()>* flagOf = nullptr;
    if (button->name() == kFullAutoButton) {
        engine::Log::Info("Full Auto Cheat Mode");
        flagOf = &links.fullAutoCheatMode;
    } else if (button->name() == kAutoPotionButton) {
        flagOf = &links.autoPotionUse;
    } else {
        return;
    }
    bool* flag = (*flagOf)();
    if (flag == nullptr) return;
    *flag = !*flag;
    ShowAutoSprite(button->GetComponent<engine::Button>(), *flag);
}

void ReActUI::ShowAutoSprite(engine::Button* button, bool on) {
    engine::Image* image = button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (image) image->sprite = std::string(on ? kAutoOnSprite : kAutoOffSprite);
}

void ReActUI::ReAct_GetNewDungeon() {
    PlayerSaveData& data = PlayerData::Record();
    const DungeonTable& dungeons = DungeonTable::Required();
    // The list is grown to the table when the record loads; a shorter one announces what it covers.
    const size_t count = std::min(dungeons.table.size(), data.dungeon_CheckList.size());
    for (size_t i = 0; i < count; ++i) {
        int32_t& state = data.dungeon_CheckList[i];
        // State 0 is not yet announced and 1 is announced, so a dungeon raises the mark once. The
        // stage must be past the requirement: a RequireStage of 50 is skipped at stage 50 and
        // announced at 51.
        if (state != 0 || dungeons.table[i].RequireStage >= data.stage) continue;
        if (Mark_Dungeon) Mark_Dungeon->SetActive(true);
        state = 1;
    }
}

void ReActUI::Start() {
    // Every label shows the record from the first frame; entering the game writes them again.
    RefreshUnits();
    WriteSoulLabels();
    WritePotionLabels();
    ReAct_StageValue();
    if (Btn_Auto_02 == nullptr || !links.autoPotionUse) return;
    // Create gave the button the off sprite, so a flag that is already on needs the picture
    // changed here.
    if (const bool* flag = links.autoPotionUse()) ShowAutoSprite(Btn_Auto_02, *flag);
}

void ReActUI::Update() {
    if (engine::Input::backKeyDown() || engine::Input::GetKeyDown(engine::Input::kReturnKey)) {
        // During a world boss fight the key is dropped, even for a box on screen, and the return
        // also leaves the badge below as it is for this frame.
        if (links.isCombatWorldBoss()) return;
        OnBackKey();
    }
    if (!links.isCombatPause() && popup_one_firstPurchase) {
        popup_one_firstPurchase->SetActive(PlayerData::Record().one_firstPurchase);
    }
}

// The pointer is kept and used again at later back presses, so the button must outlive them.
void ReActUI::AnswerBackKey(engine::Button* button) {
    backAnswers_.push_back(button);
}

engine::Button* ReActUI::ShownBackAnswer() const {
    engine::Button* shown = nullptr;
    for (engine::Button* button : backAnswers_) {
        // Buttons stay in the list while their boxes are hidden, so those that cannot be used are
        // passed over; among several that can, draw order decides and not the order of
        // registration.
        if (!button->IsInteractable()) continue;
        if (shown == nullptr || engine::TapDispatcher::DrawnAfter(shown->gameObject(), button->gameObject())) {
            shown = button;
        }
    }
    return shown;
}

void ReActUI::OnBackKey() {
    // A box on screen takes the back key as its own answer, before the windows below it.
    if (engine::Button* answer = ShownBackAnswer()) {
        answer->Click();
        return;
    }
    bool anyOpen = false;
    for (engine::GameObject* window : popupList) {
        // Only windows really on screen are reported as closed, but every listed one is switched
        // off, so a window under a hidden parent does not come back with that parent.
        if (window->activeInHierarchy()) {
            ReAct_Close(window);
            anyOpen = true;
        }
        window->SetActive(false);
    }
    // A press that closed a window stops here, and the exit box waits for the next one.
    if (anyOpen || Sort_GameExit == nullptr) return;
    const bool show = !Sort_GameExit->activeSelf();
    Sort_GameExit->SetActive(show);
    // Made with the HUD, the box would draw beneath every window built after it.
    if (show) Sort_GameExit->SetAsLastSibling();
}
