/*
 * Walks a script's steps with a single index as the simulated clock advances. BeforeFrame plays
 * the due input steps and AfterFrame the due captures, each stopping at the first step of the
 * other sort, so file order holds across both. The two are meant to be called in turn around a
 * frame, with the same end time.
 */
#include "app/script_player.h"

#include "app/screenshot.h"
#include "engine/input.h"

namespace {

// Seconds and frame ends are sums of float steps: a step at 0.1 s is due in the frame ending at 0.1 s.
constexpr double kTimeSlack = 1e-6;

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, std::function<void(bool)> pause)
    : steps_(std::move(steps)), pause_(std::move(pause)) {}

ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::Due(double seconds) const {
    return next_ < steps_.size() && steps_[next_].seconds <= seconds + kTimeSlack;
}

bool ScriptPlayer::BeforeFrame(double seconds) {
    // Releasing first frees the pointer for a step due just as a hold ends: a hold at 1 for 0.5
    // seconds is released at 1.5, and a tap at 1.5 can go in at once.
    if (releaseAt_ && *releaseAt_ <= seconds + kTimeSlack) {
        engine::Input::ReleasePointer();
        releaseAt_.reset();
    }
    bool pointer = releaseAt_.has_value();
    for (; Due(seconds) && steps_[next_].isInput(); ++next_) {
        const ScriptStep& step = steps_[next_];
        // Leaves next_ on this step, so it and those behind it wait for a later frame.
        if (step.usesPointer() && pointer) break;
        switch (step.kind) {
            case ScriptStep::Kind::Tap: engine::Input::PressPointer(step.point); break;
            case ScriptStep::Kind::Hold:
                engine::Input::HoldPointer(step.point);
                releaseAt_ = step.seconds + step.duration;
                break;
            case ScriptStep::Kind::Key: engine::Input::PressKey(step.key); break;
            case ScriptStep::Kind::Pause:
            case ScriptStep::Kind::Resume:
                if (pause_) pause_(step.kind == ScriptStep::Kind::Pause);
                break;
            default: break;
        }
        pointer = pointer || step.usesPointer();
    }
    return pointer;
}

void ScriptPlayer::AfterFrame(const engine::Scene& scene, double seconds) {
    for (; Due(seconds) && !steps_[next_].isInput(); ++next_) {
        const ScriptStep& step = steps_[next_];
        bool written = false;
        if (step.kind == ScriptStep::Kind::Screenshot) {
            written = WriteScreenshot(scene, step.file);
        } else {
            if (!dump_) dump_ = std::make_unique<UiDump>();
            written = dump_->Write(scene, seconds, step.file);
        }
        // A failed capture is counted and playback goes on.
        if (!written) ++failures_;
    }
}
