#pragma once
// A full-screen or UI dissolve: the effect factor runs from 0 (fully shown) to 1 (dissolved) over the
// duration when played, or from 1 to 0 when reversed.

#include "engine/component.h"

namespace engine {

class DissolveEffect : public Component {
  public:
    static constexpr float kDefaultDuration = 1;

    float effectFactor = 0;
    bool reverse = false;
    float duration = kDefaultDuration;

    // Starts from the beginning (factor 0, or 1 when reversed).
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

  protected:
    void Update() override;

  private:
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace engine
