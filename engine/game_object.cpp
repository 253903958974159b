/*
 * Keeps the object tree, each object's cached active state and the component hooks in step.
 * SetActive and SetParent change what that state depends on, then RefreshActiveInHierarchy
 * recomputes it, fires the hooks and walks down to the children. Sibling order lives in the
 * parent's children_ or, for a root, in the scene's roots_, and moves made here also reorder the
 * scene's tap targets.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so a parent must be updated before its children. A child
    // switched off itself sees no change, which ends the walk there.
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (const auto& c : components_) scene_.NoteComponentState(c.get());
    // Hooks may add components or children; those get their own hooks when added.
    size_t count = components_.size();
    // An index survives a hook that makes components_ reallocate. The second test stops the loop
    // once a hook flips this object back, as the nested call has then handled the new state.
    for (size_t i = 0; i < count && activeInHierarchy_ == now; ++i) {
        Component* c = components_[i].get();
        if (now) {
            if (!c->awoken_) {
                // Set before the call, so a nested refresh from inside Awake cannot run Awake
                // twice.
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && activeInHierarchy_) c->OnEnable();
        } else if (c->enabled_ && c->awoken_) {
            c->OnDisable();
        }
    }
    // The children as they are now, kept apart in case a hook changes them; read by index, as nested
    // walks add to the same list.
    std::vector<GameObject*>& walk = scene_.activationWalk_;
    const size_t from = walk.size();
    walk.insert(walk.end(), children_.begin(), children_.end());
    const size_t to = walk.size();
    // With an empty list and three children, from is 0 and to is 3; the first child's own children
    // go in from place 3 and are cut off again before the second is visited.
    for (size_t i = from; i < to; ++i) walk[i]->RefreshActiveInHierarchy();
    walk.resize(from);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    // Most objects hold one or two components: room for two from the first.
    if (components_.empty()) components_.reserve(2);
    components_.push_back(std::move(component));
    scene_.RegisterComponent(c);
    // On an inactive object Awake waits for the refresh that first activates it.
    if (!activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && activeInHierarchy_) c->OnEnable();
}

void GameObject::DetachFromParent() {
    std::vector<GameObject*>& siblings = parent_ ? parent_->children_ : scene_.roots_;
    std::erase(siblings, this);
    parent_ = nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Climbs from the new parent to its root; meeting this object on the way would mean a loop in
    // the tree.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent refused: \"" + name_ + "\" cannot go under itself or its own child");
            return;
        }
    }
    if (parent && parent->scene() != &scene_) {
        Log::Error("SetParent refused: \"" + name_ + "\" and its new parent are in different scenes");
        return;
    }
    Vector3 worldPosition = transform_.position();
    Quaternion worldRotation = transform_.rotation();
    Vector3 worldScale = transform_.lossyScale();

    DetachFromParent();
    parent_ = parent;
    (parent ? parent->children_ : scene_.roots_).push_back(this);
    transform_.MarkMoved();

    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3::one();
        auto divide = [](float world, float by, float keep) { return by != 0 ? world / by : keep; };
        Vector3 local = transform_.localScale();
        // A world scale of 2 under a parent scale of 4 gives a local 0.5; an axis where the
        // parent's scale is 0 keeps its local value.
        transform_.SetLocalScale({divide(worldScale.x, parentScale.x, local.x),
                                  divide(worldScale.y, parentScale.y, local.y),
                                  divide(worldScale.z, parentScale.z, local.z)});
    }
    RefreshActiveInHierarchy();
    scene_.tapTargets_.Reorder(*this);
}

int GameObject::siblingIndex() const {
    const std::vector<GameObject*>& siblings = parent_ ? parent_->children_ : scene_.roots_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>& siblings = parent_ ? parent_->children_ : scene_.roots_;
    const auto from = std::find(siblings.begin(), siblings.end(), this);
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Only the siblings between the old place and the new one move, by one.
    if (from < to) {
        // Moving A to index 2 in A B C D gives B C A D.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    scene_.tapTargets_.Reorder(*this);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    GameObject* found = nullptr;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        found = nullptr;
        // The first child with the name wins, without backtracking: for "a/b", a second child
        // named a is not tried when the first has no b.
        for (GameObject* child : at->children_) {
            if (child->name_ == step) {
                found = child;
                break;
            }
        }
        at = found;
    }
    return found;
}

}  // namespace engine
