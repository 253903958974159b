/*
 * Flies one pooled shot from launch to impact. Bullet_Init must run before each flight, as it
 * resets the progress and the flags left by the last one. Update then drives Fly until t reaches
 * 1, Hit deals the damage, and Explode leaves the effect and hands the object back to the pool.
 */
#include "combat/player_bullet.h"

#include <algorithm>

#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/effects/berserker_rage.h"
#include "combat/effects/show_dmg_text.h"
#include "combat/enemy_receiver.h"
#include "combat/game_util_combat.h"
#include "combat/object_pool.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "state/bezier.h"
#include "state/unit_math.h"

std::string_view PlayerBullet::OrdinaryEffectFor(SoundTarget hitSound) {
    switch (hitSound) {
        case SoundTarget::HitSoundSteal:
            return "ps_Normal_Steal";
        case SoundTarget::HitSoundSharp01:
        case SoundTarget::HitSoundSharp02:
            return "ps_Normal_Sharp";
        case SoundTarget::HitSoundStone:
            return "ps_Normal_Stone";
        case SoundTarget::HitSoundGuitar:
            return "ps_Normal_Guitar";
        default:
            return "ps_Normal";
    }
}

void PlayerBullet::Bullet_Init(BulletType kind, std::string_view sprite, EnemyReceiver* enemy,
                               const mpz_class& damage, bool critical,
                               const std::array<engine::Vector3, 4>& path, float size, float speed,
                               SoundTarget hitSound) {
    type = kind;
    transform().SetLocalScale({size, size, size});
    myrender->sprite = sprite;
    target = enemy;
    deal = damage;
    isCritical = critical;
    _SoundTarget = hitSound;
    pos_Start = path[0];
    pos_Via1 = path[1];
    pos_Via2 = path[2];
    // Strayed once per flight, so the path, the damage number and the ordinary effect all share
    // the same end point.
    pos_End = GameUtil::JitterPosition(path[3],
                                       enemy->combatType == CombatType::Normal ? kNormalJitter : kBossJitter);
    BulletSpeed = speed;
    ps_Normal = OrdinaryEffectFor(hitSound);
    t = 0;
    isMove = true;
    // A shot thrown again starts like a new one.
    isEnemyDead = false;
    exploded_ = false;
    if (kind == BulletType::RageMeteo) {
        if (Trail) Trail->SetActive(false);
        transform().SetLocalRotation({});
    } else {
        if (Trail) Trail->SetActive(true);
        RandomSpin();
    }
}

void PlayerBullet::RandomSpin() {
    transform().SetLocalEulerAngles({0, 0, engine::Random::Range(0.0f, kFullTurnDegrees)});
}

void PlayerBullet::Update() {
    // A landed shot stays inert until Bullet_Init arms it again, so it cannot go back to the pool
    // twice.
    if (exploded_) return;
    if (CombatState::Current().isCombatPause) {
        // Goes past Hit, so a shot caught by a pause leaves its effect but deals nothing.
        Explode();
        return;
    }
    if (isMove) Fly(engine::Time::deltaTime());
}

void PlayerBullet::Fly(float step) {
    // t runs from 0 to 1 over the whole path whatever its length: at speed 2 a shot lands after
    // about half a second.
    t += step * BulletSpeed;
    if (type == BulletType::normal) {
        transform().SetLocalPosition(Bezier::CubicPoint({pos_Start, pos_Via1, pos_Via2, pos_End}, t));
    } else {
        // The last step can carry t past 1; the clamp ends the straight flight exactly at pos_End.
        transform().SetLocalPosition(
            engine::Vector3::LerpUnclamped(pos_Start, pos_End, std::clamp(t, 0.0f, 1.0f)));
    }
    // Latched, so a target seen at 0 HP in flight takes no damage even if it has HP again by the
    // landing. Checked before Hit so that a death in the landing frame counts too.
    if (target->HP == 0) isEnemyDead = true;
    if (t >= 1) Hit();
}

void PlayerBullet::Hit() {
    if (!isEnemyDead && !target->isWithdrawn) {
        const engine::RectTransform* parent = transform().parent();
        // pos_End is in the parent's space, while the damage text is given a world position.
        const engine::Vector3 world = parent ? parent->TransformPoint(pos_End) : pos_End;
        ShowDmgText::Required().show(UnitMath::BigToText(deal), world, isCritical);
        target->CalHP(deal);
    }
    Explode();
}

void PlayerBullet::Explode() {
    exploded_ = true;
    isMove = false;
    // The mode at the moment of impact decides, not the shot's type; a rage impact plays no hit
    // sound.
    if (BerserkerRage::RageModeOn()) {
        LeaveEffect(ps_RageMeteo, transform().localPosition());
    } else {
        LeaveEffect(isCritical ? ps_Critical : ps_Normal, isCritical ? transform().localPosition() : pos_End);
        CombatServices::PlaySound(_SoundTarget);
    }
    // Comes last, because once returned the object may be taken for another shot.
    Pool()->Return(gameObject());
}

ObjectPool* PlayerBullet::Pool() {
    engine::GameObject* parent = gameObject()->parent();
    // The pool is looked up again only when the shot has moved to another parent.
    if (poolParent_ != parent) {
        pool_ = ObjectPool::Of(parent);
        poolParent_ = parent;
    }
    return pool_;
}

void PlayerBullet::LeaveEffect(const std::string& effect, engine::Vector3 localPosition) {
    ObjectPool* pool = Pool();
    // Impact effects draw nothing, so one taken again stays where it was among the shots.
    engine::GameObject* object = pool->Take(effect, ObjectPool::Place::AsItWas);
    if (object != nullptr) {
        // It played before: none of its old particles stay.
        auto* particles = object->GetComponent<engine::ParticleSystem>();
        particles->Clear();
        particles->Play();
    } else {
        object = scene()->CreateObject(effect, gameObject()->parent());
        object->AddComponent<engine::ParticleSystem>();  // plays as it wakes
    }
    object->transform().SetLocalPosition(localPosition);
    // Returned with a delay, so the effect plays on for kEffectSeconds after the shot itself is
    // back in the pool.
    pool->Return(object, kEffectSeconds);
}
