/*
 * Steps the running tweens once per frame and lets handles reach them by id. Ending is a mark, not
 * a removal: End sets it and lowers the target's count once, and the entry leaves the list when
 * Advance finishes or KillAll clears it. Find skips marked entries, so a handle to an ended tween
 * does nothing.
 */
#include "engine/tween_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {
namespace {

// Same tolerance as timed sequence waits: decimal durations end on the frame they add up to.
constexpr double kEndTolerance = 1e-6;

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = runner_ ? runner_->Find(id_) : nullptr) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (auto* t = runner_ ? runner_->Find(id_) : nullptr) t->onComplete = std::move(action);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* t = runner_ ? runner_->Find(id_) : nullptr) t->unscaled = unscaled;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    auto* t = runner_ ? runner_->Find(id_) : nullptr;
    if (!t) return;
    if (complete) {
        runner_->Finish(*t);
    } else {
        TweenRunner::End(*t);
    }
}

bool TweenHandle::IsActive() const {
    return runner_ && runner_->Find(id_);
}

// Applies progress 0 at once, within this call. A zero, negative or non-finite duration becomes 0,
// which the first counted step finishes, so Advance never divides by it.
TweenHandle TweenRunner::Add(GameObject* target, float duration, Apply apply) {
    auto tween = std::make_unique<Tween>();
    tween->id = nextId_++;
    tween->target = target;
    tween->duration = std::isfinite(duration) && duration > 0 ? duration : 0.0;
    tween->startFrame = Time::frameCount();
    tween->apply = std::move(apply);
    if (target) ++target->tweens_;
    tween->apply(0);
    TweenHandle handle(this, tween->id);
    tweens_.push_back(std::move(tween));
    return handle;
}

void TweenRunner::KillTarget(const GameObject* target) {
    for (auto& t : tweens_) {
        if (t->target == target) End(*t);
    }
}

void TweenRunner::KillAll() {
    for (auto& t : tweens_) End(*t);
    // During Advance the entries are only marked, since its loop still indexes the list; it erases
    // them itself afterwards.
    if (!advancing_) tweens_.clear();
}

void TweenRunner::Advance() {
    // Completion actions may start tweens; those wait for the next frame.
    advancing_ = true;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference stays valid when an action adds tweens and the vector grows, because each
        // Tween has its own heap allocation.
        Tween& t = *tweens_[i];
        if (t.ended || t.startFrame == Time::frameCount()) continue;
        t.elapsed += t.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (t.elapsed + kEndTolerance >= t.duration) {
            Finish(t);
        } else {
            t.apply(Evaluate(t.ease, static_cast<float>(t.elapsed / t.duration)));
        }
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->ended; });
}

TweenRunner::Tween* TweenRunner::Find(uint64_t id) const {
    for (const auto& t : tweens_) {
        if (t->id == id && !t->ended) return t.get();
    }
    return nullptr;
}

void TweenRunner::End(Tween& tween) {
    if (tween.ended) return;
    tween.ended = true;
    if (tween.target) --tween.target->tweens_;
}

void TweenRunner::Finish(Tween& tween) {
    // Marked before the callbacks run, so a Kill from inside them finds nothing and cannot finish
    // the tween twice.
    End(tween);
    tween.apply(1);
    // Runs a copy, because the action may call KillAll and destroy this tween with its stored
    // function.
    if (tween.onComplete) std::function<void()>(tween.onComplete)();
}

}  // namespace engine
