/*
 * Launches reward pickups along random curves to their currency's counter. Both kinds of drop
 * build a path with MakeFlightPath, get a pickup from Spawn and start it with Drop; the pickup
 * then flies, credits and returns to the pool by itself. Paths and start points are in this
 * object's local space, because the pickups are its children.
 */
#include "combat/effects/particle_gold.h"

#include <cassert>

#include "combat/combat_services.h"
#include "combat/object_pool.h"
#include "engine/random.h"
#include "engine/scene.h"

// Takes an arrived pickup from the pool or makes a new one. A reused pickup keeps its renderer and
// pool pointer, so only the position, sprite and size are set again; its flight time was zeroed on
// arrival.
ParticleGold_child* ParticleGold::Spawn(engine::Vector3 start, const char* sprite) {
    ParticleGold_child* child = nullptr;
    if (pool_ == nullptr) pool_ = ObjectPool::Of(gameObject());
    if (engine::GameObject* arrived = pool_->Take(ParticleGold_child::kObjectName)) {
        child = arrived->GetComponent<ParticleGold_child>();
    } else {
        engine::GameObject* pickup = scene()->CreateObject(ParticleGold_child::kObjectName, gameObject());
        auto* render = pickup->AddComponent<engine::SpriteRenderer>();
        child = pickup->AddComponent<ParticleGold_child>();
        child->render = render;
        child->pool = pool_;
    }
    child->transform().SetLocalPosition(start);
    child->render->sprite = CombatServices::SpriteNameView(sprite);
    child->render->size = pickupSize;
    return child;
}

void ParticleGold::DropTheGold(uint64_t amount, engine::Vector3 point) {
    Spawn(point, kGoldSprite)->Drop(MakeFlightPath(point, PriceType::Gold), amount);
}

// With centre (100, 50) and extents (20, 10) the start falls in x 80 to 120 and y 40 to 60. That
// is a world point, so it is converted to local space before the other overload takes it.
void ParticleGold::DropTheGold(uint64_t amount, const engine::SpriteRenderer::Bounds& bounds) {
    const engine::Vector3 lo = bounds.center - bounds.extents;
    const engine::Vector3 hi = bounds.center + bounds.extents;
    const float x = engine::Random::Range(lo.x, hi.x);
    const float y = engine::Random::Range(lo.y, hi.y);
    const engine::Vector3 world{x, y, 0};
    DropTheGold(amount, transform().InverseTransformPoint(world));
}

// The kind must be Dia or Soul: the amount goes to getAmount_int, which Credit reads for these two
// only.
void ParticleGold::DropTheDiaSoul(int32_t amount, engine::Vector3 point, PriceType kind) {
    const char* sprite = kind == PriceType::Dia ? kDiaSprite : kSoulSprite;
    Spawn(point, sprite)->Drop(MakeFlightPath(point, kind), amount, kind);
}

std::array<engine::Vector3, 4> ParticleGold::MakeFlightPath(engine::Vector3 start, PriceType kind) const {
    assert(BezierPoint.size() >= 2 && !BezierPoint[0].point.empty() && !BezierPoint[1].point.empty());
    const auto& first = BezierPoint[0].point;
    const auto& second = BezierPoint[1].point;
    // Each control point is drawn separately, so 2 first and 3 second candidates give 6 possible
    // curves. The index relies on the integer Range leaving out its upper end.
    const engine::GameObject* p1 =
        first[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(first.size())))];
    const engine::GameObject* p2 =
        second[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(second.size())))];
    const engine::GameObject* last = kind == PriceType::Soul  ? LastPoint_Soul
                                     : kind == PriceType::Dia ? LastPoint_Dia
                                                              : LastPoint_Gold;
    return {start, LocalPosition(p1), LocalPosition(p2), LocalPosition(last)};
}

// The curve markers and counters may hang under other parents, so their world position is the
// common ground for the conversion.
engine::Vector3 ParticleGold::LocalPosition(const engine::GameObject* point) const {
    return transform().InverseTransformPoint(point->transform().position());
}
