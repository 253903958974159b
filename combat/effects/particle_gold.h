#pragma once
// The scene's one spawner of reward pickups: gold, diamonds and souls fly from where they were won to
// their HUD counter, credited on arrival. Points are in the field's space; bounds are world bounds.

#include <array>
#include <cstdint>
#include <vector>

#include "combat/effects/particle_gold_child.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/singleton.h"
#include "engine/sprite_renderer.h"
#include "state/table_enums.h"

struct ParticleGold_Bezier {
    std::vector<engine::GameObject*> point;
};

class ParticleGold : public engine::Component, public engine::Singleton<ParticleGold> {
  public:
    static constexpr const char* kGoldSprite = "Img_Gold(High)";
    static constexpr const char* kDiaSprite = "Img_Dia(High)";
    static constexpr const char* kSoulSprite = "Img_Soul(High)";

    // Entry 0 holds the candidates of the first control point, entry 1 those of the second; the scene
    // gives each at least one.
    std::vector<ParticleGold_Bezier> BezierPoint;
    engine::GameObject* LastPoint_Gold = nullptr;
    engine::GameObject* LastPoint_Dia = nullptr;
    engine::GameObject* LastPoint_Soul = nullptr;
    // Drawn size of a pickup, in the field's units.
    engine::Vector2 pickupSize{1, 1};

    void DropTheGold(uint64_t amount, engine::Vector3 point);
    // Starts at a uniform point of the bounds' x and y range, z 0.
    void DropTheGold(uint64_t amount, const engine::SpriteRenderer::Bounds& bounds);
    void DropTheDiaSoul(int32_t amount, engine::Vector3 point, PriceType kind);

    std::array<engine::Vector3, 4> MakeFlightPath(engine::Vector3 start, PriceType kind) const;

  private:
    ParticleGold_child* Spawn(engine::Vector3 start, const char* sprite);

    // Where arrived pickups wait; made on the first drop.
    ObjectPool* pool_ = nullptr;
    engine::Vector3 LocalPosition(const engine::GameObject* point) const;
};
