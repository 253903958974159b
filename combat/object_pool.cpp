#include "combat/object_pool.h"

#include <algorithm>

#include "engine/time.h"

namespace {

// As the scene's timed destroys: absorbs float rounding of decimal durations, far below a frame.
constexpr double kTimedTolerance = 1e-6;

}  // namespace

ObjectPool* ObjectPool::Of(engine::GameObject* parent) {
    if (auto* pool = parent->GetComponent<ObjectPool>()) return pool;
    return parent->AddComponent<ObjectPool>();
}

engine::GameObject* ObjectPool::Take(std::string_view name, Place place) {
    for (auto& [kind, objects] : hidden_) {
        if (kind != name || objects.empty()) continue;
        engine::GameObject* object = objects.back();
        objects.pop_back();
        if (place == Place::OnTop) object->SetAsLastSibling();
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

void ObjectPool::Return(engine::GameObject* child, float seconds) {
    if (seconds <= 0) {
        Hide(child);
        return;
    }
    // The time counts from the next frame on: this frame's step is not counted when the clock has
    // yet to take it.
    const double from =
        clock_ + (clockFrame_ == engine::Time::frameCount() ? 0.0 : engine::Time::deltaTime());
    const Timed timed{child, from + seconds};
    // Returns mostly come in hiding order, so the place is found from the back.
    auto at = timed_.end();
    while (at != timed_.begin() + static_cast<std::ptrdiff_t>(timedFirst_) && (at - 1)->hideAt > timed.hideAt)
        --at;
    timed_.insert(at, timed);
}

void ObjectPool::Update() {
    clock_ += engine::Time::deltaTime();
    clockFrame_ = engine::Time::frameCount();
    while (timedFirst_ < timed_.size() && timed_[timedFirst_].hideAt <= clock_ + kTimedTolerance) {
        Hide(timed_[timedFirst_++].object);
    }
    // Drops the hidden front once it is most of the list, so the list does not grow.
    if (timedFirst_ * 2 > timed_.size()) {
        timed_.erase(timed_.begin(), timed_.begin() + static_cast<std::ptrdiff_t>(timedFirst_));
        timedFirst_ = 0;
    }
}

void ObjectPool::Hide(engine::GameObject* child) {
    child->SetActive(false);
    for (auto& [kind, objects] : hidden_) {
        if (kind == child->name()) {
            objects.push_back(child);
            return;
        }
    }
    hidden_.push_back({child->name(), {child}});
}
