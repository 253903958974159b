#pragma once
// An ordered list of listeners invoked together (button clicks, value changes, animation events).

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Calls the listeners present when it starts, in the order added; listeners may change the list.
    void Invoke(Args... args) const {
        std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
