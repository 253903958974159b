#pragma once
// The heroine's figure: wears the costume skin, plays her attack through the animator of her current
// look (normal or rage), and moves her between the places of normal play and the world boss.

#include <string>
#include <string_view>
#include <vector>

#include "combat/hero_anim_state.h"
#include "combat/zan_pos_data.h"
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"

class PlayerSkelContorl : public engine::Component, public engine::Singleton<PlayerSkelContorl> {
  public:
    static constexpr const char* kStandState = "Stand";
    static constexpr const char* kReAttackTrigger = "ReAttack";
    static constexpr const char* kAnyStateAttackTrigger = "AnyState_Attack";
    static constexpr const char* kPresetNormal = "Field_Normal";
    static constexpr const char* kPresetWorldBoss = "Field_WorldBoss";

    engine::SkeletonAnimation* anim = nullptr;
    std::string skin_1_basic;
    std::string skin_2_PinkDress;
    std::string skin_3_BlackUniform;
    std::string skin_4_Knight;
    std::vector<ZanPosData> ZanPosDataList;
    engine::Animator* NotRage_Anim = nullptr;
    engine::Animator* Rage_anim = nullptr;
    engine::SpriteRenderer* NotRage_render = nullptr;
    engine::GameObject* Rage_Object = nullptr;

    // Wears the skin and stores it in the record's EquipCloth. A name that is none of the four skins
    // is refused (logged): the figure and the record keep the costume they have.
    void ApplyNewAttachment(const std::string& skin);
    // Only an attack has an effect.
    void SetAnimation(HeroAnimState state);
    // Moves the heroine to the named place; an unknown name is logged and changes nothing.
    void ZanPosDataSET(std::string_view name);
    // The rage look (true) or the normal one.
    void ShowRageLook(bool rage);

    bool IsKnownSkin(std::string_view skin) const;

  protected:
    // Takes the figure and offers the attack animation to combat and the looks to the rage gauge.
    void Awake() override;

  private:
    void TakeHandles();
};
