#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

namespace engine {
namespace {

// Caps one frame's emission (and keeps the float-to-int conversion defined).
constexpr float kMaxEmittedPerFrame = 10000;

}  // namespace

void ParticleSystem::Play() {
    emitting_ = true;
    time_ = 0;
    emissionDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) lifetimes_.push_back(startLifetime);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    for (float& left : lifetimes_) left -= dt;
    std::erase_if(lifetimes_, [](float left) { return left <= 0; });
    if (!emitting_) return;

    time_ += dt;
    emissionDebt_ += std::max(0.0f, emissionRate) * dt;
    float whole = std::min(std::floor(emissionDebt_), kMaxEmittedPerFrame);
    Emit(static_cast<int>(whole));
    emissionDebt_ = std::min(emissionDebt_ - whole, 1.0f);
    if (time_ < duration) return;
    if (loop) {
        time_ = duration > 0 ? std::fmod(time_, duration) : 0;
        Emit(burstCount);
    } else {
        emitting_ = false;
    }
}

}  // namespace engine
