/*
 * Shows one dungeon as a card and carries out the entry into it. Refresh binds the card to a table
 * row, which the buttons then work from. Btn_TryToDungeon only asks the player to confirm, for
 * free or for diamonds, and EnterTheDungeon checks everything again before it charges, starts the
 * fight, tells the listeners and saves.
 */
#include "combat/dungeon/dungeon_receiver.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "combat/combat_services.h"
#include "combat/enemy_receiver.h"
#include "combat/player_combat.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "state/player_data.h"

namespace {

constexpr const char* kUnlockTitleKey = "UI_ETC_114";
constexpr const char* kStageWordKey = "UI_ETC_031";
constexpr const char* kFreeFightKey = "UI_DEFAULT_063";
constexpr const char* kRewardTitleKey = "UI_DEFAULT_062";
constexpr const char* kFrontKey = "UI_DEFAULT_065";
constexpr const char* kFreeConfirmKey = "UI_ETC_052";
constexpr const char* kDiaNameKey = "UI_DEFAULT_084";
constexpr const char* kSpendKey = "UI_ETC_041";
constexpr const char* kEnterKey = "UI_ETC_053";
constexpr const char* kDiaRewardSprite = "Img_Dia(High)";
constexpr const char* kGoldRewardSprite = "Img_Gold(High)";
constexpr const char* kDiaRewardKey = "UI_DUNGEON_001";
constexpr const char* kGoldRewardKey = "UI_DUNGEON_002";

std::string T(std::string_view key) {
    return Localization::GetText(key);
}

// A table price below 0 would pay the player for entering.
int64_t Price(const Dungeon& row) {
    return std::max<int64_t>(0, row.RequireDia);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Keeps a pointer to the row, not a copy, so the row must outlive the card's use of it. The
// buttons do nothing until this has run once.
void DungeonReceiver::Refresh(const Dungeon& row, int32_t checkValue, bool freeOpen) {
    data = &row;
    Spt_BOSS->sprite = CombatServices::SpriteNameView(row.Sprite_Enemy_Thumnail_index);
    Text_BOSS_Name->text = T(row.LocalizationTextKey);
    Text_UnlockRecommandStage_Title->text = T(kUnlockTitleKey);
    Text_RecommandStage->text = std::to_string(row.RequireStage) + " " + T(kStageWordKey);

    Text_Fight->text = freeOpen ? T(kFreeFightKey) : "";
    SetActive(pivot_Spt_Dun_Price, !freeOpen);
    // The price text is left as it was on a free entry, since pivot_Spt_Dun_Price is switched off
    // then.
    if (!freeOpen) Text_Dun_Price->text = std::to_string(Price(row));

    // The first reward depends on the record: gold for a dungeon already cleared, diamonds for any
    // other state, a locked one included.
    const bool cleared = checkValue == kCleared;
    Reward_Item_01_Image->sprite = CombatServices::SpriteNameView(cleared ? kGoldRewardSprite : kDiaRewardSprite);
    Reward_Item_01_Info_Text->text = T(cleared ? kGoldRewardKey : kDiaRewardKey);
    ShowDropPicture(Reward_Item_02_Image, row.DropItem_01.get());
    ShowDropPicture(Reward_Item_03_Image, row.DropItem_02.get());

    SetActive(Spt_ClearMark, cleared);
    SetActive(Spt_UnlockMark, checkValue == kLocked);
    Spt_Reward_Text->text = T(kRewardTitleKey);
    Text_Dun_Front->text = T(kFrontKey);
}

void DungeonReceiver::ShowDropPicture(engine::Image* image, const Item* item) {
    // An empty drop shows no picture.
    image->SetEnabled(item != nullptr);
    if (item) image->sprite = CombatServices::SpriteNameView(item->spt_Index);
}

// IndexOfList is used as an index into the record's list, so it must lie in 0 to size - 1: with
// five entries, 4 passes and 5 does not. The sign is tested first, because a negative number cast
// to size_t would become huge.
bool DungeonReceiver::hasRecordEntry() const {
    return data && data->IndexOfList >= 0 &&
           static_cast<size_t>(data->IndexOfList) < PlayerData::Record().dr_freeEntrance_dungeon.size();
}

// Without a record entry this is false, so the short-circuit also keeps the list from being read
// out of range.
bool DungeonReceiver::freeEntryOpen() const {
    return hasRecordEntry() &&
           PlayerData::Record().dr_freeEntrance_dungeon[static_cast<size_t>(data->IndexOfList)];
}

void DungeonReceiver::TellShortOfDia() {
    Notice::Required().Set(NoticeType::OneButton, GameUtil::TooFewDiamondsText());
}

// The free entry is tested first, so a player who still has one is never asked to pay. Nothing is
// charged here; a player short of diamonds gets a one-button notice in place of the question.
void DungeonReceiver::Btn_TryToDungeon() {
    if (data == nullptr) return;
    Notice& notice = Notice::Required();
    if (freeEntryOpen()) {
        notice.Set(NoticeType::TwoButton, T(kFreeConfirmKey));
        notice.YES->onClick.AddListener([this] { EnterFree(); });
        return;
    }
    if (PlayerData::Record().dia < Price(*data)) {
        TellShortOfDia();
        return;
    }
    notice.Set(NoticeType::TwoButton, "<color=cyan>" + std::to_string(Price(*data)) + "</color> " +
                                          T(kDiaNameKey) + " " + T(kSpendKey) + "\n<color=cyan>" +
                                          T(data->LocalizationTextKey) + "</color> " + T(kEnterKey));
    notice.YES->onClick.AddListener([this] { EnterPaid(); });
}

// The conditions are tested again because the state may have changed while the notice stood open.
// Each refusal returns before the charge, so a refused entry costs nothing.
void DungeonReceiver::EnterTheDungeon(bool free) {
    if (data == nullptr || !hasRecordEntry()) return;
    PlayerCombat& combat = PlayerCombat::Required();
    // A dungeon boss on the field, a running dungeon, a stage start or a clear animation each
    // block the entry, so two sequences cannot overlap.
    if ((combat.boss && combat.boss->combatType == CombatType::Dungeon) || combat.isDungeonRunning() ||
        combat.isStageInitialize || combat.isStageClearAnimate) {
        return;
    }
    PlayerData& player = PlayerData::Required();
    PlayerSaveData& record = player.saveData();
    if (free && !freeEntryOpen()) return;
    if (!free) {
        if (record.dia < Price(*data)) {
            TellShortOfDia();
            return;
        }
        // The price goes in as a negative change: a price of 50 passes -50, and a table price
        // below 0 counts as 0.
        ReActUI::Required().ReAct_Dia(-static_cast<int32_t>(Price(*data)));
    }
    // The normal enemies leave the field before the dungeon starts. Their bars are switched off
    // separately, and an enemy may have none.
    for (EnemyReceiver* monster : combat.normals) {
        monster->gameObject()->SetActive(false);
        if (monster->pivot_HP) monster->pivot_HP->SetActive(false);
    }
    combat.Init_Dungeon(*data);
    // Listeners run once the dungeon has been set up; DungeonControl closes its panel here.
    entered.Invoke();
    // Done after either kind of entry; the index is in range because hasRecordEntry was tested at
    // the top. The save follows, so that it includes the used entry.
    record.dr_freeEntrance_dungeon[static_cast<size_t>(data->IndexOfList)] = false;
    player.Save();
}

// A card that has no row yet stays silent, as listeners receive the row by reference.
void DungeonReceiver::TouchShowDungeonInfo() {
    if (data) infoAsked.Invoke(*data);
}
