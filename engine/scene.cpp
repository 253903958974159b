/*
 * Owns the objects and drives them frame by frame: pollers, input and taps, starts, updates,
 * sequences, tweens, late updates, and destroys last. Components sit in lists by what they need,
 * and NoteComponentState keeps those lists in step with the components' flags. Destroy only queues
 * an object, or times it; the hooks run and the memory goes at the end of the frame, so pointers
 * stay valid while the updates run.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/tap_dispatcher.h"

namespace engine {
namespace {

// Same tolerance as timed sequence waits.
constexpr double kTimedDestroyTolerance = 1e-6;

// Puts the component in the list or takes it out.
void Place(FrameList& list, Component* component, bool belongs) {
    if (belongs) {
        list.Join(component);
    } else {
        list.Leave(component);
    }
}

}  // namespace

// The clock and the input are shared by all scenes, so a new scene resets them even when another
// one stays current.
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
    // slot_ is the object's index in objects_, which lets FreeObjects find its owner without a
    // search.
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(object));
    raw->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(raw);
    raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    return raw;
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    // Zero, negative, infinite and NaN delays all go to the queue at once. A timed object is
    // marked as requested only when its time has run out.
    if (std::isfinite(delaySeconds) && delaySeconds > 0) {
        timedDestroys_.push_back({object, delaySeconds, 0.0, Time::frameCount()});
        return;
    }
    MarkDestroyRequested(*object);
    destroyQueue_.push_back(object);
}

void Scene::MarkDestroyRequested(GameObject& object) {
    object.destroyRequested_ = true;
    for (GameObject* child : object.children_) MarkDestroyRequested(*child);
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
    const uint64_t before = nextOrder_;

    for (size_t i = 0; i < framePollers_.size(); ++i) {
        if (framePollers_[i].poll) framePollers_[i].poll();
    }
    // Entries that RemoveFramePoller emptied are dropped here, after the loop over them.
    std::erase_if(framePollers_, [](const FramePoller& p) { return !p.poll; });

    Input::BeginFrame();
    TapDispatcher::Dispatch(*this);

    RunStarts(before);
    RunUpdates(before);
    sequences_.ResumeAll();
    tweens_.Advance();
    RunLateUpdates(before);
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
    // Orders only rise, so comparing one with the number a frame took at its start tells whether
    // the component is newer than that frame.
    component->order_ = nextOrder_++;
    components_.Join(component);
    NoteComponentState(component);
}

// Works out every list membership afresh from the flags, so it can be called after any change of
// enabled, active or freeing state, and repeating it changes nothing more.
void Scene::NoteComponentState(Component* c) {
    const GameObject& object = *c->gameObject_;
    const bool live = c->enabled_ && object.activeInHierarchy_ && !object.freeing_;
    Place(starts_, c, live && !c->started_);
    Place(updaters_, c, live && c->wantsUpdate_);
    Place(lateUpdaters_, c, live && c->wantsLateUpdate_);
    // Unlike the other lists, this one keeps disabled and inactive components; they leave only
    // when freed.
    if (object.freeing_) components_.Leave(c);
    if (live && c->CatchesTaps()) {
        tapTargets_.Join(c);
    } else {
        tapTargets_.Leave(c);
    }
}

void Scene::RunStarts(uint64_t before) {
    starts_.Visit(before, [this](Component* c) {
        // Marked and taken off the list before the hook runs, so a Start that switches its own
        // component off and on is not queued for a second Start.
        c->started_ = true;
        starts_.Leave(c);
        c->Start();
    });
}

void Scene::RunUpdates(uint64_t before) {
    updaters_.Visit(before, [this](Component* c) {
        // A component enabled after this frame's starts is already in the list but must wait for
        // its Start.
        if (!c->started_) return;
        c->Update();
        // A component whose hook is the empty one leaves the list for good.
        if (!c->wantsUpdate_) updaters_.Leave(c);
    });
}

void Scene::RunLateUpdates(uint64_t before) {
    lateUpdaters_.Visit(before, [this](Component* c) {
        if (!c->started_) return;
        c->LateUpdate();
        if (!c->wantsLateUpdate_) lateUpdaters_.Leave(c);
    });
}

void Scene::RunDestroys() {
    for (TimedDestroy& t : timedDestroys_) {
        // The frame that asked does not count, as its step had passed before the request. With
        // steps of 0.05 s, a delay of 0.1 s asked in frame 5 ends in frame 7.
        if (t.startFrame == Time::frameCount() || !t.object) continue;
        t.elapsed += Time::deltaTime();
        // The tolerance keeps rounding in the summed steps from costing an extra frame.
        if (t.elapsed + kTimedDestroyTolerance >= t.seconds) {
            Destroy(t.object);
            t.object = nullptr;
        }
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object; });
    // OnDestroy may ask for more destroys; they happen in this same pass.
    while (!destroyQueue_.empty()) {
        destroyBatch_.clear();
        // The swap empties the queue first, so a Destroy called from a hook adds to the queue and
        // not to the batch being walked.
        destroyBatch_.swap(destroyQueue_);
        DestroyNow(destroyBatch_);
    }
}

void Scene::GatherOnce(GameObject* object) {
    // An object queued twice, or queued along with its parent, is gathered once and gets its hooks
    // once.
    if (object->gathered_) return;
    object->gathered_ = true;
    doomed_.push_back(object);
    for (GameObject* child : object->children_) GatherOnce(child);
}

void Scene::GatherDoomed(const std::vector<GameObject*>& objects) {
    doomed_.clear();
    for (GameObject* object : objects) GatherOnce(object);
    // Cleared again because DestroyNow gathers a second time.
    for (GameObject* object : doomed_) object->gathered_ = false;
}

void Scene::DestroyNow(const std::vector<GameObject*>& objects) {
    GatherDoomed(objects);
    for (size_t i = 0; i < doomed_.size(); ++i) {
        GameObject* o = doomed_[i];
        // Read once before the hooks, so a hook that changes the object's activity does not alter
        // which calls its later components get.
        bool wasActive = o->activeInHierarchy_;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            // A component that never awoke gets neither hook.
            if (!c->awoken_) continue;
            if (wasActive && c->enabled_) c->OnDisable();
            c->OnDestroy();
        }
    }
    // The hooks may have added children or components; gather again before freeing.
    GatherDoomed(objects);
    // All are marked before any list is updated: NoteComponentState takes a component off every
    // list once its object is freeing.
    for (GameObject* o : doomed_) o->freeing_ = true;
    for (GameObject* o : doomed_) {
        for (const auto& c : o->components_) {
            NoteComponentState(c.get());
            if (c->sequences_ > 0) sequences_.StopAll(c.get());
        }
        if (o->tweens_ > 0) tweens_.KillTarget(o);
    }
    // A hook may have asked again for an object that is about to go; left in the queue, it would
    // be a dangling pointer.
    std::erase_if(destroyQueue_, [](const GameObject* o) { return o->freeing_; });
    for (TimedDestroy& t : timedDestroys_) {
        if (t.object && t.object->freeing_) t.object = nullptr;
    }
    // Done while the parents still exist. Objects further down go together with their own parents.
    for (GameObject* object : objects) object->DetachFromParent();
    FreeObjects();
}

void Scene::FreeObjects() {
    // In creation order, as a whole scene is freed.
    std::sort(doomed_.begin(), doomed_.end(), [](const GameObject* a, const GameObject* b) { return a->slot_ < b->slot_; });
    // Leaves an empty slot rather than shifting the list, so the other objects' slot_ values stay
    // right.
    for (GameObject* o : doomed_) objects_[o->slot_].reset();
    objectHoles_ += doomed_.size();
    doomed_.clear();
    // Holes are dropped once they are half the list, so a destroy costs O(1) amortised.
    if (objectHoles_ * 2 <= objects_.size()) return;
    // With 10 slots, 5 holes are still left alone and a sixth leads here. Closing the gaps moves
    // the objects, so each slot_ is numbered anew.
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    objectHoles_ = 0;
}

// Tears the scene down at once, without the queue: hooks first, for awoken components only, then
// the lists, then the objects.
void Scene::DestroyAll() {
    sequences_.StopEverything();
    tweens_.KillAll();
    components_.ForEachUntil([](Component* c) {
        if (!c->awoken_) return false;
        if (c->enabled_ && c->gameObject_->activeInHierarchy_) c->OnDisable();
        c->OnDestroy();
        // Returning false keeps the walk going to the last component.
        return false;
    });
    // OnDestroy may have started sequences or tweens that refer to what is freed next.
    sequences_.StopEverything();
    tweens_.KillAll();
    // Cleared only after the hooks, which may still look up the current scene.
    if (current_ == this) current_ = nullptr;
    // The lists hold plain pointers, so they are emptied before the objects that own the
    // components are freed.
    components_.Clear();
    starts_.Clear();
    updaters_.Clear();
    lateUpdaters_.Clear();
    tapTargets_.Clear();
    roots_.clear();
    objects_.clear();
    objectHoles_ = 0;
}

}  // namespace engine
