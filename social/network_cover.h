#pragma once
// The network cover as the social panels reach it: the screen-wide layer that blocks taps while a
// server exchange runs. The scene builder points `show` at the start-up folder's cover; without it the
// panels run uncovered.

#include <functional>

class NetworkCover {
  public:
    static inline std::function<void(bool)> show;

    static void Show() { Set(true); }
    static void Hide() { Set(false); }

  private:
    static void Set(bool on) {
        if (show) show(on);
    }
};
