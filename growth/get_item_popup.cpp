/*
 * Credits rewards to the player record and announces them one at a time in a popup. Every
 * announcement ends in PushQueue, which appends an entry and calls ShowHead; a tap runs NextPop,
 * which drops the head and calls ShowHead again. The HUD and combat reach the same queue through
 * the callbacks set in AnswerHudAndCombat. Customer-service and attendance gifts credit the record
 * before queueing their text, so a popup left unread does not hold back the reward.
 */
#include "growth/get_item_popup.h"

#include <algorithm>

#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "growth/game_util_pet.h"
#include "growth/growth_layout.h"
#include "growth/growth_services.h"
#include "growth/item_ability_text.h"
#include "growth/text_format.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "state/gift_action.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/potion_table.h"
#include "state/record_rules.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kDiaIcon = "Img_Dia(High)";
constexpr std::string_view kSoulIcon = "Img_Soul(High)";
constexpr std::string_view kDiaNameKey = "UI_DEFAULT_084";
constexpr std::string_view kSoulNameKey = "UI_DEFAULT_085";
constexpr std::string_view kAttendanceKey = "UI_DEFAULT_122";

constexpr std::string_view kPopupSprite = "Popup_Reward";

// Fields follow GetItemData's order: name, icon, amount text, then the two lines. The third is for
// callers and is not displayed, which is why the text appears again in the first line.
GetItemData CustomerServicePotionPopup(const PotionRow& potion, int32_t n) {
    const std::string text = GameUtil::ReplaceCount(n, Localization::GetText(potion.textKey));
    return {"POTION", std::string(potion.icon), text, "[CS]" + text, ""};
}

GetItemData AttendancePotionPopup(const PotionRow& potion, int32_t n) {
    const std::string text = Localization::GetText(potion.textKey);
    return {Localization::GetText(potion.attendanceNameKey), std::string(potion.icon),
            TextFormat::Fill("{0} {1}", {text, std::to_string(n)}),
            TextFormat::Fill("[{0}]{1}",
                             {Localization::GetText(kAttendanceKey), GameUtil::ReplaceCount(n, text)}),
            ""};
}

}  // namespace

// The component sits on the root while `pivot` is a child, so hiding the popup switches off the
// child and leaves the component's own object active. The whole popup face is the button, so a tap
// anywhere on it advances the queue.
GetItemPopup* GetItemPopup::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("GetItemPopup", parent);
    auto* popup = root->AddComponent<GetItemPopup>();
    const GrowthLayout::RewardPopup& l = GrowthLayout::Shipped().rewardPopup;
    const UiBuilder::LabelledButton face =
        UiBuilder::Button(root, "pivot", l.Popup, l.LineFontSize, std::string(kPopupSprite));
    popup->pivot = face.button->gameObject();
    popup->Btn_Next = face.button;
    popup->Btn_Next->onClick.AddListener([popup] { popup->NextPop(); });
    popup->ps_light =
        parent->scene()->CreateObject("ps_light", popup->pivot)->AddComponent<engine::ParticleSystem>();
    // Keeps the light from starting by itself; ShowHead plays it for each entry.
    popup->ps_light->playOnAwake = false;
    popup->Spt_ItemIcon = UiBuilder::Picture(popup->pivot, "Spt_ItemIcon", l.Icon);
    popup->Text_ItemName = UiBuilder::Label(popup->pivot, "Text_ItemName", l.Name, l.NameFontSize);
    popup->Text_Ability_01 = UiBuilder::Label(popup->pivot, "Text_Ability_01", l.Line1, l.LineFontSize);
    popup->Text_Ability_02 = UiBuilder::Label(popup->pivot, "Text_Ability_02", l.Line2, l.LineFontSize);
    popup->pivot->SetActive(false);
    return popup;
}

bool GetItemPopup::Closed() {
    return Required().IsClosed();
}

// Needs the HUD and the player's combat component to exist already. The callbacks that use the
// queue capture this popup by raw pointer, so they must not be called after it is destroyed.
void GetItemPopup::AnswerHudAndCombat() {
    ReActUI::Required().links.pushRewardPopup = [this](std::string name, std::string icon, std::string amount,
                                                       std::string line1, std::string line2) {
        PushQueue(Make_Gid(std::move(name), std::move(icon), std::move(amount), std::move(line1),
                           std::move(line2)));
    };
    PlayerCombat& combat = PlayerCombat::Required();
    combat.links.isItemPopupShowing = [this] { return !IsClosed(); };
    combat.links.pushEquipPopup = [this](const Equip& row) { PushQueue(row); };
    combat.links.togglePet = [](int32_t indexOfList) {
        const ItemTable& items = ItemTable::Required();
        // An index outside the table is ignored without a log; the sign is tested before the cast,
        // which would turn a negative index into a very large one.
        if (indexOfList >= 0 && static_cast<size_t>(indexOfList) < items.equip_list.size()) {
            GameUtil::TogglePet(*items.equip_list[static_cast<size_t>(indexOfList)]);
        }
    };
}

GetItemData GetItemPopup::Make_Gid(std::string name, std::string spt_index, std::string EquipName,
                                   std::string Line_01, std::string Line_02) {
    return {std::move(name), std::move(spt_index), std::move(EquipName), std::move(Line_01),
            std::move(Line_02)};
}

GetItemData GetItemPopup::Make_Gid(const Equip& row) {
    const std::string name = Localization::GetText(row.LocalizationTextKey);
    return {name, row.spt_Index, name, SetItemAbilityInfo(row, 0), SetItemAbilityInfo(row, 1)};
}

// Tells two empty cases apart: a missing ability is logged as an error, while a locked one quietly
// gives an empty line. Make_Gid asks for abilities 0 and 1, so a row with a single ability logs
// once per popup entry.
std::string GetItemPopup::SetItemAbilityInfo(const Equip& row, size_t index) {
    if (index >= row.List_ability.size()) {
        engine::Log::Error("GetItemPopup: equipment row " + row.objectName + " has no ability " +
                           std::to_string(index));
        return "";
    }
    const Ability& ability = row.List_ability[index];
    return ability.isLock ? "" : ItemAbilityText::LevelOneLine(ability);
}

void GetItemPopup::PushQueue(GetItemData data) {
    queue_.push_back(std::move(data));
    ShowHead();
}

void GetItemPopup::PushQueue(const Equip& row) {
    PushQueue(Make_Gid(row));
}

void GetItemPopup::NextPop() {
    // Calling pop_front on an empty deque is undefined, hence the test. With A and B queued, the
    // first tap shows B, the second hides the popup, and a further call changes nothing.
    if (!queue_.empty()) queue_.pop_front();
    ShowHead();
}

// Keeps the pivot active exactly while the queue has entries. IsClosed reads the pivot and not the
// queue, so each change to the queue must be followed by this call.
void GetItemPopup::ShowHead() {
    if (queue_.empty()) {
        pivot->SetActive(false);
        return;
    }
    const GetItemData& head = queue_.front();
    pivot->SetActive(true);
    ps_light->Play();
    const GrowthLayout::RewardPopup& l = GrowthLayout::Shipped().rewardPopup;
    GrowthServices::ShowSprite(Spt_ItemIcon, head.spt_index, true, l.Icon.size, l.IconFit);
    Text_ItemName->text = head.name;
    Text_Ability_01->text = head.Line_01;
    Text_Ability_02->text = head.Line_02;
}

// A kind that matches none of the branches credits nothing and shows nothing.
void GetItemPopup::PushQueue_CS(std::string_view kind, int32_t n) {
    ReActUI& hud = ReActUI::Required();
    const std::string count = std::to_string(n);
    if (kind == GiftAction::kDia) {
        hud.ReAct_Dia(n);
        PushQueue({"DIA", std::string(kDiaIcon), GameUtil::DiaText(n), "[CS] DIA " + count, ""});
    } else if (kind == GiftAction::kSoul) {
        hud.ReAct_Soul(n);
        PushQueue({"SOUL", std::string(kSoulIcon), GameUtil::SoulText(n), "[CS] SOUL " + count, ""});
    } else if (kind == GiftAction::kPotion) {
        // The amount applies to each potion in the table: n = 5 adds five of every potion and
        // queues one popup per potion.
        GrantPotions(n, [this, n](const PotionRow& potion) { PushQueue(CustomerServicePotionPopup(potion, n)); });
    }
}

void GetItemPopup::PushQueue_ATTEND(std::string_view kind, int32_t n) {
    ReActUI& hud = ReActUI::Required();
    const std::string attendance = Localization::GetText(kAttendanceKey);
    if (kind == GiftAction::kDia) {
        hud.ReAct_Dia(n);
        const std::string amount = GameUtil::DiaText(n);
        PushQueue({Localization::GetText(kDiaNameKey), std::string(kDiaIcon), amount,
                   TextFormat::Fill("[{0}] {1}", {attendance, amount}), ""});
    } else if (kind == GiftAction::kSoul) {
        hud.ReAct_Soul(n);
        const std::string amount = GameUtil::SoulText(n);
        PushQueue({Localization::GetText(kSoulNameKey), std::string(kSoulIcon), amount,
                   TextFormat::Fill("[{0}] {1}", {attendance, amount}), ""});
    } else if (kind == GiftAction::kPotion) {
        GrantPotions(n, [this, n](const PotionRow& potion) { PushQueue(AttendancePotionPopup(potion, n)); });
    } else if (kind == GiftAction::kEquip) {
        // For equipment, n is a position in the item list and not an amount. GrantEquipLevel
        // queues the popup itself, so none is pushed here, and a null result means nothing was
        // granted.
        const Equip* row = GrantEquipLevel(n);
        if (row != nullptr && row->Tabletype == EquipTableType::pet) GameUtil::TogglePet(*row);
    }
}

void GetItemPopup::GrantPotions(int32_t n, const std::function<void(const PotionRow&)>& announce) {
    PlayerSaveData& data = PlayerData::Record();
    // A record with fewer counts than the table has potions is extended with zeros, so the loop
    // can index every row; a longer one is left as it is.
    if (data.remain_potion.size() < kPotionRows.size()) data.remain_potion.resize(kPotionRows.size(), 0);
    for (size_t entry = 0; entry < kPotionRows.size(); ++entry) {
        int32_t& count = data.remain_potion[entry];
        count = RecordRules::SaturatingAdd(count, n);
        announce(kPotionRows[entry]);
    }
    ReActUI::Required().Refresh_PotionCount();
}

// Both lookups are checked before anything changes, so a failed grant leaves the level, the codex
// mark and the queue untouched. Although static, it pushes through Required(), so the scene must
// have a popup.
const Equip* GetItemPopup::GrantEquipLevel(int32_t position) {
    const ItemTable& items = ItemTable::Required();
    if (position < 0 || static_cast<size_t>(position) >= items.equip_list.size()) {
        engine::Log::Error("GetItemPopup: no equipment row at position " + std::to_string(position) +
                           "; nothing granted");
        return nullptr;
    }
    const Equip& row = *items.equip_list[static_cast<size_t>(position)];
    // Points into the record itself, so the increment below changes the owned level directly.
    int32_t* level = PlayerData::OwnedLevelEntry(row);
    if (level == nullptr) {
        engine::Log::Error("GetItemPopup: the record has no level for " + row.objectName +
                           "; nothing granted");
        return nullptr;
    }
    ReActUI::Required().ReAct_GetNewItem();
    // A repeat raises the level, never past the row's top level.
    if (*level < std::max(row.MaxLevel, 1)) *level += 1;
    // Queued even when the level did not rise. A MaxLevel of 0 counts as 1, so a first grant goes
    // from 0 to 1, and a second leaves the level at 1 but still shows its popup.
    Required().PushQueue(row);
    // Runs after the level change so that the bonuses are worked out from the new level.
    GrowthServices::RefreshEquipBonus();
    return &row;
}
