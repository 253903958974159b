#pragma once
// GameUtil's combat helpers: the gold drop of a kill or dungeon clear, the target check shared by the
// heroine's and the pets' shots, and the point jitter of shot ends.

#include <cstdint>

#include "engine/math.h"
#include "engine/sprite_renderer.h"
#include "state/unit_math.h"

struct Dungeon;
struct PlayerSaveData;
class EnemyReceiver;

namespace GameUtil {

// Where boss and dungeon gold starts its flight, in the field's space.
inline constexpr engine::Vector3 kBossGoldPoint{10, -2.5f, 0};

// The worth of one gold pickup of a drop of `count` pickups: 64-bit arithmetic, rounded to the nearest
// integer (halves to even), never below 0 and saturated at the top of the range.
uint64_t GoldDropWorth(CombatType kind, int32_t count, const PlayerSaveData& data, const Dungeon* dungeon);

// Spawns the pickups of one drop: monsters' from random points of their picture's world bounds, bosses'
// and dungeons' from the boss point.
void DropGold(CombatType kind, const engine::SpriteRenderer::Bounds& bounds, const Dungeon* dungeon);
// The same from one point of the field.
void DropGold(CombatType kind, engine::Vector3 point, const Dungeon* dungeon);

// False while the enemy plays its intro, a stage sequence runs, combat is paused or the first-login
// screen shows.
bool CanTargetEnemy(const EnemyReceiver& enemy);

// The point moved by uniform values in [-r, r], drawn for x, y and z in this order.
engine::Vector3 JitterPosition(engine::Vector3 point, float r);

}  // namespace GameUtil
