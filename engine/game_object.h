#pragma once
// A scene object: a name, an active flag, a place in the hierarchy, a transform and its components.
// Objects are made and owned by a Scene; children are kept in drawing order (later siblings on top).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/block_pool.h"
#include "engine/component.h"
#include "engine/rect_transform.h"

namespace engine {

class Scene;

class GameObject {
  public:
    using ComponentList = std::vector<std::unique_ptr<Component>, BlockPool::Allocator<std::unique_ptr<Component>>>;

    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    // Objects (and their lists of components) made and destroyed again and again cost no allocation
    // once the pool has grown.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* object, std::size_t size) noexcept { BlockPool::Free(object, size); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene* scene() const { return &scene_; }
    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    // Shows or hides the object and its subtree; fires Awake/OnEnable/OnDisable where the state flips.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // True once Scene::Destroy has been asked for this object or an ancestor and the frame has not ended.
    bool destroyRequested() const { return destroyRequested_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Moves the object under a new parent (nullptr: a root), keeping its world pose by default.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a descendant by a "a/b" path; nullptr when absent.
    GameObject* FindChild(std::string_view path) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        }
        return nullptr;
    }
    // Depth-first over this object and its descendants; only active objects unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const GameObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    const ComponentList& components() const { return components_; }

  private:
    friend class RectTransform;
    friend class Scene;
    friend class TapTargetList;
    friend class TweenRunner;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void DetachFromParent();

    Scene& scene_;
    std::string name_;
    RectTransform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    ComponentList components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool freeing_ = false;  // in the destroy pass that frees it
    bool gathered_ = false;  // taken into the destroy pass being gathered
    uint32_t tweens_ = 0;    // running tweens that target it
    uint32_t tapTargets_ = 0;  // its components in the scene's tap targets
    size_t slot_ = 0;        // place in the scene's list of objects
};

}  // namespace engine
