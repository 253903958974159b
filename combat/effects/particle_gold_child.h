#pragma once
// One reward pickup in flight: follows its curve to the counter of its currency and credits the
// amount when it arrives.

#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite_renderer.h"
#include "state/table_enums.h"

class ObjectPool;

class ParticleGold_child : public engine::Component {
  public:
    // The pickup's object name; arrived pickups wait under it in their parent's ObjectPool.
    static constexpr const char* kObjectName = "ParticleGold_child";
    // Seconds of flight after which the pickup has arrived.
    static constexpr float kFlightSeconds = 1;

    engine::SpriteRenderer* render = nullptr;
    float Movet = 0;
    // The four curve points in the parent's space.
    std::array<engine::Vector3, 4> new_point{};
    uint64_t getAmount = 0;
    int32_t getAmount_int = 0;
    PriceType type = PriceType::Gold;
    // Where the pickup waits once it arrived, set by its spawner.
    ObjectPool* pool = nullptr;

    // A gold pickup.
    void Drop(const std::array<engine::Vector3, 4>& path, uint64_t amount);
    // A diamond or soul pickup.
    void Drop(const std::array<engine::Vector3, 4>& path, int32_t amount, PriceType kind);

  protected:
    void Update() override;

  private:
    void Credit() const;
};
