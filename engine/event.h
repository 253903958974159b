#pragma once
// An ordered list of listeners invoked together (button clicks, value changes, animation events).

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to one event: a copy would share them.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void AddListener(Listener listener) {
        listeners_.push_back(std::make_shared<const Listener>(std::move(listener)));
        // The snapshot gets its room now, so the first call after a listener joins allocates nothing.
        if (!invoking_) snapshot_.reserve(listeners_.capacity());
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Calls the listeners present when it starts, in the order added; listeners may change the list.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        // The snapshot holds the listeners alive; its room is kept between calls, so a call allocates
        // nothing unless a listener invokes this same event again or one joined during a call.
        if (invoking_) {
            const std::vector<std::shared_ptr<const Listener>> nested = listeners_;
            for (const auto& listener : nested) (*listener)(args...);
            return;
        }
        struct Outer {
            const Event& event;
            ~Outer() {
                event.snapshot_.clear();
                event.invoking_ = false;
            }
        } outer{*this};
        invoking_ = true;
        snapshot_.assign(listeners_.begin(), listeners_.end());
        for (const auto& listener : snapshot_) (*listener)(args...);
    }

  private:
    std::vector<std::shared_ptr<const Listener>> listeners_;
    mutable std::vector<std::shared_ptr<const Listener>> snapshot_;
    mutable bool invoking_ = false;
};

}  // namespace engine
