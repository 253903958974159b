#pragma once
// Plays a script's steps in the headless runner's frames: each step runs in the first frame whose
// simulated time reaches its seconds, input and the pause notice before the frame and screenshots and
// UI dumps of what the frame drew after it. Steps keep their file order; a second pointer step in one
// frame waits for the next.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/script.h"
#include "app/ui_dump.h"
#include "engine/scene.h"

class ScriptPlayer {
  public:
    // `pause` takes the pause and resume steps (the app leaving the foreground and coming back); without
    // it they do nothing.
    explicit ScriptPlayer(std::vector<ScriptStep> steps, std::function<void(bool)> pause = {});
    ~ScriptPlayer();

    // Before the frame that ends at `seconds`: presses the input due by then. True when the script has
    // the pointer in this frame (a tap of it, or a hold), so the runner's own taps wait.
    bool BeforeFrame(double seconds);
    // After that frame: the screenshots and dumps due by then.
    void AfterFrame(const engine::Scene& scene, double seconds);

    // The last step's seconds (0 without steps): the run lasts at least that long.
    double lastSeconds() const { return steps_.empty() ? 0 : steps_.back().seconds; }
    // Screenshots and dumps that could not be written.
    int failures() const { return failures_; }

  private:
    bool Due(double seconds) const;

    std::vector<ScriptStep> steps_;
    std::function<void(bool)> pause_;
    size_t next_ = 0;
    std::optional<double> releaseAt_;  // while a hold keeps the pointer
    std::unique_ptr<UiDump> dump_;     // made at the first dump: it opens the font
    int failures_ = 0;
};
