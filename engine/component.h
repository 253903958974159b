#pragma once
// Base of everything attached to a scene object: lifecycle hooks called by the scene, an enabled flag,
// and the sequences and delayed calls the component owns (they end when it is destroyed).

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/block_pool.h"
#include "engine/sequence.h"
#include "engine/sequence_runner.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;

class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // Components made and destroyed again and again cost no allocation once the pool has grown.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* component, std::size_t size) noexcept { BlockPool::Free(component, size); }

    GameObject* gameObject() const { return gameObject_; }
    RectTransform& transform() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    // Calls OnEnable/OnDisable when the change takes effect on an active object.
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy: the state in which Update runs.
    bool isActiveAndEnabled() const;

    // Adopts a sequence (already run to its first wait); it ends when this component is destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceHandle handle) const;
    // Calls the action once the given scaled seconds have passed (Seconds rules); stop it by handle.
    SequenceHandle Invoke(std::function<void()> action, float delaySeconds);

    // Whether it catches taps on its rect (the controls, and an Image or Text that is a raycast target);
    // the scene keeps such components, enabled and on active objects, in its list of tap targets.
    virtual bool CatchesTaps() const { return false; }

  protected:
    Component() = default;

    // Once, when the object is first active in the hierarchy (at once if it already is).
    virtual void Awake() {}
    // Once, at the start of the first frame in which the component is active and enabled.
    virtual void Start() {}
    // A component that does not override these is dropped from the frame's update passes the first
    // time the empty one runs.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // When the object is destroyed, if Awake ran.
    virtual void OnDestroy() {}
    // Tells the scene that CatchesTaps changed its answer.
    void TapStateChanged();
    // Leaves the frame's update pass while its Update has nothing to do, and comes back in its place in
    // the order when asked.
    void SetWantsUpdate(bool wants);

  private:
    friend class FrameList;
    friend class GameObject;
    friend class Scene;
    friend class SequenceRunner;
    friend class TapTargetList;

    GameObject* gameObject_ = nullptr;
    uint64_t order_ = 0;       // creation number in the scene, from 1
    uint32_t sequences_ = 0;   // running sequences it owns
    uint8_t listMarks_ = 0;    // the scene's frame lists it is in, one bit each
    uint32_t tapSlot_ = UINT32_MAX;  // place in the scene's tap targets (TapTargetList), max: not there
    bool enabled_ = true;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace engine
