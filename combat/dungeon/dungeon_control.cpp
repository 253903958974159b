/*
 * Fills the dungeon panel from the dungeon table and the player's record. Refresh_RecommandStage
 * hands each visible card its table row and record entries; the cards report back through events,
 * which AddCard ties to Close and BossInfoRefresh. Cards must therefore be added before a refresh,
 * in the order their rows should appear.
 */
#include "combat/dungeon/dungeon_control.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "combat/combat_services.h"
#include "combat/dungeon/dungeon_receiver.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "state/dungeon_table.h"
#include "state/player_data.h"
#include "state/player_save_data.h"
#include "state/unit_math.h"

namespace {

constexpr const char* kNameKey = "UI_ETC_068";
constexpr const char* kRequireStageKey = "UI_ETC_069";
constexpr const char* kTimeKey = "UI_ETC_070";
constexpr const char* kHPKey = "UI_ETC_071";
constexpr const char* kChanceKey = "UI_ETC_072";
constexpr int32_t kFirstAbility = 0;
constexpr int32_t kSecondAbility = 1;

std::string T(std::string_view key) {
    return Localization::GetText(key);
}

// "{0} : {1}" with the key's text.
std::string Line(std::string_view key, const std::string& value) {
    return T(key) + " : " + value;
}

// The format must take exactly one floating value. "%g" drops trailing zeros, so 30 prints as 30
// and 12.5 as 12.5, while "%.1f" prints 5 as 5.0. Output beyond 31 characters is cut off.
std::string Printed(const char* format, float value) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

}  // namespace

// Both listeners capture this, so the panel must outlive any event its cards send. Adding the same
// card twice would give it two rows and two sets of listeners.
void DungeonControl::AddCard(DungeonReceiver* card) {
    DungeonCard.push_back(card);
    card->entered.AddListener([this] { Close(); });
    card->infoAsked.AddListener([this](const Dungeon& row) { BossInfoRefresh(row); });
}

void DungeonControl::Close() {
    ReActUI::Required().ReAct_Close(pivot);
    if (bossInfo.pivot_BossInfo) bossInfo.pivot_BossInfo->SetActive(false);
    if (pivot) pivot->SetActive(false);
}

void DungeonControl::Refresh_RecommandStage(int32_t start) {
    const DungeonTable& tables = DungeonTable::Required();
    const PlayerSaveData& record = PlayerData::Record();
    // ShownCards sets how many cards have a row to show, and the indexing below relies on it: row
    // is used unchecked in the table and in both record lists.
    const size_t shown = tables.ShownCards(start, DungeonCard.size(), record);
    for (size_t i = 0; i < DungeonCard.size(); ++i) {
        // Switched off before the test, so the first card without a row is hidden as the loop
        // stops. With five cards and shown = 3, cards 0 to 2 are filled, card 3 is hidden and card
        // 4 is left alone.
        DungeonCard[i]->gameObject()->SetActive(false);
        if (i >= shown) break;
        const size_t row = static_cast<size_t>(start) + i;
        DungeonCard[i]->gameObject()->SetActive(true);
        DungeonCard[i]->Refresh(tables.table[row], record.dungeon_CheckList[row],
                                record.dr_freeEntrance_dungeon[row]);
    }
    if (engine::GameObject* mark = ReActUI::Required().Mark_Dungeon) mark->SetActive(false);
}

// Expects every view of bossInfo to be set, as none is tested here.
void DungeonControl::BossInfoRefresh(const Dungeon& dungeon) {
    bossInfo.pivot_BossInfo->SetActive(true);
    bossInfo.BossInfo_Spt->sprite = CombatServices::SpriteNameView(dungeon.Sprite_Enemy_index);
    const std::string name = T(dungeon.LocalizationTextKey);
    bossInfo.BossInfo_BigName->text = name;
    bossInfo.BossInfo_Name->text = Line(kNameKey, name);
    bossInfo.BossInfo_ReqireStage->text = Line(kRequireStageKey, std::to_string(dungeon.RequireStage));
    bossInfo.BossInfo_Timer->text = Line(kTimeKey, Printed("%g", dungeon.TimeLimit));
    // The hit points are worked out from RecommandStage, while the stage line above prints
    // RequireStage, so the two may refer to different stages.
    bossInfo.BossInfo_HP->text = Line(
        kHPKey, UnitMath::BigToText(UnitMath::StageMonsterHp(dungeon.RecommandStage, CombatType::Dungeon)));
    FillGetableItem(bossInfo.BossInfo_GetableItem01, dungeon.DropItem_01.get(), dungeon.DropItem_01_Chance);
    FillGetableItem(bossInfo.BossInfo_GetableItem02, dungeon.DropItem_02.get(), dungeon.DropItem_02_Chance);
}

// The row's item pointer may be null, which stands for an empty drop; the group is then hidden,
// and its old texts can stay as they are.
void DungeonControl::FillGetableItem(const BossInfo::GetableItem& view, const Item* item, float chance) {
    // An empty drop has nothing to show.
    view.group->SetActive(item != nullptr);
    if (item == nullptr) return;
    const std::string name = T(item->LocalizationTextKey);
    view.title->text = name + " (" + T(kChanceKey) + ")";
    view.Spt->sprite = CombatServices::SpriteNameView(item->spt_Index);
    view.Name->text = name;
    view.Option1->text = GameUtil::AbilityLine(*item, kFirstAbility);
    view.Option2->text = GameUtil::AbilityLine(*item, kSecondAbility);
    // The chance is printed as it stands in the table, without scaling: 2.5 becomes "2.5%".
    view.GetPer->text = T(kChanceKey) + " " + Printed("%.1f", chance) + "%";
}
