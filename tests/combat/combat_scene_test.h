/*
 * Builds a complete combat scene for each test and offers helpers to drive and inspect it. The
 * member initialisers at the bottom create the scene and its components first; the constructor
 * body then seeds the random numbers, fills the tables and loads a default player record, all
 * before any frame runs. Tests usually pick a stage, run frames until a condition holds, and read
 * the outcome from the record, the scene's child objects or the recorded sounds.
 */
#pragma once
// Test fixture for the attack loop, shots, enemies, stage ladder, pickups and boss timer: the whole
// combat scene built from the game's own scene values over small tables made here, run in fixed
// 0.025 s frames with a fixed seed.
//
// Tables: 16 equipment rows (0 the starting throwable; 1, 2 and 3 unlock at stages 3, 30 and 31; 5 an
// item of MaxLevel 2 that boss 0 drops; 14 the stage-100 pet), 30 monster rows, 2 boss rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/combat_scene.h"
#include "combat/effects/berserker_rage.h"
#include "combat/effects/combat_effects_scene.h"
#include "combat/game_util_combat.h"
#include "combat/player_bullet.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/recording_audio_backend.h"
#include "engine/scene.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "tests/support/game_services.h"

namespace combattest {

class CombatSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.025f;
    static constexpr uint32_t kSeed = 7;
    static constexpr size_t kEquipRows = 16;
    static constexpr int32_t kMonsterRows = 30;
    static constexpr size_t kDropItemRow = 5;
    static constexpr int32_t kDropItemMaxLevel = 2;
    static constexpr size_t kPetRow = 14;
    // Far more hit points than the tests' shots take, so nobody dies unless a test wants it.
    static constexpr int32_t kToughStage = 41;

    // Localization is reset here and again in the destructor because its state is shared by the
    // whole process and would carry over from one test to the next.
    CombatSceneTest() {
        engine::Random::InitState(kSeed);
        Localization::Reset();
        FillTables();
        player->DefaultUserDataLoad(false);
        // No critical hits: every shot deals dmg_ATK_last.
        record().Level_cri = 0;
        SetAttackLevel(1);
    }
    ~CombatSceneTest() override { Localization::Reset(); }

    // ----- Tables -----

    void FillTables() {
        for (size_t i = 0; i < kEquipRows; ++i) {
            auto row = std::make_shared<Item>();
            row->IndexOfList = static_cast<int32_t>(i);
            row->objectName = "equip_" + std::to_string(i);
            row->Thumnail_index = "EquipIcon_" + std::to_string(i);
            row->Tabletype = i == kPetRow ? EquipTableType::pet : EquipTableType::relic;
            row->MaxLevel = i == kDropItemRow ? kDropItemMaxLevel : 100;
            row->PlaySize = 1;
            row->SoundTarget = SoundTarget::HitSoundStone;
            items->equip_list.push_back(row);
        }
        Thrown(0)->Tabletype = EquipTableType::normal;
        // Stages 30 and 31 are neighbours, so rows 2 and 3 unlock one stage apart.
        for (auto [row, stage] : {std::pair{1, 3}, {2, 30}, {3, 31}}) {
            Thrown(static_cast<size_t>(row))->Getable = true;
            Thrown(static_cast<size_t>(row))->GetableStage = stage;
        }
        Buff buff;
        buff.remainTime_max = 60;
        // One row for each potion kind, with the kind's number as the index, each lasting 60 s.
        items->buffs.assign(3, buff);
        for (int32_t i = 0; i < kMonsterRows; ++i) {
            Enemy monster;
            monster.IndexOfList = i;
            monster.objectName = "monster_" + std::to_string(i);
            monster.spt = "Monster_" + std::to_string(i);
            monster.playSize = 1;
            dungeons->list_Enemy.push_back(monster);
        }
        for (int32_t i = 0; i < 2; ++i) {
            Enemy boss;
            boss.IndexOfList = i;
            boss.objectName = "boss_" + std::to_string(i);
            boss.spt = "Boss_" + std::to_string(i);
            boss.enemyType = EnemyType::Boss;
            boss.playSize = 1.2f;
            dungeons->list_Boss.push_back(boss);
        }
        // The boss shares ownership of the very Item in the equipment list, so a change made
        // through Thrown(kDropItemRow) also shows in the drop. The cast is valid because the loop
        // above creates each row as an Item.
        dungeons->list_Boss[0].DropItem = std::static_pointer_cast<Item>(items->equip_list[kDropItemRow]);
    }
    // Does no range check: row must be below kEquipRows, and FillTables must already have added
    // the rows.
    Item* Thrown(size_t row) { return static_cast<Item*>(items->equip_list[row].get()); }

    // ----- Driving the scene -----

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient such as 7.9999 from 0.2 / 0.025 still
    // gives 8 frames and not 7.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Runs until the predicate holds, at most `limit` seconds; false when it never did.
    template <class Predicate>
    bool RunUntil(Predicate done, float limit = 60) {
        // The predicate is tested before each frame, so one that already holds runs no frame. The
        // check after the loop covers the last frame.
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) return true;
            scene.Frame(kFrame);
        }
        return done();
    }
    void TapNextFrame() { engine::Input::PressPointer({460, 620}); }

    // Starts the given stage and runs until its first enemy can be shot.
    void StartStage(int32_t stage) {
        record().stage = stage;
        combat->InitPlayerCombat();
        // A failed ASSERT leaves only this helper, and the calling test carries on. The null check
        // must come first, as there may be no target yet.
        ASSERT_TRUE(RunUntil([this] { return FirstTarget() && GameUtil::CanTargetEnemy(*FirstTarget()); }));
    }
    EnemyReceiver* FirstTarget() const { return combat->SelectPriority(); }
    void SetAttackLevel(int32_t level) {
        // The level is written before the refresh, so that the refresh works from the new value.
        record().Level_dmg = level;
        player->RefreshEquipBonus();
    }

    // Shots that left so far: each adds one rage point (below the gauge's top).
    float ShotsFired() const { return effects.rage->value; }
    // An object whose destruction was requested can still be listed among the children, so it is
    // left out along with the inactive ones.
    int BulletsInFlight() const {
        int count = 0;
        for (const engine::GameObject* child : combat->Attack_Particle_Group->children()) {
            count += child->activeSelf() && child->GetComponent<PlayerBullet>() != nullptr &&
                             !child->destroyRequested()
                         ? 1
                         : 0;
        }
        return count;
    }
    // Counts by the same rule as BulletsInFlight, but over the children of the pickups object.
    int PickupsInFlight() const {
        int count = 0;
        for (const engine::GameObject* child : parts.pickups->gameObject()->children()) {
            count += child->activeSelf() && child->GetComponent<ParticleGold_child>() != nullptr &&
                             !child->destroyRequested()
                         ? 1
                         : 0;
        }
        return count;
    }
    bool RetryShowing() const { return combat->pivot_BOSS_RetryBtn->activeSelf(); }

    PlayerSaveData& record() { return player->saveData(); }

    // Static, because it supplies a member initialiser. A load error is recorded with EXPECT and
    // default values are returned, since ASSERT cannot be used in a function that returns a value.
    static CombatValues Values() {
        auto values = CombatSceneValues::Load();
        EXPECT_TRUE(values.Ok()) << values.Error();
        return values.ValueOr({});
    }
    static CombatEffectsValues EffectsValues() {
        auto values = CombatEffectsSceneValues::Load();
        EXPECT_TRUE(values.Ok()) << values.Error();
        return values.ValueOr({});
    }

    // Counts from the start of the test, so expected numbers add up over successive checks.
    int Plays(const std::string& clip) const {
        int count = 0;
        for (const std::string& played : audio.PlayedClips()) count += played == clip ? 1 : 0;
        return count;
    }

    // The order of these members matters: they are initialised from top to bottom, and most use
    // ones above them. Destruction runs the other way, so the audio backend and the log capture
    // outlive the scene.
    engine::LogCapture log;
    engine::RecordingAudioBackend audio;
    engine::Scene scene;
    testsupport::GameServices services = testsupport::GameServices::Add(scene);
    PlayerData* player = services.player;
    Sound* sound = Sound::Create(services.object);
    SpriteLoader* sprites = SpriteLoader::Create(services.object);
    ItemTable* items = services.items;
    ETCTable* etc = services.etc;
    DungeonTable* dungeons = services.dungeons;
    // The lambda runs at once, creating the canvas in place so that the members below can be built
    // on it.
    engine::GameObject* canvas = [this] {
        engine::GameObject* object = scene.CreateObject("Canvas");
        object->transform().SetPosition({360, 640});
        object->transform().SetSize({720, 1280});
        return object;
    }();
    CombatScene::Components parts = CombatScene::Build(canvas, Values());
    PlayerCombat* combat = parts.combat;
    ReActUI* hud = ReActUI::Create(canvas);
    CombatEffectsScene::Components effects = CombatEffectsScene::Build(canvas, EffectsValues(), player);
};

}  // namespace combattest
