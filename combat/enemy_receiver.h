#pragma once
// One enemy slot of the field (three for monsters, one for the boss), set up anew for each wave: shows its
// hit points, flashes and shakes when hit, and reports its death.

#include <gmpxx.h>

#include <string_view>

#include "combat/effects/localized_label.h"
#include "combat/stage.h"
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/particle_system.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/dungeon.h"
#include "state/enemy.h"
#include "state/unit_math.h"

class EnemyShake;

class EnemyReceiver : public engine::Component {
  public:
    static constexpr const char* kIntroState = "Intro";
    // Animation events of the intro clip.
    static constexpr const char* kAnimationEndEvent = "AnimationEnd";
    static constexpr const char* kHPSliderVisibleEvent = "HPSliderVisibleSet";
    static constexpr float kFlashAmount = 0.75f;
    static constexpr float kFlashSeconds = 0.03f;
    static constexpr const char* kBossNameKey = "UI_ETC_003";

    CombatType combatType = CombatType::Normal;
    const Enemy* myData = nullptr;
    STAGE stageData;
    engine::Animator* anim = nullptr;
    bool isAnimation = false;
    engine::SpriteRenderer* sr_my = nullptr;
    // The renderer whose material carries the flash amount.
    engine::SpriteRenderer* render = nullptr;
    engine::GameObject* myPivot = nullptr;
    // The monster's own hit-point bar; none on the boss slot, which uses the boss status bar.
    engine::GameObject* pivot_HP = nullptr;
    engine::Vector3 pivot_HP_position;
    engine::Image* spt_HP_fillamount = nullptr;
    engine::Text* Text_HP_value = nullptr;
    mpz_class HP;
    mpz_class HP_MAX;
    float receiveRatio = 1;
    engine::GameObject* myHeadPoint = nullptr;
    engine::ParticleSystem* particle_dead = nullptr;
    EnemyShake* shake = nullptr;
    bool isBlink = false;
    // Set when a boss fight ends by time-out: the boss has left the fight, and shots still flying at it
    // deal nothing. The next set-up clears it.
    bool isWithdrawn = false;

    void Init(const Enemy& row, const STAGE& stage, CombatType kind);
    void DungeonInit(const STAGE& stage, const Dungeon& row);
    void CalHP(const mpz_class& damage);
    void Dead();
    void RefreshHPSlider();
    void SetPivotHPposition();
    void AnimationEnd() { isAnimation = false; }
    void HPSliderVisibleSet();

    bool isBossKind() const { return combatType != CombatType::Normal; }

  protected:
    void Awake() override;

  private:
    void StartIntro();
    void ShowPicture(std::string_view spriteName);
    void SetBossLook(const Enemy& row);
    engine::Sequence HitFlash();

    LocalizedLabel bossLabel_{kBossNameKey};
};
