#pragma once
// The game clock. Nothing here reads the wall clock: Scene::Frame feeds each frame's step, so the desktop
// front end passes wall time and tests and the headless runner pass fixed steps.

#include <cstdint>

namespace engine {

class Time {
  public:
    static constexpr int kDefaultTargetFrameRate = 40;

    // Scaled step of the current frame (seconds).
    static float deltaTime() { return deltaTime_; }
    // Scaled seconds since the clock started; stands still while timeScale is 0.
    static float time() { return static_cast<float>(time_); }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    // Frames begun since the clock started; the first frame is 1.
    static int64_t frameCount() { return frameCount_; }

    static float timeScale() { return timeScale_; }
    // Negative and non-finite scales count as 0.
    static void SetTimeScale(float scale);
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Starts a new frame of the given real length; non-finite or negative steps count as 0.
    static void Advance(float unscaledSeconds);
    // Back to time 0, frame 0, scale 1 and the default frame rate (a new scene does this).
    static void Reset();

  private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline int targetFrameRate_ = kDefaultTargetFrameRate;
};

}  // namespace engine
