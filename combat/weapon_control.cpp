/*
 * Turns a request to shoot into a flying bullet. Fire checks the target, lets rage override the
 * requested kind, builds a four-point path in the space of the shots' group, and picks look and
 * damage before it takes a bullet from the pool or creates one. A refusal therefore never uses up
 * a bullet. Random draws decide the path, the thrown item, the critical hit and some of the
 * starting points.
 */
#include "combat/weapon_control.h"

#include <array>
#include <cassert>

#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/effects/berserker_rage.h"
#include "combat/enemy_receiver.h"
#include "combat/game_util_combat.h"
#include "combat/object_pool.h"
#include "combat/player_bullet.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "platform/bignum.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/stat_calc.h"

namespace {

// The sprite is only a view, so the text behind it must live until Bullet_Init has been called.
struct ShotLook {
    std::string_view sprite;
    float size = 1;
    SoundTarget sound = SoundTarget::MenuButton;
    float speed = 1;
    engine::Vector3 start;
};

// A random owned throwable row, or nullptr when she owns none.
const Equip* PickThrownItem(const PlayerData& player) {
    // The list holds positions in the equipment table, not rows, so the drawn position is checked
    // against the table before use.
    const std::vector<int32_t>& owned = player.EnableEquipList;
    const ItemTable& items = ItemTable::Required();
    if (owned.empty()) return nullptr;
    const int32_t position =
        owned[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(owned.size())))];
    if (position < 0 || static_cast<size_t>(position) >= items.equip_list.size()) {
        engine::Log::Error("WeaponControl: throwable row " + std::to_string(position) +
                           " is not in the table");
        return nullptr;
    }
    return items.equip_list[static_cast<size_t>(position)].get();
}

}  // namespace

// Without a group it falls back to a default matrix, in line with TakeShot, which passes the same
// group as the bullet's parent.
engine::Matrix4x4 WeaponControl::ShotSpace() const {
    const engine::GameObject* group = CombatState::Current().Attack_Particle_Group;
    return group ? group->transform().worldToLocalMatrix() : engine::Matrix4x4{};
}

engine::Vector3 WeaponControl::PickPoint(const std::vector<engine::GameObject*>& points,
                                         const engine::Matrix4x4& shotSpace) const {
    assert(!points.empty());
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())));
    return shotSpace.MultiplyPoint(points[index]->transform().position());
}

mpz_class WeaponControl::ShotDamage(const PlayerSaveData& data, bool isRage, bool& critical) {
    mpz_class damage;
    ShotDamage(data, isRage, critical, damage);
    return damage;
}

void WeaponControl::ShotDamage(const PlayerSaveData& data, bool isRage, bool& critical, mpz_class& damage) {
    // A chance of 30 is critical when the draw is 0.3 or less.
    critical = StatCalc::CritChance(data) >= engine::Random::value() * kPercent;
    // The stored critical value decides the route even for a shot that is not critical. On the
    // stored route isRage has no effect; only the big-number formulas use it.
    if (data.dmg_ATK_Critical <= kBigDamageThreshold) {
        platform::AssignUInt64(damage, critical ? data.dmg_ATK_Critical : data.dmg_ATK_last);
    } else {
        damage = critical ? UnitMath::CriticalDamage(data, isRage) : UnitMath::AttackDamage(data, isRage);
    }
}

bool WeaponControl::Fire(BulletType kind, EnemyReceiver* enemy) {
    if (enemy == nullptr || !GameUtil::CanTargetEnemy(*enemy)) return false;
    const PlayerData& player = PlayerData::Required();
    const bool rage = BerserkerRage::RageModeOn();
    // Rage replaces whatever kind was asked for. A rage meteor needs no throwable, so she can fire
    // in rage while owning none.
    if (rage) kind = BulletType::RageMeteo;

    const engine::Matrix4x4 shotSpace = ShotSpace();
    std::array<engine::Vector3, 4> path;
    path[1] = PickPoint(Point_Blue, shotSpace);
    path[2] = PickPoint(Point_Green, shotSpace);
    // The picture's pivot is its centre: the middle of its bounds.
    const engine::Vector3 head = enemy->sr_my->transform().position();
    // The head point is moved onto the picture's centre in world space; the path's last point is
    // the same place in the shots' space.
    enemy->myHeadPoint->transform().SetPosition(head);
    path[3] = shotSpace.MultiplyPoint(head);

    ShotLook look;
    if (kind == BulletType::RageMeteo) {
        look = {Sprite_RageMode_Meteo,
                kRageMeteoSize,
                SoundTarget::RageModeMeteo,
                BulletSpeed_RageMeteo,
                {engine::Random::Range(kRageStartMinX, kRageStartMaxX), kRageStartY, 0}};
    } else {
        const Equip* row = PickThrownItem(player);
        if (row == nullptr) return false;
        look = {CombatServices::SpriteNameView(row->Thumnail_index), row->PlaySize, row->SoundTarget,
                BulletSpeed_Normal, shotSpace.MultiplyPoint(transform().position())};
        // A thrown meteor keeps the item's picture, size and sound, and replaces only start and
        // speed.
        if (kind == BulletType::meteo) {
            const float x = engine::Random::Range(kMeteoStartMinX, kMeteoStartMaxX);
            const float y = engine::Random::Range(kMeteoStartMinY, kMeteoStartMaxY);
            look.start = {x, y, 0};
            look.speed = BulletSpeed_Meteo;
        }
    }

    bool critical = false;
    ShotDamage(player.saveData(), rage, critical, damage_);
    // Only normal shots are raised by a random height. The path's first point is copied after
    // this, so it matches the bullet's starting position.
    if (kind == BulletType::normal) look.start.y += engine::Random::Range(0.0f, InstantatePosRandomValue);
    path[0] = look.start;

    PlayerBullet* bullet = TakeShot(CombatState::Current().Attack_Particle_Group);
    bullet->transform().SetLocalPosition(look.start);
    bullet->myrender->size = shotSpriteSize;
    bullet->Bullet_Init(kind, look.sprite, enemy, damage_, critical, path, look.size, look.speed, look.sound);
    return true;
}

PlayerBullet* WeaponControl::TakeShot(engine::GameObject* parent) {
    // The pool is looked up again only when the parent changes, so a landed shot is reused only
    // under the group it belongs to.
    if (shotPoolParent_ != parent) {
        shotPool_ = ObjectPool::Of(parent);
        shotPoolParent_ = parent;
    }
    if (engine::GameObject* landed = shotPool_->Take(PlayerBullet::kObjectName)) {
        // A reused bullet already carries its renderer; Fire sets its position, size and flight
        // data anew.
        return landed->GetComponent<PlayerBullet>();
    }
    engine::GameObject* object = scene()->CreateObject(PlayerBullet::kObjectName, parent);
    // The shot first, so the lookup of a landed one finds it at once.
    auto* bullet = object->AddComponent<PlayerBullet>();
    bullet->myrender = object->AddComponent<engine::SpriteRenderer>();
    return bullet;
}

bool WeaponControl::Fire_TargetWB(BulletType) const {
    return false;
}
