#pragma once
// The components one pass of the frame visits (the starts, the updates or the late updates, or every
// component), in creation order. A component joins when it may need the pass and leaves when it no
// longer does (hidden, disabled, started, destroyed); both cost a binary search, never a walk of the
// list, and may happen while a pass runs: one that leaves is skipped, one that joins is visited in its
// place in the order unless the pass is already past it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class FrameList {
  public:
    // Which of a component's list marks this list uses (one bit each).
    explicit FrameList(uint8_t mark) : mark_(mark) {}
    FrameList(const FrameList&) = delete;
    FrameList& operator=(const FrameList&) = delete;

    // Nothing when the component is already listed.
    void Join(Component* component);
    // Nothing when it is not listed.
    void Leave(Component* component);
    bool Contains(const Component* component) const;
    void Clear();

    // Calls visit(component) for each listed component made before `before` (a creation number), in
    // creation order; the list may change meanwhile.
    template <class F>
    void Visit(uint64_t before, F&& visit);
    // Calls look(component) for each listed component in creation order until it returns true, and gives
    // that component (or null). Meanwhile components may leave, and join only if newer than all.
    template <class Look>
    Component* ForEachUntil(Look&& look) const;

  private:
    struct Entry {
        uint64_t order;
        Component* component;  // null: left, the place kept until the next compaction
    };

    // Folds the joiners into the main run and drops the holes once they are many; not during a visit.
    void Tidy();
    // Tidies the list once the joiners or the holes are many.
    void TidyIfOutOfShape();
    // The entry of a listed component in the main run or among the joiners.
    Entry* Find(const Component* component);

    uint8_t mark_;
    std::vector<Entry> items_;   // the main run, by creation order
    std::vector<Entry> joined_;  // joined out of order since the last tidy, by creation order
    std::vector<Entry> scratch_;
    size_t holes_ = 0;
    mutable int visits_ = 0;  // visits running (Visit, ForEachUntil)
    size_t nextJoined_ = 0;  // the next joiner a running visit looks at
    uint64_t visitedOrder_ = 0;
};

template <class F>
void FrameList::Visit(uint64_t before, F&& visit) {
    TidyIfOutOfShape();
    ++visits_;
    nextJoined_ = 0;
    visitedOrder_ = 0;
    // Two runs in creation order read as one: the main run, which stays put during the visit, and the
    // joiners, which may grow.
    for (size_t next = 0;;) {
        Entry entry;
        const bool joinerFirst = nextJoined_ < joined_.size() &&
                                 (next >= items_.size() || joined_[nextJoined_].order < items_[next].order);
        if (joinerFirst) {
            entry = joined_[nextJoined_++];
        } else if (next < items_.size()) {
            entry = items_[next++];
        } else {
            break;
        }
        if (entry.order >= before) break;
        visitedOrder_ = entry.order;
        if (entry.component) visit(entry.component);
    }
    --visits_;
}

template <class Look>
Component* FrameList::ForEachUntil(Look&& look) const {
    size_t next = 0;
    size_t nextJoined = 0;
    Component* found = nullptr;
    ++visits_;
    while (!found && (next < items_.size() || nextJoined < joined_.size())) {
        const bool joinerFirst = nextJoined < joined_.size() &&
                                 (next >= items_.size() || joined_[nextJoined].order < items_[next].order);
        Component* component = joinerFirst ? joined_[nextJoined++].component : items_[next++].component;
        if (component && look(component)) found = component;
    }
    --visits_;
    return found;
}

}  // namespace engine
