/*
 * Drives coroutines from one wait to the next. Step follows the inner links from the outermost
 * sequence to the innermost, polls that one's wait and resumes only there. When an inner sequence
 * ends, its final awaiter passes control straight to the one awaiting it, within the same Step.
 */
#include "engine/sequence.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

// Absorbs float rounding of decimal durations (0.3 s is twelve 0.025 s frames), far below a frame.
constexpr double kTimedWaitTolerance = 1e-6;

}  // namespace

namespace detail {

bool Wait::Ready() {
    switch (kind) {
        case Kind::None:
            return true;
        case Kind::NextFrame:
            return Time::frameCount() > startFrame;
        case Kind::Condition:
            return poll(context);
        case Kind::ScaledSeconds:
        case Kind::RealSeconds:
            // The starting frame's delta belongs to time before the wait.
            if (Time::frameCount() == startFrame) return false;
            elapsed += kind == Kind::ScaledSeconds ? Time::deltaTime() : Time::unscaledDeltaTime();
            return elapsed + kTimedWaitTolerance >= seconds;
    }
    return true;
}

WaitAwaiter TimedWait(Wait::Kind kind, float seconds) {
    // NaN and infinity become 0, so they wait one frame rather than forever.
    double duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    return {{.kind = kind, .seconds = duration}};
}

}  // namespace detail

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    std::coroutine_handle<> next = h.promise().continuation;
    // The outermost sequence has no continuation; it stays suspended at its end, so done() can
    // still read the handle.
    return next ? next : std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() const noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Sequence ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Sequence ended by an unknown exception");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        Reset();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

void Sequence::Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
}

bool Sequence::Step() {
    if (done()) return true;
    promise_type* innermost = &handle_.promise();
    while (innermost->inner) innermost = innermost->inner;
    if (!innermost->wait.Ready()) return false;
    // Cleared before resuming, since the body may store its next wait in this same promise.
    innermost->wait = {};
    Handle::from_promise(*innermost).resume();
    return done();
}

void Sequence::InnerAwaiter::await_suspend(Handle h) noexcept {
    inner.handle_.promise().continuation = h;
    h.promise().inner = &inner.handle_.promise();
    outer = &h.promise();
}

void Sequence::InnerAwaiter::await_resume() const noexcept {
    // outer is null when the inner sequence had already ended and the await did not suspend.
    if (outer) outer->inner = nullptr;
}

}  // namespace engine
