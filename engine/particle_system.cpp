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
    SetWantsUpdate(true);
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
    if (count <= 0) return;
    SetWantsUpdate(true);
    count_ += count;
    if (newest_.count > 0 && newest_.left == startLifetime) {
        newest_.count += count;
        return;
    }
    if (newest_.count > 0) older_.push_back(newest_);
    newest_ = {startLifetime, count};
}

void ParticleSystem::Clear() {
    newest_ = {};
    older_.clear();
    count_ = 0;
}

bool ParticleSystem::Age(Run& run, float dt) {
    run.left -= dt;
    return run.left <= 0;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    if (newest_.count > 0 && Age(newest_, dt)) {
        count_ -= newest_.count;
        newest_ = {};
    }
    size_t kept = 0;
    for (Run& run : older_) {
        if (Age(run, dt)) {
            count_ -= run.count;
        } else {
            older_[kept++] = run;
        }
    }
    older_.resize(kept);
    if (emitting_) EmitOverTime(dt);
    // Nothing alive and nothing to emit: no Update until it is played or emits again.
    if (!isPlaying()) SetWantsUpdate(false);
}

void ParticleSystem::EmitOverTime(float dt) {
    time_ += dt;
    // Without a rate, and with less than a particle owed, there is nothing to emit.
    if (emissionRate > 0 || emissionDebt_ >= 1) {
        emissionDebt_ += std::max(0.0f, emissionRate) * dt;
        float whole = std::min(std::floor(emissionDebt_), kMaxEmittedPerFrame);
        Emit(static_cast<int>(whole));
        emissionDebt_ = std::min(emissionDebt_ - whole, 1.0f);
    }
    if (time_ < duration) return;
    if (loop) {
        time_ = duration > 0 ? std::fmod(time_, duration) : 0;
        Emit(burstCount);
    } else {
        emitting_ = false;
    }
}

}  // namespace engine
