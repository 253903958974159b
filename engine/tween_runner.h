#pragma once
// The scene's running tweens: each applies eased progress 0..1 over a duration to a target object and
// ends with an optional completion action. A tween ends with its target object.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"

namespace engine {

class GameObject;
class TweenRunner;

// Names one tween; its setters chain (`Tweens::Scale(...).SetEase(Ease::OutBack).OnComplete(f)`) and do
// nothing once the tween has ended.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenRunner* runner, uint64_t id) : runner_(runner), id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& OnComplete(std::function<void()> action);
    // Runs on unscaled time (goes on while timeScale is 0).
    TweenHandle& SetUnscaled(bool unscaled = true);
    // Ends the tween; with complete it first jumps to the end and runs the completion action.
    void Kill(bool complete = false);
    bool IsActive() const;

  private:
    TweenRunner* runner_ = nullptr;
    uint64_t id_ = 0;
};

class TweenRunner {
  public:
    // What a tween does with eased progress 0..1.
    using Apply = std::function<void(float)>;
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Starts a tween; the first step counts from the next frame (Seconds rules).
    TweenHandle Add(GameObject* target, float duration, Apply apply);
    void KillTarget(const GameObject* target);
    void KillAll();
    // The tween phase: advances every tween by this frame's step.
    void Advance();
    size_t size() const { return tweens_.size(); }

  private:
    friend class TweenHandle;

    struct Tween {
        uint64_t id = 0;
        GameObject* target = nullptr;
        double duration = 0;
        double elapsed = 0;
        int64_t startFrame = 0;
        Ease ease = kDefaultEase;
        bool unscaled = false;
        bool ended = false;
        Apply apply;
        std::function<void()> onComplete;
    };

    Tween* Find(uint64_t id) const;
    void Finish(Tween& tween);
    // Marks the tween ended; its target no longer counts it.
    static void End(Tween& tween);

    std::vector<std::unique_ptr<Tween>> tweens_;
    uint64_t nextId_ = 1;
    bool advancing_ = false;
};

}  // namespace engine
