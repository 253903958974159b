/*
 * Flies a pet's shot from its start to a point near the target's head and applies its damage
 * there. Spawn builds the object, Bullet_Init fixes both ends of the path and sets it moving, and
 * Update advances it until Hit and End finish it. Positions are kept in the parent's space, so
 * they are converted when read from the enemy and again when the damage number is shown.
 */
#include "combat/pet/pet_bullet.h"

#include <algorithm>

#include "combat/effects/show_dmg_text.h"
#include "combat/enemy_receiver.h"
#include "combat/game_util_combat.h"
#include "combat/player_bullet.h"
#include "combat/player_combat.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "platform/bignum.h"
#include "state/unit_math.h"

PetBullet* PetBullet::Spawn(engine::GameObject* parent, const PetBulletTemplate& look,
                            engine::Vector3 start) {
    engine::Scene* scene = parent->scene();
    engine::GameObject* object = scene->CreateObject("PetBullet", parent);
    object->transform().SetLocalPosition(start);
    auto* picture = object->AddComponent<engine::SpriteRenderer>();
    picture->sprite = look.sprite;
    picture->size = {look.size, look.size};
    auto* missile = scene->CreateObject(look.ps_Missile, object)->AddComponent<engine::ParticleSystem>();
    // Loops because the length of the flight depends on BulletSpeed.
    missile->loop = true;
    auto* bullet = object->AddComponent<PetBullet>();
    bullet->ps_Start = look.ps_Start;
    bullet->ps_Missile = look.ps_Missile;
    bullet->ps_End = look.ps_End;
    bullet->BulletSpeed = look.BulletSpeed;
    return bullet;
}

engine::Vector3 PetBullet::HeadPoint(const EnemyReceiver& enemy) const {
    const engine::GameObject* head = enemy.myHeadPoint ? enemy.myHeadPoint : enemy.gameObject();
    const engine::RectTransform* parent = transform().parent();
    const engine::Vector3 world = head->transform().position();
    // Without a parent, local and world space are the same.
    return parent ? parent->InverseTransformPoint(world) : world;
}

void PetBullet::Bullet_Init(EnemyReceiver* enemy, uint64_t damage, bool critical, engine::Vector3 start) {
    target = enemy;
    deal = damage;
    pos_Start = start;
    isCritical = critical;
    // The aim is fixed at launch; the shot does not follow an enemy that moves afterwards.
    pos_End = GameUtil::JitterPosition(
        HeadPoint(*enemy), enemy->isBossKind() ? PlayerBullet::kBossJitter : PlayerBullet::kNormalJitter);
    LeaveEffect(ps_Start, pos_Start);
    transform().SetLocalPosition(pos_Start);
    t = 0;
    isMove = true;
}

void PetBullet::Update() {
    // Keeps a shot that has ended from hitting or leaving its end effect again if another update
    // still reaches it.
    if (ended_) return;
    // Tested before isMove, so a pause also removes a shot that was not yet sent off; no damage is
    // dealt.
    if (PlayerCombat::Required().isCombatPause) {
        End();
        return;
    }
    if (!isMove) return;
    // Progress, not distance: at a speed of 2 any flight takes half a second. The last step may
    // pass 1, so it is capped below, as the unclamped lerp would overshoot.
    t += engine::Time::deltaTime() * BulletSpeed;
    transform().SetLocalPosition(engine::Vector3::LerpUnclamped(pos_Start, pos_End, std::min(t, 1.0f)));
    // Remembered for the rest of the flight, because the slot may be set up with a new enemy and
    // full hit points before the shot lands.
    if (target->HP == 0) isEnemyDead = true;
    if (t >= 1) {
        Hit();
        End();
    }
}

void PetBullet::Hit() {
    // A boss that left the fight by time-out takes nothing from shots still flying at it.
    if (isEnemyDead || target->isWithdrawn) return;
    const engine::RectTransform* parent = transform().parent();
    ShowDmgText::Required().show(UnitMath::ULongToText(deal),
                                 parent ? parent->TransformPoint(pos_End) : pos_End, isCritical);
    target->CalHP(platform::BigIntFromUInt64(deal));
}

void PetBullet::End() {
    ended_ = true;
    isMove = false;
    // Reads the projectile's position, so it comes before the removal.
    LeaveEffect(ps_End, transform().localPosition());
    scene()->Destroy(gameObject());
}

void PetBullet::LeaveEffect(const std::string& effect, engine::Vector3 localPosition) const {
    // Effects are siblings of the projectile, under the shots' group, so they outlive it.
    engine::GameObject* object = scene()->CreateObject(effect, gameObject()->parent());
    object->transform().SetLocalPosition(localPosition);
    object->AddComponent<engine::ParticleSystem>();  // plays as it wakes
    scene()->Destroy(object, PlayerBullet::kEffectSeconds);
}
