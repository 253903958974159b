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
//
// Only the components that may need a pass are in its list: those of hidden objects, disabled ones,
// those whose hook is the empty one and those that asked to (SetWantsUpdate) leave it, and come back
// (in their place in the order) when shown, enabled or asked back. A frame with nothing new in it
// allocates nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_list.h"
#include "engine/game_object.h"
#include "engine/sequence_runner.h"
#include "engine/tween_runner.h"
#include "engine/ui/tap_target_list.h"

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
        return static_cast<T*>(components_.ForEachUntil([](Component* c) {
            const GameObject* object = c->gameObject();
            return object->activeInHierarchy() && !object->destroyRequested() && dynamic_cast<T*>(c) != nullptr;
        }));
    }

    // Root objects in drawing order; walk children() from here for the whole tree in hierarchy order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size() - objectHoles_; }
    // The enabled components on active objects that catch taps, in drawing order.
    const TapTargetList& tapTargets() const { return tapTargets_; }
    TapTargetList& tapTargets() { return tapTargets_; }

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

    static void MarkDestroyRequested(GameObject& object);
    void RegisterComponent(Component* component);
    // Puts the component in the frame lists it now needs and takes it out of the others; called when
    // its object is shown or hidden, when it is enabled or disabled, and when it is freed.
    void NoteComponentState(Component* component);
    void RunStarts(uint64_t before);
    void RunUpdates(uint64_t before);
    void RunLateUpdates(uint64_t before);
    void RunDestroys();
    // Frees the objects (and their subtrees) of one destroy pass together.
    void DestroyNow(const std::vector<GameObject*>& objects);
    // doomed_ becomes the objects and their subtrees, each once, parents before their children.
    void GatherDoomed(const std::vector<GameObject*>& objects);
    void GatherOnce(GameObject* object);
    void FreeObjects();
    void DestroyAll();

    static inline Scene* current_ = nullptr;

    // Creation order, with holes (null) where objects were freed until enough of them are dropped.
    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t objectHoles_ = 0;
    std::vector<GameObject*> roots_;
    uint64_t nextOrder_ = 1;  // creation number of the next component
    FrameList components_{1};  // every component
    FrameList starts_{2};      // not started yet, enabled, on an active object
    FrameList updaters_{4};    // Update may do something; enabled, on an active object
    FrameList lateUpdaters_{8};
    TapTargetList tapTargets_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<GameObject*> destroyBatch_;
    std::vector<GameObject*> doomed_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<FramePoller> framePollers_;
    // GameObject::RefreshActiveInHierarchy keeps the children it walks here, so a hook that changes
    // the hierarchy does not disturb the walk.
    std::vector<GameObject*> activationWalk_;
    int nextPollerId_ = 1;
    SequenceRunner sequences_;
    TweenRunner tweens_;
    bool inFrame_ = false;
};

}  // namespace engine
