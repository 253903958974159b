#pragma once
// A particle effect kept as counts and lifetimes (nothing is simulated): Play emits a burst and, while the
// effect runs, a steady rate; each particle dies after its lifetime. Plays when enabled if playOnAwake.

#include <vector>

#include "engine/block_pool.h"
#include "engine/component.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    int burstCount = 1;       // particles emitted when Play starts a cycle
    float emissionRate = 0;   // particles per second while playing
    float startLifetime = 1;  // seconds each particle lives
    float duration = 1;       // seconds of one cycle
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    // Stops emitting; the living particles run out unless cleared.
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear();
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || count_ > 0; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return count_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    // Particles with the same seconds left live and die together: one run of them.
    struct Run {
        float left = 0;
        int count = 0;  // 0: no run
    };

    // Takes the frame's step off the run; true when its particles die.
    static bool Age(Run& run, float dt);
    // The rate's particles of the step, and the cycle's end.
    void EmitOverTime(float dt);

    // The newest run is kept here, so an effect of one burst touches no other memory.
    Run newest_;
    std::vector<Run, BlockPool::Allocator<Run>> older_;
    int count_ = 0;
    bool emitting_ = false;
    float time_ = 0;
    float emissionDebt_ = 0;
};

}  // namespace engine
