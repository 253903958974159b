/*
 * Links a component to its object's scene, which is told of enabled, update and tap changes and
 * whose runner holds the sequences. Without an object, state changes are only stored, and sequence
 * calls start or stop nothing. transform() has no such check and needs an attached object.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine frame owns the action across the wait.
Sequence DelayedCall(std::function<void()> action, float delaySeconds) {
    co_await Seconds(delaySeconds);
    action();
}

}  // namespace

RectTransform& Component::transform() const {
    return gameObject_->transform();
}

Scene* Component::scene() const {
    return gameObject_ ? gameObject_->scene() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (gameObject_) gameObject_->scene()->NoteComponentState(this);
    // Before Awake or on an inactive object only the flag changes and the scene is told; no hook
    // runs.
    if (!awoken_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::SetWantsUpdate(bool wants) {
    if (wants == wantsUpdate_) return;
    wantsUpdate_ = wants;
    if (gameObject_) gameObject_->scene()->NoteComponentState(this);
}

void Component::TapStateChanged() {
    if (gameObject_) gameObject_->scene()->NoteComponentState(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!gameObject_) {
        Log::Error("StartSequence on a component that is not attached to an object");
        return {};
    }
    return scene()->sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    if (gameObject_) scene()->sequences().Stop(handle);
}

void Component::StopAllSequences() {
    if (gameObject_) scene()->sequences().StopAll(this);
}

bool Component::IsSequenceRunning(SequenceHandle handle) const {
    return gameObject_ && scene()->sequences().IsRunning(handle);
}

// Goes through StartSequence, so an unattached component logs the error and returns an empty
// handle.
SequenceHandle Component::Invoke(std::function<void()> action, float delaySeconds) {
    return StartSequence(DelayedCall(std::move(action), delaySeconds));
}

}  // namespace engine
