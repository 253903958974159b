#pragma once
// The scene: owns every object, runs the frame loop and the services tied to it.
//
// Frame order (Scene::Frame(dt), one frame each call):
//   1. Clock: Time advances by dt (scaled by Time::timeScale).
//   2. Frame pollers, in the order added (the HTTP client completes its calls here).
//   3. Input: the taps and keys given for this frame become current; a tap landing on an active raycast
//      target is consumed by the UI, and the topmost button under it is clicked.
//   4. Start of every component not yet started, then Update of every active and enabled component, both
//      in creation order. Components made during this frame start and update on the next one.
//   5. Sequences (and delayed calls) whose waits are over, in start order; then tweens.
//   6. LateUpdate of every active and enabled component that updated, in creation order.
//   7. Destroys asked for during the frame (and timed destroys now due): OnDisable and OnDestroy of
//      their components, their sequences and tweens end, and the objects are freed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/sequence_runner.h"
#include "engine/tween_runner.h"

namespace engine {

class Scene {
  public:
    // A new scene starts a fresh clock and input state and becomes current if no scene is.
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being run, or the one made current last; nullptr when there is none.
    static Scene* Current() { return current_; }
    void MakeCurrent() { current_ = this; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its subtree at the end of the frame, or at the end of the first frame
    // after the given scaled seconds have passed (Seconds rules).
    void Destroy(GameObject* object, float delaySeconds = 0);
    // Runs exactly one frame of the given real length (seconds).
    void Frame(float deltaSeconds);
    bool inFrame() const { return inFrame_; }

    // The first component of type T on an object active in the hierarchy, in creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_) {
            if (!c->gameObject()->activeInHierarchy() || c->gameObject()->destroyRequested()) continue;
            if (auto* found = dynamic_cast<T*>(c)) return found;
        }
        return nullptr;
    }

    // Root objects in drawing order; walk children() from here for the whole tree in hierarchy order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // A service polled at the start of every frame; returns an id for RemoveFramePoller.
    int AddFramePoller(std::function<void()> poll);
    void RemoveFramePoller(int id);

    SequenceRunner& sequences() { return sequences_; }
    TweenRunner& tweens() { return tweens_; }

  private:
    friend class GameObject;
    friend class Component;

    struct TimedDestroy {
        GameObject* object;
        double seconds;
        double elapsed;
        int64_t startFrame;
    };
    struct FramePoller {
        int id;
        std::function<void()> poll;
    };

    void RegisterComponent(Component* component);
    void RunStarts(size_t count);
    void RunUpdates(std::vector<Component*>& list, size_t count, bool late);
    void RunDestroys();
    // Frees the objects (and their subtrees) of one destroy pass together, so the scene's lists are
    // swept once however many objects go.
    void DestroyNow(const std::vector<GameObject*>& objects);
    // Something may have become active or enabled, or a component was added: pending starts are
    // looked at again.
    void NoteActivityChange() { ++activityRevision_; }
    void DestroyAll();

    static inline Scene* current_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order
    // The components whose Update / LateUpdate may do something, in creation order.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<FramePoller> framePollers_;
    int nextPollerId_ = 1;
    SequenceRunner sequences_;
    TweenRunner tweens_;
    bool inFrame_ = false;
    uint64_t activityRevision_ = 0;
    uint64_t startScanRevision_ = ~uint64_t{0};
};

}  // namespace engine
