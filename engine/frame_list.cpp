#include "engine/frame_list.h"

#include <algorithm>
#include <cassert>

#include "engine/component.h"

namespace engine {
namespace {

// Holes are dropped once they are this fraction of the list, so leaving costs O(1) amortised.
constexpr size_t kHoleShare = 4;
// Joiners out of order kept apart at most; a visit reads them in their places meanwhile.
constexpr size_t kMaxJoined = 32;

}  // namespace

void FrameList::Join(Component* component) {
    if (component->listMarks_ & mark_) return;
    component->listMarks_ |= mark_;
    const Entry entry{component->order_, component};
    // The common case: a component newer than all in the main run, outside a visit.
    if (visits_ == 0 && (items_.empty() || entry.order > items_.back().order)) {
        items_.push_back(entry);
        return;
    }
    auto at = std::upper_bound(joined_.begin(), joined_.end(), entry.order,
                               [](uint64_t order, const Entry& e) { return order < e.order; });
    // A joiner the running visit has passed (itself included) lands before its cursor, which moves with it.
    if (visits_ > 0 && entry.order <= visitedOrder_) ++nextJoined_;
    joined_.insert(at, entry);
    TidyIfOutOfShape();
}

void FrameList::Leave(Component* component) {
    if (!(component->listMarks_ & mark_)) return;
    component->listMarks_ &= static_cast<uint8_t>(~mark_);
    Entry* entry = Find(component);
    assert(entry);
    entry->component = nullptr;
    ++holes_;
    TidyIfOutOfShape();
}

bool FrameList::Contains(const Component* component) const {
    return (component->listMarks_ & mark_) != 0;
}

void FrameList::Clear() {
    auto unmark = [this](const Entry& e) {
        if (e.component) e.component->listMarks_ &= static_cast<uint8_t>(~mark_);
    };
    std::for_each(items_.begin(), items_.end(), unmark);
    std::for_each(joined_.begin(), joined_.end(), unmark);
    items_.clear();
    joined_.clear();
    holes_ = 0;
}

FrameList::Entry* FrameList::Find(const Component* component) {
    const uint64_t order = component->order_;
    auto byOrder = [](const Entry& e, uint64_t o) { return e.order < o; };
    for (std::vector<Entry>* run : {&items_, &joined_}) {
        // A component that left and joined again has a hole of the same number before its entry.
        for (auto it = std::lower_bound(run->begin(), run->end(), order, byOrder);
             it != run->end() && it->order == order; ++it) {
            if (it->component == component) return &*it;
        }
    }
    return nullptr;
}

void FrameList::TidyIfOutOfShape() {
    if (visits_ == 0 && (joined_.size() > kMaxJoined || holes_ * kHoleShare > items_.size() + joined_.size())) Tidy();
}

void FrameList::Tidy() {
    assert(visits_ == 0);
    if (!joined_.empty()) {
        if (items_.empty() || joined_.front().order > items_.back().order) {
            items_.insert(items_.end(), joined_.begin(), joined_.end());
        } else {
            scratch_.clear();
            std::merge(items_.begin(), items_.end(), joined_.begin(), joined_.end(), std::back_inserter(scratch_),
                       [](const Entry& a, const Entry& b) { return a.order < b.order; });
            items_.swap(scratch_);
        }
        joined_.clear();
    }
    if (holes_ * kHoleShare > items_.size()) {
        std::erase_if(items_, [](const Entry& e) { return e.component == nullptr; });
        holes_ = 0;
    }
}

}  // namespace engine
