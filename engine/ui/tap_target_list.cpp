/*
 * Keeps tap targets sorted by drawing order while putting off the work until a hit test asks. Join
 * queues a component and Leave blanks its entry; TopmostAt then calls Settle, which drops the
 * blanks, merges the queue and renumbers the slots. Each component's tapSlot_ is its index in
 * entries_ or one of two markers, and must agree with the list for Leave and MarkMoved to reach
 * the right entry.
 */
#include "engine/ui/tap_target_list.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tap_dispatcher.h"

namespace engine {
namespace {

// Like kPending, it sits at the top of the integer range, so a `slot < entries_.size()` test
// filters out both markers.
constexpr uint32_t kNotListed = UINT32_MAX;

// a is drawn before b (b over it); targets on one object are drawn together.
bool DrawnBefore(const Component* a, const Component* b) {
    return TapDispatcher::DrawnAfter(a->gameObject(), b->gameObject());
}

}  // namespace

void TapTargetList::Join(Component* target) {
    if (target->tapSlot_ != kNotListed) return;
    target->tapSlot_ = kPending;
    ++target->gameObject_->tapTargets_;
    joiners_.push_back(target);
}

void TapTargetList::Leave(Component* target) {
    const uint32_t slot = target->tapSlot_;
    if (slot == kNotListed) return;
    target->tapSlot_ = kNotListed;
    --target->gameObject_->tapTargets_;
    if (slot == kPending) {
        std::erase(joiners_, target);
        return;
    }
    // Blanked instead of erased, because erasing would shift later entries away from the slots
    // their components hold.
    entries_[slot] = {.rect = {}, .clip = {}, .target = nullptr, .clipped = false, .stale = true};
    ++holes_;
}

bool TapTargetList::Contains(const Component* target) const {
    return target->tapSlot_ != kNotListed;
}

size_t TapTargetList::size() const {
    // Five entries with two holes and one joiner count as four.
    return entries_.size() - holes_ + joiners_.size();
}

void TapTargetList::Clear() {
    for (const Entry& entry : entries_) {
        // Going through Leave also resets the component's slot and its object's target count. It
        // overwrites entries in place, so this loop's iterators stay valid.
        if (entry.target) Leave(entry.target);
    }
    while (!joiners_.empty()) Leave(joiners_.back());
    entries_.clear();
    holes_ = 0;
}

void TapTargetList::MarkMoved(const GameObject& object) {
    for (const auto& component : object.components()) {
        const uint32_t slot = component->tapSlot_;
        // A pending joiner needs no mark, as its entry starts out stale.
        if (slot < entries_.size()) entries_[slot].stale = true;
    }
}

void TapTargetList::MarkAllMoved() {
    for (Entry& entry : entries_) entry.stale = true;
}

void TapTargetList::Reorder(const GameObject& object) {
    if (!object.activeInHierarchy()) return;  // nothing below a hidden object is listed
    // The count spares objects without targets the scan of their components.
    if (object.tapTargets_ > 0) {
        for (const auto& component : object.components()) {
            if (component->tapSlot_ == kNotListed) continue;
            // Leaving and joining again queues the target, so the next Settle finds its place from
            // the new hierarchy.
            Leave(component.get());
            Join(component.get());
        }
    }
    for (const GameObject* child : object.children()) Reorder(*child);
}

TapTargetList::Entry TapTargetList::Fresh(Component* target) {
    return {.rect = {}, .clip = {}, .target = target, .clipped = false, .stale = true};
}

void TapTargetList::Refresh(Entry& entry) {
    const GameObject* object = entry.target->gameObject();
    entry.rect = object->transform().worldRect();
    const std::optional<Rect> clip = ScrollView::ClipRect(object);
    entry.clipped = clip.has_value();
    entry.clip = clip.value_or(Rect{});
    entry.stale = false;
}

void TapTargetList::Settle() const {
    if (holes_ > 0) {
        // Holes must go before the merge, whose comparisons dereference each entry's target. The
        // remaining entries keep their order.
        std::erase_if(entries_, [](const Entry& e) { return e.target == nullptr; });
        holes_ = 0;
    }
    if (!joiners_.empty()) MergeJoiners();
    // Both steps above shift indexes, so every slot is rewritten, which also replaces kPending on
    // the merged joiners.
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].target->tapSlot_ = static_cast<uint32_t>(i);
}

void TapTargetList::MergeJoiners() const {
    // Joiners mostly come in drawing order (an object shown joins its subtree's targets in order).
    if (!std::is_sorted(joiners_.begin(), joiners_.end(), DrawnBefore)) {
        std::stable_sort(joiners_.begin(), joiners_.end(), DrawnBefore);
    }
    // A subtree's targets are next to each other in drawing order, so the joiners go in runs: one
    // search for the place of each run, one comparison for each joiner in it.
    scratch_.clear();
    scratch_.reserve(entries_.size() + joiners_.size());
    auto copied = entries_.begin();
    for (size_t next = 0; next < joiners_.size();) {
        // Finds the first entry drawn after the joiner, searching only from `copied` on because
        // the joiners are sorted too.
        const auto place = std::partition_point(copied, entries_.end(), [&](const Entry& e) {
            return !DrawnBefore(joiners_[next], e.target);
        });
        scratch_.insert(scratch_.end(), copied, place);
        copied = place;
        do {
            // With entries A, D and joiners B, C, the place is D: A is copied, then B and C both
            // go in before D is compared again.
            scratch_.push_back(Fresh(joiners_[next++]));
        } while (next < joiners_.size() && (place == entries_.end() || DrawnBefore(joiners_[next], place->target)));
    }
    scratch_.insert(scratch_.end(), copied, entries_.end());
    // Swapping keeps both buffers' capacity for the next merge.
    entries_.swap(scratch_);
    joiners_.clear();
}

GameObject* TapTargetList::TopmostAt(Vector2 point) const {
    if (holes_ > 0 || !joiners_.empty()) Settle();
    for (size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        // Rects are computed only for entries the walk reaches; those below the hit stay stale.
        if (entry.stale) Refresh(entry);
        if (!entry.rect.Contains(point) || (entry.clipped && !entry.clip.Contains(point))) continue;
        GameObject* object = entry.target->gameObject();
        // An object about to be destroyed lets the tap through to what lies beneath it.
        if (object->destroyRequested()) continue;
        return object;
    }
    return nullptr;
}

}  // namespace engine
