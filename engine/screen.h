#pragma once
// The device's screen as the game sees it: its size in pixels (the front end reports it), whether it
// may sleep, and the resolution the game last asked for (a desktop window keeps its own size).

namespace engine {

// The resolution the game last asked for.
struct ScreenResolution {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
};

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    // The front end: the drawable size of its window (or the canvas, without one).
    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

    static bool neverSleep() { return neverSleep_; }
    static void SetNeverSleep(bool on) { neverSleep_ = on; }

    static void SetResolution(int w, int h, bool fullScreen) { requested_ = {w, h, fullScreen}; }
    static ScreenResolution requestedResolution() { return requested_; }

  private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
    static inline bool neverSleep_ = false;
    static inline ScreenResolution requested_{};
};

}  // namespace engine
