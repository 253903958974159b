/*
 * Dresses, animates and places the heroine's figure. On waking it hands combat a callback for the
 * attack and the rage gauge one for the look, so both drive the figure without calling this class
 * directly. The rage state is read afresh at each attack to pick the animator, while the visible
 * look changes only when the gauge's callback runs.
 */
#include "combat/player_skel_contorl.h"

#include <algorithm>
#include <array>

#include "combat/effects/berserker_rage.h"
#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "state/player_data.h"
#include "state/player_save_data.h"

namespace {

// The gauge on screen decides her look: a hidden one counts as no rage.
bool RageModeOn() {
    const BerserkerRage* rage = BerserkerRage::Active();
    return rage != nullptr && rage->isBerserkerRageMode;
}

}  // namespace

// Combat and the rage gauge must exist by now. Both callbacks hold this object's address, so it
// has to live as long as they can be called.
void PlayerSkelContorl::Awake() {
    TakeHandles();
    PlayerCombat::Required().links.playAttackAnimation = [this] { SetAnimation(HeroAnimState::attack); };
    BerserkerRage::Required().links.showRageLook = [this](bool on) { ShowRageLook(on); };
}

// Keeps a figure that is already assigned. ApplyNewAttachment calls it too, so dressing does not
// depend on Awake having run.
void PlayerSkelContorl::TakeHandles() {
    if (anim == nullptr) anim = gameObject()->GetComponent<engine::SkeletonAnimation>();
}

bool PlayerSkelContorl::IsKnownSkin(std::string_view skin) const {
    const std::array<const std::string*, 4> skins = {&skin_1_basic, &skin_2_PinkDress, &skin_3_BlackUniform,
                                                     &skin_4_Knight};
    return std::any_of(skins.begin(), skins.end(), [skin](const std::string* s) { return *s == skin; });
}

void PlayerSkelContorl::ApplyNewAttachment(const std::string& skin) {
    TakeHandles();
    if (!IsKnownSkin(skin)) {
        engine::Log::Error("PlayerSkelContorl: \"" + skin + "\" is not a skin of the heroine; she keeps \"" +
                           (anim ? anim->skin() : std::string()) + "\"");
        return;
    }
    // Stored before the figure is checked, so a known costume is recorded even when there is no
    // figure to wear it.
    PlayerData::Record().EquipCloth = skin;
    if (anim == nullptr) {
        engine::Log::Error("PlayerSkelContorl: no skeletal figure to dress");
        return;
    }
    anim->SetSkin(skin);
    anim->SetToSetupPose();
}

void PlayerSkelContorl::SetAnimation(HeroAnimState state) {
    if (state != HeroAnimState::attack) return;
    engine::Animator* animator = RageModeOn() ? Rage_anim : NotRage_Anim;
    if (animator == nullptr) return;
    // From the standing state the re-attack trigger is enough. From any other state a re-attack
    // still pending is cleared first, or it could start an extra attack once she stands again.
    if (animator->IsName(kStandState)) {
        animator->SetTrigger(kReAttackTrigger);
    } else {
        animator->ResetTrigger(kReAttackTrigger);
        animator->SetTrigger(kAnyStateAttackTrigger);
    }
}

void PlayerSkelContorl::ZanPosDataSET(std::string_view name) {
    const auto preset = std::find_if(ZanPosDataList.begin(), ZanPosDataList.end(),
                                     [name](const ZanPosData& p) { return p.DataName == name; });
    if (preset == ZanPosDataList.end()) {
        engine::Log::Error("PlayerSkelContorl: no place named \"" + std::string(name) + "\"");
        return;
    }
    // The parent is set before the placement: the scale is local, and changing the parent
    // afterwards could alter it.
    gameObject()->SetParent(preset->SetParentPivot, true);
    transform().SetPosition(preset->Save_Pos);
    transform().SetLocalScale(preset->Save_Scale);
}

void PlayerSkelContorl::ShowRageLook(bool rage) {
    // Only the normal look's renderer is switched, not its object, while the rage look is switched
    // as a whole object.
    if (NotRage_render) NotRage_render->SetEnabled(!rage);
    if (Rage_Object) Rage_Object->SetActive(rage);
}
