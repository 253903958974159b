#pragma once
// Test fixture for the pets: the game's table dump and a new player's record, the combat field, its
// effects and the pet roster built from the game's own scene values, run in fixed frames with a
// fixed seed. The heroine's attack loop is off, so only the pets' shots land.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "combat/effects/combat_effects_scene.h"
#include "combat/enemy_receiver.h"
#include "combat/pet/pet_bullet.h"
#include "combat/pet/pet_combat.h"
#include "combat/pet/pet_combat_scene.h"
#include "engine/random.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "state/player_data.h"
#include "state/stat_calc.h"
#include "tests/combat/shipped_field_test.h"

namespace pettest {

class PetSceneTest : public combattest::ShippedFieldTest {
  protected:
    static constexpr int kWaveHP = 1'000'000;

    PetSceneTest() {
        engine::Random::InitState(1);
        player->DefaultUserDataLoad(false);
        // The pets' figures derive from the heroine's: keep her at the bare defaults, whatever the
        // shipped starting items give.
        std::fill(record().EquipArray.begin(), record().EquipArray.end(), 0);
        player->RefreshEquipBonus();
        combat->SetEnabled(false);
        SetWave({kWaveHP, kWaveHP, kWaveHP});
    }
    ~PetSceneTest() override { Localization::Reset(); }


    float HeroInterval() const {
        return StatCalc::Cal_PlayerAttackRate(player->saveData(), player->defaultData);
    }

    // The roster after laying out with these pets in play.
    void Layout(std::vector<int32_t> active) {
        record().List_activePet = std::move(active);
        roster->InitPetCombat();
    }
    Pet& Row(int32_t indexOfList) {
        for (const auto& row : items->pets) {
            if (row->IndexOfList == indexOfList) return *row;
        }
        ADD_FAILURE() << "no pet row " << indexOfList;
        return *items->pets.front();
    }
    PetObject* PetOf(int32_t indexOfList) {
        for (PetObject* pet : roster->pets) {
            if (pet->data && pet->data->IndexOfList == indexOfList) return pet;
        }
        ADD_FAILURE() << "no pet object for row " << indexOfList;
        return roster->pets.front();
    }
    // The share of the heroine's attack, rate and critical chance of a pet row.
    void SetRatios(int32_t indexOfList, float attack, float rate, float cri = 0, float crid = 1) {
        Pet& row = Row(indexOfList);
        row.ratio_Attack = attack;
        row.ratio_Rate = rate;
        row.ratio_Cri = cri;
        row.ratio_Crid = crid;
    }

    // A normal wave with these hit points, every monster past its intro.
    void SetWave(const std::array<int, 3>& hitPoints) {
        combat->combatType = CombatType::Normal;
        for (size_t i = 0; i < combat->normals.size(); ++i) {
            EnemyReceiver* slot = combat->normals[i];
            slot->combatType = CombatType::Normal;
            slot->myData = &dungeons->list_Enemy.front();  // the kill report counts its row
            slot->HP = slot->HP_MAX = hitPoints[i];
            slot->isAnimation = false;
        }
    }
    void SetBoss(int hitPoints) {
        combat->combatType = CombatType::Boss;
        combat->boss->combatType = CombatType::Boss;
        combat->boss->myData = &dungeons->list_Boss.front();
        combat->boss->HP = combat->boss->HP_MAX = hitPoints;
        combat->boss->isAnimation = false;
        field.bossStatus->time = BossStatus::BossTimeLimit;  // no time-out within a test
    }
    mpz_class Lost(const EnemyReceiver* enemy) const { return enemy->HP_MAX - enemy->HP; }

    // Projectiles of the pets still flying.
    std::vector<PetBullet*> Flying() const {
        std::vector<PetBullet*> out;
        for (engine::GameObject* child : combat->Attack_Particle_Group->children()) {
            auto* bullet = child->GetComponent<PetBullet>();
            if (bullet && !child->destroyRequested()) out.push_back(bullet);
        }
        return out;
    }
    int EffectsNamed(const std::string& name) const {
        int count = 0;
        for (engine::GameObject* child : combat->Attack_Particle_Group->children()) {
            count += child->name() == name && !child->destroyRequested() ? 1 : 0;
        }
        return count;
    }
    // Frames until a pet's projectile is in the air; -1 when none leaves within `limit` frames.
    int FramesUntilShot(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (!Flying().empty()) return frame;
        }
        return -1;
    }
    float SecondsUntilShot(int limit) { return static_cast<float>(FramesUntilShot(limit)) * kFrame; }

    ReActUI* hud = ReActUI::Create(canvas);
    CombatEffectsScene::Components effects =
        CombatEffectsScene::Build(canvas, Loaded(CombatEffectsSceneValues::Load()), player);
    PetCombat* roster = PetCombatScene::Build(field.field, Loaded(PetCombatSceneValues::Load()), player);
};

}  // namespace pettest
