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
    Kind& kind = KindNamed(name);
    if (kind.hidden.empty()) {
        // The caller makes a new one: the room to keep it (hidden, or timed) is made now, in the frame
        // that makes objects, and not in a later one that only returns them.
        ++kind.made;
        ++made_;
        if (kind.hidden.capacity() < kind.made) kind.hidden.reserve(2 * kind.made);
        // Hidden entries stay in the timed list until they are most of it: up to twice the timed ones.
        if (timed_.capacity() < 2 * made_) timed_.reserve(4 * made_);
        return nullptr;
    }
    engine::GameObject* object = kind.hidden.back();
    kind.hidden.pop_back();
    if (place == Place::OnTop) object->SetAsLastSibling();
    object->SetActive(true);
    return object;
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
    KindNamed(child->name()).hidden.push_back(child);
}

ObjectPool::Kind& ObjectPool::KindNamed(std::string_view name) {
    for (Kind& kind : kinds_) {
        if (kind.name == name) return kind;
    }
    return kinds_.emplace_back(Kind{std::string(name), {}, 0});
}
