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

engine::GameObject* ObjectPool::Take(std::string_view name) {
    for (auto& [kind, objects] : hidden_) {
        if (kind != name || objects.empty()) continue;
        engine::GameObject* object = objects.back();
        objects.pop_back();
        object->SetAsLastSibling();
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

void ObjectPool::Return(engine::GameObject* child, float seconds) {
    if (seconds > 0) {
        timed_.push_back({child, seconds, 0.0, engine::Time::frameCount()});
    } else {
        Hide(child);
    }
}

void ObjectPool::Update() {
    for (Timed& t : timed_) {
        if (t.startFrame == engine::Time::frameCount()) continue;
        t.elapsed += engine::Time::deltaTime();
        if (t.elapsed + kTimedTolerance >= t.seconds) {
            Hide(t.object);
            t.object = nullptr;
        }
    }
    std::erase_if(timed_, [](const Timed& t) { return t.object == nullptr; });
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
