/*
 * Sells stat levels from a five-row panel and shows the resulting figures on a status sheet. The
 * kKinds table ties the parts together: entry i builds row i, supplies the type text its button
 * sends back, and names the level and cap fields in the player record. A press reaches
 * Btn_Enhance, which checks balance and cap, raises the level, charges the currency and has Init
 * write the rows again. The labels hold no state of their own: Init and RefreshStatus read the
 * record afresh on opening, on the timer in Update and after a gold purchase.
 */
#include "growth/enhance_system.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "growth/growth_layout.h"
#include "growth/growth_services.h"
#include "growth/text_format.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "shell/re_act_ui.h"
#include "state/player_data.h"
#include "state/stat_calc.h"
#include "state/ui_builder.h"
#include "state/unit_math.h"

namespace {

constexpr std::string_view kDiffKey = "UI_DEFAULT_061";
constexpr std::string_view kCapKey = "UI_ETC_019";
constexpr std::string_view kSpeedKey = "UI_ETC_110";
constexpr std::string_view kNoAutoKey = "UI_ETC_111";
constexpr std::string_view kCapPrice = "-";
// In rage mode this is added to the critical damage bonus line of the sheet, while the factor
// below multiplies the critical chance bonus line.
constexpr float kRageCritDamage = 100.0f;
constexpr float kRageCritChanceFactor = 2.0f;
// Index into the record's BuffArray; an entry above zero means that the buff is running.
constexpr size_t kGoldBuff = 2;
constexpr float kGoldBuffFactor = 2.0f;
constexpr float kSoldGrowthFactor = 2.0f;
constexpr float kPercent = 100.0f;
constexpr size_t kGoldBonus = static_cast<size_t>(StatusType::GoldBonus);

// One purchasable stat. The member pointers let the same code read, cap and raise a different
// record field for each kind, and ValueText also uses `level` to tell the kinds apart.
struct UpgradeKind {
    std::string_view type;
    bool paidInGold;
    StatusType status;  // whose gold cost it pays
    int32_t PlayerSaveData::*level;
    int32_t PlayerDefaultData::*cap;
    std::string_view nameKey;
};

// The order must match EnhanceSystem::Groups() and kTypes, because rows, buttons and kinds are
// paired by index. TOTALD's status is never read, since Price looks at it for gold kinds only.
constexpr std::array<UpgradeKind, 5> kKinds = {{
    {"ATK", true, StatusType::ATK, &PlayerSaveData::Level_dmg, &PlayerDefaultData::StatusLevelMax_Attack,
     "UI_DEFAULT_038"},
    {"RATE", true, StatusType::Rate, &PlayerSaveData::Level_rate, &PlayerDefaultData::StatusLevelMax_Rate,
     "UI_DEFAULT_039"},
    {"CRI", true, StatusType::Cri, &PlayerSaveData::Level_cri, &PlayerDefaultData::StatusLevelMax_Cri,
     "UI_DEFAULT_040"},
    {"CRID", true, StatusType::Crid, &PlayerSaveData::Level_crid, &PlayerDefaultData::StatusLevelMax_Crid,
     "UI_DEFAULT_041"},
    {"TOTALD", false, StatusType::ATK, &PlayerSaveData::Level_totalD,
     &PlayerDefaultData::StatusLevelMax_TotalD, "UI_DEFAULT_042"},
}};

// Exact, case-sensitive match on the type text. The result points into the constant table, so it
// stays valid; an unknown text gives nullptr, which the caller must check.
const UpgradeKind* FindKind(std::string_view type) {
    const auto found =
        std::find_if(kKinds.begin(), kKinds.end(), [type](const UpgradeKind& k) { return k.type == type; });
    return found == kKinds.end() ? nullptr : &*found;
}

// The unit depends on the kind, gold or Dia, so two prices may be compared only when both kinds
// are paid in gold.
uint64_t Price(const UpgradeKind& kind, const PlayerSaveData& data) {
    return kind.paidInGold ? StatCalc::StatusUpgradeCost(data, kind.status)
                           : static_cast<uint64_t>(EnhanceSystem::kTotalDamagePriceDia);
}

// A balance equal to the price is enough: 10 Dia buys one TOTALD level. The cap is not looked at
// here, so callers test AtCap as well.
bool CanPay(const UpgradeKind& kind, const PlayerSaveData& data) {
    return kind.paidInGold ? data.gold >= Price(kind, data) : data.dia >= EnhanceSystem::kTotalDamagePriceDia;
}

// Uses >= so that a record whose level already exceeds the cap, say 120 against 100, counts as
// capped too.
bool AtCap(const UpgradeKind& kind, const PlayerSaveData& data, const PlayerDefaultData& defaults) {
    return data.*kind.level >= defaults.*kind.cap;
}

// Callers test AtCap first, so the addition starts below the cap and cannot overflow. The clamp
// also repairs a negative level: -3 becomes 0, while 99 with a cap of 100 becomes 100. The cap
// must not be negative, because std::clamp needs its lower bound to be no greater than the upper
// one.
void StepLevel(const UpgradeKind& kind, PlayerSaveData& data, const PlayerDefaultData& defaults) {
    data.*kind.level = std::clamp(data.*kind.level + 1, 0, defaults.*kind.cap);
}

// Picks the format by comparing the kind's level pointer with each record field. A kind added to
// kKinds without a branch here would fall through to the last line and show the total damage
// level.
std::string ValueText(const UpgradeKind& kind, const PlayerSaveData& data,
                      const PlayerDefaultData& defaults) {
    const std::string name = Localization::GetText(kind.nameKey);
    if (kind.level == &PlayerSaveData::Level_dmg) {
        return TextFormat::Fill("{0} {1}", {name, UnitMath::ULongToText(data.dmg_ATK_default)});
    }
    if (kind.level == &PlayerSaveData::Level_rate) {
        return StatCalc::RateLevelText(data, defaults, Localization::GetText(kSpeedKey));
    }
    if (kind.level == &PlayerSaveData::Level_cri) {
        return TextFormat::Fill("{0} {1}%", {name, TextFormat::OneDecimal(StatCalc::CritChanceBase(data))});
    }
    if (kind.level == &PlayerSaveData::Level_crid) {
        const float critDamage = StatCalc::CritDamage(data, defaults, GrowthServices::IsRageMode());
        return TextFormat::Fill("{0} {1}%", {name, TextFormat::Shortest(critDamage)});
    }
    // For total damage the level itself is the percentage: level 12 reads as 12%.
    return TextFormat::Fill("{0} {1}%", {name, std::to_string(data.Level_totalD)});
}

// The gold bonus of the sheet: the GoldBonus ability bonuses, doubled while the gold potion runs and
// doubled again once the fast-growth package is bought.
float GoldBonusPercent(const PlayerSaveData& data) {
    // The size test comes first because a record may hold fewer than three buffs; a missing entry
    // counts as not running.
    const bool buff = kGoldBuff < data.BuffArray.size() && data.BuffArray[kGoldBuff] > 0.0f;
    const float f = buff ? kGoldBuffFactor : 1.0f;
    const float m = data.one_fastgrowth ? f : kSoldGrowthFactor * f;
    // Points are added to a base of 100 and the rate then scales the sum: 50 points and a rate of
    // 20 give (50 + 100) * (20 / 100 + 1) = 180, before m is applied.
    return (data.Bonus_Equip_Ability_point[kGoldBonus] + kPercent) *
           (data.Bonus_Equip_Ability_rate[kGoldBonus] / kPercent + 1.0f) * m;
}

std::string Percent(float value) {
    return TextFormat::OneDecimalAtMost(value) + "%";
}

// The panel's pictures; its layout is the growth layout's.
constexpr std::string_view kPanelSprite = "Panel_Upgrade";
constexpr std::string_view kRowSprite = "Panel_UpgradeRow";
constexpr std::string_view kButtonSprite = "Btn_Upgrade";
constexpr std::string_view kNewMarkSprite = "Mark_Upgrade";

// The sheet's captions, by line.
constexpr std::array<const char*, EnhanceSystem::kStatusLineCount> kSheetCaptionKeys = {
    "UI_GAME_011", "UI_GAME_012", "UI_GAME_013", "UI_GAME_014", "UI_GAME_015",
    "UI_GAME_016", "UI_GAME_017", "UI_GAME_018", "UI_GAME_019", "UI_GAME_020",
    "UI_GAME_021", "UI_GAME_022", "UI_GAME_023", "UI_GAME_024", "UI_GAME_025"};

// Builds row `row` from the kKinds entry of the same index. Rows go downwards: with RowTop 300 and
// RowStep 120, row 2 sits at 300 - 240 = 60.
EnhanceGroup MakeRow(engine::GameObject* panel, size_t row) {
    const GrowthLayout::Upgrade& l = GrowthLayout::Shipped().upgrade;
    const std::string name = "group_" + std::string(kKinds[row].type);
    engine::GameObject* object =
        UiBuilder::Panel(panel, name, {{0, l.RowTop - l.RowStep * static_cast<float>(row)}, l.RowSize},
                         std::string(kRowSprite))
            ->gameObject();
    EnhanceGroup group;
    group.Text_Level =
        UiBuilder::Label(object, "Text_Level", l.RowLevel, l.RowFontSize, engine::TextAlignment::MiddleLeft);
    group.Text_Value =
        UiBuilder::Label(object, "Text_Value", l.RowValue, l.RowFontSize, engine::TextAlignment::MiddleLeft);
    const UiBuilder::LabelledButton button =
        UiBuilder::Button(object, "pivot", l.RowButton, l.RowFontSize, std::string(kButtonSprite));
    // The button's own label is blanked because Text_Diff and Text_Price, made below as children
    // of the button, carry its text.
    button.label->text.clear();
    group.pivot = button.button;
    group.Text_Diff = UiBuilder::Label(button.button->gameObject(), "Text_Diff", l.ButtonDiff, l.RowFontSize);
    group.Text_Price = UiBuilder::Label(button.button->gameObject(), "Text_Price", l.ButtonPrice, l.RowFontSize);
    return group;
}

StatusGroup MakeSheet(engine::GameObject* panel) {
    const GrowthLayout::Upgrade& l = GrowthLayout::Shipped().upgrade;
    StatusGroup sheet;
    for (int i = 0; i < EnhanceSystem::kStatusLineCount; ++i) {
        // Held at the last column, so that more lines than the layout has room for do not index
        // past SheetColumnX.
        const size_t column = std::min(static_cast<size_t>(i / l.SheetRowsPerColumn), l.SheetColumnX.size() - 1);
        const float x = l.SheetColumnX[column];
        const float y = l.SheetTop - l.SheetStep * static_cast<float>(i % l.SheetRowsPerColumn);
        engine::Text* caption = UiBuilder::Label(panel, "Caption_" + std::to_string(i),
                                                 {{x + l.SheetCaptionOffset, y}, l.SheetCaptionSize},
                                                 l.SheetFontSize, engine::TextAlignment::MiddleLeft);
        LocalizationUpdateComponentText::BindLabel(kSheetCaptionKeys[static_cast<size_t>(i)], caption);
        // Value labels are appended in line order, since RefreshStatus finds them by position
        // alone.
        sheet.list.push_back(UiBuilder::Label(panel, "Status_" + std::to_string(i),
                                              {{x + l.SheetValueOffset, y}, l.SheetValueSize}, l.SheetFontSize,
                                              engine::TextAlignment::MiddleRight));
    }
    return sheet;
}

// Both callbacks keep the raw `system` pointer, so the HUD must not call them after the panel is
// destroyed.
void ConnectHud(EnhanceSystem* system) {
    ReActUI& hud = ReActUI::Required();
    hud.links.upgradePanelChanged = [system] {
        // A hidden panel is skipped, as OnEnable rebuilds it when it is shown again.
        if (system->isActiveAndEnabled()) system->Init();
    };
    hud.links.showUpgradeMark = [system](bool on) { system->Spt_NewMark->SetActive(on); };
}

}  // namespace

EnhanceSystem* EnhanceSystem::Create(engine::GameObject* parent) {
    const GrowthLayout::Upgrade& l = GrowthLayout::Shipped().upgrade;
    engine::GameObject* panel =
        UiBuilder::Panel(parent, "EnhanceSystem", l.Panel, std::string(kPanelSprite))->gameObject();
    // Hidden before the component joins, so it first builds its rows when its menu shows it.
    panel->SetActive(false);
    auto* system = panel->AddComponent<EnhanceSystem>();
    // These point at the system's own group members, so assigning through them in the loop fills
    // group_ATK to group_TOTALD.
    const std::array<EnhanceGroup*, 5> groups = system->Groups();
    for (size_t i = 0; i < kKinds.size(); ++i) {
        *groups[i] = MakeRow(panel, i);
        system->buttons[i] = groups[i]->pivot->gameObject()->AddComponent<EnhanceButton>();
        system->buttons[i]->Bind(groups[i]->pivot, std::string(kKinds[i].type),
                                 [system](std::string_view type) { system->Btn_Enhance(type); });
    }
    system->group_Status_ATK = MakeSheet(panel);
    MenuBar::AddCloseButton(panel);
    // Parented beside the panel and not inside it, so the mark can show while the panel is hidden.
    system->Spt_NewMark =
        UiBuilder::Panel(parent, "Spt_NewMark", l.NewMark, std::string(kNewMarkSprite))->gameObject();
    system->Spt_NewMark->SetActive(false);
    SetInstance(system);
    // Comes after Spt_NewMark is set, because the mark callback dereferences it.
    ConnectHud(system);
    return system;
}

void EnhanceSystem::Update() {
    // Returning before the countdown is touched freezes the timer during a pause, and it resumes
    // where it stopped.
    if (GrowthServices::PanelsPaused()) return;
    // The frame that takes the timer to zero or below still returns; the refresh runs on the next
    // one. With 0.01 left and a 0.016 frame, time becomes -0.006, then the following frame resets
    // it to 1 and refreshes. The overshoot is dropped, so the period is slightly over one second.
    if (time > 0) {
        time -= engine::Time::deltaTime();
        return;
    }
    time = kRefreshSeconds;
    RefreshStatus();
    Init();
}

void EnhanceSystem::Btn_Enhance(std::string_view type) {
    PlayerData& player = PlayerData::Required();
    ReActUI& hud = ReActUI::Required();
    PlayerSaveData& data = player.saveData();
    const UpgradeKind* kind = FindKind(type);
    if (kind == nullptr) {
        engine::Log::Error("EnhanceSystem: no upgrade of type \"" + std::string(type) + "\"");
    } else if (!kind->paidInGold) {
        if (!CanPay(*kind, data)) {
            engine::Log::Info("TOTALD 잔액 부족");
        } else if (!AtCap(*kind, data, player.defaultData)) {
            StepLevel(*kind, data, player.defaultData);
            hud.ReAct_Dia(-kTotalDamagePriceDia);
            Init();
            UpgradeDone();
        }
    } else {
        // Read before StepLevel so that the amount charged is the one checked against the balance,
        // even though raising the level can change the price.
        const uint64_t cost = Price(*kind, data);
        if (data.gold >= cost && !AtCap(*kind, data, player.defaultData)) {
            StepLevel(*kind, data, player.defaultData);
            const PlayerDefaultData& defaults = player.defaultData;
            // The two critical stats keep a derived value in the record. It is recomputed from the
            // level and not incremented, so it cannot drift: a default of 5 with 0.5 per level
            // gives 10 at level 10.
            if (kind->level == &PlayerSaveData::Level_cri) {
                data.ATK_cri =
                    defaults.Default_ATK_cri + defaults.AscentKcri * static_cast<float>(data.Level_cri);
            } else if (kind->level == &PlayerSaveData::Level_crid) {
                data.ATK_crid =
                    defaults.Default_ATK_crid + defaults.AscentKcrid * static_cast<float>(data.Level_crid);
            }
            hud.ReAct_Gold(cost, GoldChangeSign::negative);
            Init();
            UpgradeDone();
            // UpgradeDone has just refreshed the equipment bonuses, which feed the figures shown,
            // so the sheet and the rows are written once more.
            RefreshStatus();
            Init();
        }
    }
    // Reached on every outcome, refusals and unknown types included, so the mark follows the gold
    // left after the press.
    RefreshUpgradeMark(data);
}

// Follow-up shared by both currencies; call it after the level is raised and the price charged, so
// that units and bonuses are refreshed from the new record.
void EnhanceSystem::UpgradeDone() {
    ReActUI::Required().RefreshUnits();
    GrowthServices::PlaySound(SoundTarget::EnhanceTry);
    PlayerData::Required().RaiseAchievement(AchType::CharacterUpgrade, 1);
    GrowthServices::RefreshEquipBonus();
}

void EnhanceSystem::RefreshUpgradeMark(const PlayerSaveData& data) {
    const bool affordable = std::any_of(kKinds.begin(), kKinds.end(), [&data](const UpgradeKind& kind) {
        return kind.paidInGold && data.gold >= Price(kind, data);
    });
    Spt_NewMark->SetActive(affordable);
}

bool EnhanceSystem::BuyCheapestAffordable() {
    const PlayerData& player = PlayerData::Required();
    const PlayerSaveData& data = player.saveData();
    std::optional<size_t> cheapest;
    for (size_t i = 0; i < kKinds.size(); ++i) {
        const UpgradeKind& kind = kKinds[i];
        if (!kind.paidInGold || !CanPay(kind, data) || AtCap(kind, data, player.defaultData)) continue;
        // The strict comparison keeps the earlier kind on a tie. With 100 gold and prices ATK 120,
        // RATE 80 and CRI 80, ATK is skipped as too dear, RATE is taken and CRI does not replace
        // it.
        if (!cheapest || Price(kind, data) < Price(kKinds[*cheapest], data)) cheapest = i;
    }
    if (!cheapest) return false;
    const int32_t before = data.*kKinds[*cheapest].level;
    Btn_Enhance(kKinds[*cheapest].type);
    // Btn_Enhance returns nothing, so a changed level is the evidence that the purchase went
    // through.
    return data.*kKinds[*cheapest].level != before;
}

void EnhanceSystem::Init() {
    if (GrowthServices::PanelsPaused()) return;
    PlayerData& player = PlayerData::Required();
    PlayerSaveData& data = player.saveData();
    const PlayerDefaultData& defaults = player.defaultData;
    // Has to run before the loop, because ValueText prints the base attack held in the record.
    StatCalc::RecalcAttack(data, defaults, GrowthServices::IsRageMode());
    const std::array<EnhanceGroup*, 5> groups = Groups();
    for (size_t i = 0; i < kKinds.size(); ++i) {
        const UpgradeKind& kind = kKinds[i];
        EnhanceGroup& group = *groups[i];
        group.Text_Level->text = TextFormat::Fill(
            "{0} Lv. {1}", {Localization::GetText(kind.nameKey), std::to_string(data.*kind.level)});
        group.Text_Value->text = ValueText(kind, data, defaults);
        // The cap is tested before the balance, so a finished row shows a dash and a disabled
        // button however much the player owns.
        if (AtCap(kind, data, defaults)) {
            group.Text_Diff->text = Localization::GetText(kCapKey);
            group.Text_Price->text = std::string(kCapPrice);
            group.pivot->interactable = false;
        } else {
            group.Text_Diff->text = Localization::GetText(kDiffKey);
            group.Text_Price->text = kind.paidInGold ? UnitMath::FromULong(Price(kind, data)).unitStr()
                                                     : std::to_string(kTotalDamagePriceDia);
            group.pivot->interactable = CanPay(kind, data);
        }
    }
}

void EnhanceSystem::RefreshStatus() {
    if (GrowthServices::PanelsPaused()) return;
    PlayerData& player = PlayerData::Required();
    // The sheet may not be filled yet; leaving here keeps the indexing at the end within the list.
    if (group_Status_ATK.list.size() < static_cast<size_t>(kStatusLineCount)) return;
    PlayerSaveData& data = player.saveData();
    const PlayerDefaultData& defaults = player.defaultData;
    const bool rage = GrowthServices::IsRageMode();
    StatCalc::RecalcAttack(data, defaults, rage);
    const std::string speed = Localization::GetText(kSpeedKey);
    // The values are unsigned, so the subtraction is guarded: 500 against a base of 200 gives 300,
    // but 150 against 200 gives 0 where a plain subtraction would wrap to a huge number.
    const uint64_t equipPart =
        data.dmg_ATK_equip > data.dmg_ATK_default ? data.dmg_ATK_equip - data.dmg_ATK_default : 0;
    // Entry i is shown beside caption i of kSheetCaptionKeys, so both lists must be reordered or
    // extended together, along with kStatusLineCount.
    const std::array<std::string, kStatusLineCount> lines = {
        UnitMath::ULongToText(data.dmg_ATK_last),
        UnitMath::ULongToText(data.dmg_ATK_default),
        UnitMath::ULongToText(equipPart),
        StatCalc::BuffText(data, rage),
        Percent(StatCalc::CritChance(data)),
        Percent(StatCalc::CritChanceBase(data)),
        Percent(StatCalc::CritChanceBonus(data) * (rage ? kRageCritChanceFactor : 1.0f)),
        Percent(StatCalc::CritDamage(data, defaults, rage)),
        Percent(StatCalc::CritDamageBase(data, defaults)),
        Percent(StatCalc::CritDamageBonus(data) + (rage ? kRageCritDamage : 0.0f)),
        StatCalc::AttackSpeedText(data, defaults, speed),
        StatCalc::RateLevelText(data, defaults, speed),
        StatCalc::AutoSpeedText(data, speed, Localization::GetText(kNoAutoKey)),
        TextFormat::Shortest(GoldBonusPercent(data)) + "%",
        StatCalc::LastAttackText(data, defaults, 1, 1),
    };
    for (size_t i = 0; i < lines.size(); ++i) group_Status_ATK.list[i]->text = lines[i];
}
