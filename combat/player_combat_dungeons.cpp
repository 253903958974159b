// PlayerCombat's dungeon mode: the entry, clear and failure sequences that take combat into a dungeon
// boss fight and back to the record's stage, and the clear's drops.

#include "combat/boss_status.h"
#include "combat/combat_services.h"
#include "combat/effects/bg_changer.h"
#include "combat/effects/particle_gold.h"
#include "combat/enemy_receiver.h"
#include "combat/game_util_combat.h"
#include "combat/player_combat.h"
#include "engine/random.h"
#include "engine/sequence.h"
#include "engine/ui/dissolve_effect.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/record_rules.h"

namespace {

// The cover closes and opens over twice its own duration.
constexpr float kDissolveWaits = 2;
constexpr float kRewardShowSeconds = 2;
constexpr float kPercentRange = 100;
constexpr const char* kWarningAnimation = "Warning";

// A roll against a chance in percent: the chance wins when it is at least the roll.
bool Rolled(float chancePercent) {
    // A draw of 0.25 makes a roll of 25: a chance of 25 wins, one of 24.9 loses.
    return chancePercent >= engine::Random::value() * kPercentRange;
}

}  // namespace

// The row must outlive the whole fight: the sequence takes it by reference and then keeps its
// address in dungeon_data until ResumeRecordStage clears it. dungeonRunning_ stays true for the
// same stretch, through either ending.
void PlayerCombat::Init_Dungeon(const Dungeon& dungeon) {
    isCombatPause = true;
    dungeonRunning_ = true;
    StartSequence(DungeonEnterRoutine(dungeon));
}

void PlayerCombat::Clear_Dungeon() {
    isCombatPause = true;
    CombatServices::PlaySound(SoundTarget::DungeonClear);
    StartSequence(DungeonClearRoutine());
}

// Unlike a clear, which leaves the dungeon kind in place until the cover has closed, a failure
// drops back to the normal kind before its sequence starts.
void PlayerCombat::Fail_Dungeon() {
    isCombatPause = true;
    ReturnToNormal();
    StartSequence(DungeonFailRoutine());
}

// Returns the cover's duration so the caller can wait for it. Without the object or its effect it
// returns 0, which turns the caller's wait into zero seconds, and the sequence carries on
// uncovered.
float PlayerCombat::PlayDissolve(bool reverse) {
    if (Load_DissolveScript == nullptr) return 0;
    Load_DissolveScript->SetActive(true);
    auto* dissolve = Load_DissolveScript->GetComponent<engine::DissolveEffect>();
    if (dissolve == nullptr) return 0;
    dissolve->reverse = reverse;
    dissolve->effectFactor = 0;
    dissolve->Play();
    return dissolve->duration;
}

engine::Sequence PlayerCombat::DungeonEnterRoutine(const Dungeon& row) {
    co_await engine::Seconds(kDissolveWaits * PlayDissolve(true));

    BossStatus& status = BossStatus::Required();
    boss->gameObject()->SetActive(true);
    status.pivot->SetActive(true);
    // The row and the kind must both be set before INIT_STAGE: the stage start picks its dungeon
    // branch by combatType and hands dungeon_data to the boss.
    dungeon_data = &row;
    BGchanger::Required().Set(CombatServices::SpriteName(row.Sprite_Background_index));
    combatType = CombatType::Dungeon;
    BossStatusReset(&row, false, UnitMath::StageMonsterHp(row.RecommandStage, CombatType::Dungeon));
    status.ShowIcon(row.Sprite_Enemy_index, false);
    // This starts a second sequence with its own waits; the entry does not wait for it to finish.
    INIT_STAGE(row.RecommandStage);

    PlayDissolve(false);
    if (anim_BossWarning) {
        anim_BossWarning->gameObject()->SetActive(true);
        anim_BossWarning->SetAnimation(0, kWarningAnimation, false);
    }
    co_await engine::Seconds(waitTime_SceneBoss);

    isCombatPause = false;
    if (Load_DissolveScript) Load_DissolveScript->SetActive(false);
    if (anim_BossWarning) anim_BossWarning->gameObject()->SetActive(false);
}

engine::Sequence PlayerCombat::DungeonClearRoutine() {
    if (Text_StageClear) Text_StageClear->Play(kStageClearState);
    BossStatusReset(nullptr, true, 0);
    // The drops are paid here because ResumeRecordStage, at the end of this sequence, forgets the
    // row.
    if (dungeon_data) {
        DropDungeonItems(*dungeon_data);
        DropDungeonCurrency(*dungeon_data);
    }
    co_await engine::Seconds(kRewardShowSeconds);
    // The item drops may have pushed popups; the return to the ladder holds until they are closed.
    co_await engine::Until([this] { return IsItemPopupClosed(); });

    PlayerData& player = PlayerData::Required();
    player.RaiseAchievement(AchType::DungeonClear, 1);
    player.saveData().DungeonClearCount += 1;
    co_await engine::Seconds(kDissolveWaits * PlayDissolve(true));

    PlayDissolve(false);
    // This has to come before ResumeRecordStage. With the kind still Dungeon, the new stage start
    // would take the dungeon branch after dungeon_data was cleared, and set up no enemies.
    ReturnToNormal();
    BGchanger::Required().SetDefault();
    ResumeRecordStage();
}

// Pays nothing and counts nothing. The kind is already normal here, since Fail_Dungeon resets it
// first.
engine::Sequence PlayerCombat::DungeonFailRoutine() {
    BossStatusReset(nullptr, true, 0);
    co_await engine::Seconds(kDissolveWaits * PlayDissolve(true));

    PlayDissolve(false);
    BGchanger::Required().SetDefault();
    ResumeRecordStage();
}

void PlayerCombat::ReturnToNormal() {
    combatType = CombatType::Normal;
    if (boss) boss->combatType = CombatType::Boss;
}

// Shared end of clear and failure. The dungeon branch of the stage start does not write the
// record's stage, so the ladder picks up at the stage stored there.
void PlayerCombat::ResumeRecordStage() {
    isCombatPause = false;
    dungeonRunning_ = false;
    dungeon_data = nullptr;
    // Ignored while the stage start the boss timer began is still running.
    INIT_STAGE(PlayerData::Record().stage);
    // Saves now, because the stage start saves only after its own waits, and may have been
    // ignored.
    PlayerData::Required().Save();
}

void PlayerCombat::DropDungeonItems(const Dungeon& row) {
    PlayerSaveData& data = PlayerData::Record();
    const ItemTable& items = ItemTable::Required();
    // Both rolls are drawn first, whatever the items, so the random sequence does not depend on them.
    const bool first = Rolled(row.DropItem_01_Chance);
    const bool second = Rolled(row.DropItem_02_Chance);
    bool dropped = false;
    for (const auto& [won, item] : {std::pair{first, row.DropItem_01}, std::pair{second, row.DropItem_02}}) {
        // An empty drop ("none") pays nothing.
        int32_t* level = won && item ? RecordRules::OwnedLevelEntry(data, *item) : nullptr;
        // The cast turns a negative index into a huge one, so this single comparison refuses both
        // ends of the range.
        if (level == nullptr || static_cast<size_t>(item->IndexOfList) >= items.equip_list.size()) continue;
        dropped = true;
        // With a MaxLevel of 10, level 9 becomes 10 and shows a popup; 10 stays and 12 is lowered
        // to 10, both without one. An item named in both drops can gain two levels.
        if (*level < item->MaxLevel) {
            *level += 1;
            if (links.pushEquipPopup)
                links.pushEquipPopup(*items.equip_list[static_cast<size_t>(item->IndexOfList)]);
        } else {
            *level = item->MaxLevel;
        }
    }
    // Runs once after the loop, so the bonuses take in both drops.
    if (dropped) PlayerData::Required().RefreshEquipBonus();
}

// Gold needs no roll. Dia and Soul each draw their own, and only when the row offers at least 1,
// so here the number of draws does depend on the row.
void PlayerCombat::DropDungeonCurrency(const Dungeon& row) {
    if (row.GetMoneyIndex >= 1) GameUtil::DropGold(CombatType::Dungeon, GameUtil::kBossGoldPoint, &row);
    ParticleGold& pickups = ParticleGold::Required();
    if (row.Dia >= 1 && Rolled(row.Dia_per))
        pickups.DropTheDiaSoul(row.Dia, GameUtil::kBossGoldPoint, PriceType::Dia);
    if (row.Soul >= 1 && Rolled(row.Soul_per))
        pickups.DropTheDiaSoul(row.Soul, GameUtil::kBossGoldPoint, PriceType::Soul);
}
