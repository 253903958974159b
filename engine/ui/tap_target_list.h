#pragma once
// The scene's raycast targets (enabled, on active objects) in drawing order, the last drawn on top,
// each with its world rect and the part of it the scroll views above it leave visible. The rects are
// kept until the target's transform or one above it changes, a scroll view is enabled or disabled,
// or the target moves in the hierarchy; a hit test walks the list from the top and stops at the first
// target that catches the point.
//
// Targets that join wait apart until the next hit test, which puts them in their places; one that
// leaves leaves a hole until then. Joining and leaving never walk the object tree.

#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

class Component;
class GameObject;

class TapTargetList {
  public:
    TapTargetList() = default;
    TapTargetList(const TapTargetList&) = delete;
    TapTargetList& operator=(const TapTargetList&) = delete;

    // Nothing when the component is already listed, or not listed.
    void Join(Component* target);
    void Leave(Component* target);
    bool Contains(const Component* target) const;
    size_t size() const;
    void Clear();

    // The object's transform or one above it changed: the rects of its targets are out of date.
    void MarkMoved(const GameObject& object);
    // What clips the targets changed: every rect is out of date.
    void MarkAllMoved();
    // The object took a new place among its siblings or under a new parent: the targets in its subtree
    // are put in their places again.
    void Reorder(const GameObject& object);

    // The topmost object with a target that catches taps at the point, inside the views that clip it,
    // and not to be destroyed; nullptr when there is none.
    GameObject* TopmostAt(Vector2 point) const;

  private:
    static constexpr uint32_t kPending = UINT32_MAX - 1;  // a joiner not yet in its place

    struct Entry {
        Rect rect;          // the world rect
        Rect clip;          // what the scroll views above leave visible, when `clipped`
        Component* target;  // null: a hole
        bool clipped;
        bool stale;         // rects out of date (always for a hole)
    };

    // Drops the holes and puts the joiners in their places.
    void Settle() const;
    void MergeJoiners() const;
    static Entry Fresh(Component* target);
    static void Refresh(Entry& entry);

    // The hit test settles the list and refreshes rects as it goes, so a const scene can be hit-tested.
    mutable std::vector<Entry> entries_;
    mutable std::vector<Component*> joiners_;
    mutable std::vector<Entry> scratch_;
    mutable size_t holes_ = 0;
};

}  // namespace engine
