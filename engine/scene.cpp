#include "engine/scene.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/tap_dispatcher.h"

namespace engine {
namespace {

// Same tolerance as timed sequence waits.
constexpr double kTimedDestroyTolerance = 1e-6;

void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (GameObject* child : object->children()) CollectSubtree(child, out);
}

}  // namespace

Scene::Scene() {
    Time::Reset();
    Input::Reset();
    if (!current_) current_ = this;
}

Scene::~Scene() {
    DestroyAll();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent && parent->scene() != this) {
        Log::Error("CreateObject: the parent of \"" + name + "\" is in another scene; made a root instead");
        parent = nullptr;
    }
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    raw->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(raw);
    raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    return raw;
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (std::isfinite(delaySeconds) && delaySeconds > 0) {
        timedDestroys_.push_back({object, delaySeconds, 0.0, Time::frameCount()});
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) o->destroyRequested_ = true;
    destroyQueue_.push_back(object);
}

void Scene::Frame(float deltaSeconds) {
    if (inFrame_) {
        Log::Error("Scene::Frame called from inside a frame; ignored");
        return;
    }
    MakeCurrent();
    inFrame_ = true;
    Time::Advance(deltaSeconds);
    // Components made from here on (pollers, taps, updates) start and update on the next frame.
    const size_t startCount = pendingStart_.size();
    const size_t updateCount = updaters_.size();
    const size_t lateUpdateCount = lateUpdaters_.size();

    for (size_t i = 0; i < framePollers_.size(); ++i) {
        if (framePollers_[i].poll) framePollers_[i].poll();
    }
    std::erase_if(framePollers_, [](const FramePoller& p) { return !p.poll; });

    Input::BeginFrame();
    TapDispatcher::Dispatch(*this);

    RunStarts(startCount);
    RunUpdates(updaters_, updateCount, false);
    sequences_.ResumeAll();
    tweens_.Advance();
    RunUpdates(lateUpdaters_, lateUpdateCount, true);
    RunDestroys();
    inFrame_ = false;
}

int Scene::AddFramePoller(std::function<void()> poll) {
    int id = nextPollerId_++;
    framePollers_.push_back({id, std::move(poll)});
    return id;
}

void Scene::RemoveFramePoller(int id) {
    // Cleared rather than erased: a poller may remove itself while the pollers run.
    for (FramePoller& p : framePollers_) {
        if (p.id == id) p.poll = nullptr;
    }
}

void Scene::RegisterComponent(Component* component) {
    components_.push_back(component);
    updaters_.push_back(component);
    lateUpdaters_.push_back(component);
    pendingStart_.push_back(component);
    NoteActivityChange();
}

void Scene::RunStarts(size_t count) {
    // Components waiting on hidden objects wait until something becomes active or enabled.
    if (startScanRevision_ == activityRevision_) return;
    // Components added this frame (beyond count) are looked at next frame whatever happens.
    startScanRevision_ = count >= pendingStart_.size() ? activityRevision_ : ~uint64_t{0};
    count = std::min(count, pendingStart_.size());
    for (size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        pendingStart_[i] = nullptr;
        c->started_ = true;
        c->Start();
    }
    std::erase(pendingStart_, nullptr);
}

void Scene::RunUpdates(std::vector<Component*>& list, size_t count, bool late) {
    bool dropped = false;
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        if (late) {
            c->LateUpdate();
            dropped = dropped || !c->wantsLateUpdate_;
        } else {
            c->Update();
            dropped = dropped || !c->wantsUpdate_;
        }
    }
    // Components whose hook is the empty one leave the list for good.
    if (dropped) {
        std::erase_if(list, [late](const Component* c) { return !(late ? c->wantsLateUpdate_ : c->wantsUpdate_); });
    }
}

void Scene::RunDestroys() {
    for (TimedDestroy& t : timedDestroys_) {
        if (t.startFrame == Time::frameCount() || !t.object) continue;
        t.elapsed += Time::deltaTime();
        if (t.elapsed + kTimedDestroyTolerance >= t.seconds) {
            Destroy(t.object);
            t.object = nullptr;
        }
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object; });
    // OnDestroy may ask for more destroys; they happen in this same pass.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        DestroyNow(batch);
    }
}

void Scene::DestroyNow(const std::vector<GameObject*>& objects) {
    // Each object once, parents before children, even when both were asked for.
    auto gather = [&objects](std::vector<GameObject*>& out) {
        std::unordered_set<const GameObject*> seen;
        for (GameObject* object : objects) {
            std::vector<GameObject*> subtree;
            CollectSubtree(object, subtree);
            for (GameObject* o : subtree) {
                if (seen.insert(o).second) out.push_back(o);
            }
        }
    };
    std::vector<GameObject*> subtree;
    gather(subtree);
    for (GameObject* o : subtree) {
        bool wasActive = o->activeInHierarchy_;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->awoken_) continue;
            if (wasActive && c->enabled_) c->OnDisable();
            c->OnDestroy();
        }
    }
    // The hooks may have added children or components; gather again before freeing.
    subtree.clear();
    gather(subtree);
    for (GameObject* o : subtree) {
        o->freeing_ = true;
        for (const auto& c : o->components_) sequences_.StopAll(c.get());
        tweens_.KillTarget(o);
    }
    // One flag read per entry rather than a set look-up: these lists hold every component.
    auto onDoomed = [](const Component* c) { return c->gameObject_->freeing_; };
    std::erase_if(components_, onDoomed);
    std::erase_if(updaters_, onDoomed);
    std::erase_if(lateUpdaters_, onDoomed);
    std::erase_if(pendingStart_, [&](const Component* c) { return c && onDoomed(c); });
    std::erase_if(destroyQueue_, [](const GameObject* o) { return o->freeing_; });
    for (TimedDestroy& t : timedDestroys_) {
        if (t.object && t.object->freeing_) t.object = nullptr;
    }
    for (GameObject* object : objects) object->DetachFromParent();
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->freeing_; });
}

void Scene::DestroyAll() {
    sequences_.StopEverything();
    tweens_.KillAll();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->awoken_) continue;
        if (c->enabled_ && c->gameObject_->activeInHierarchy_) c->OnDisable();
        c->OnDestroy();
    }
    // OnDestroy may have started sequences or tweens that refer to what is freed next.
    sequences_.StopEverything();
    tweens_.KillAll();
    if (current_ == this) current_ = nullptr;
    components_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    pendingStart_.clear();
    roots_.clear();
    objects_.clear();
}

}  // namespace engine
