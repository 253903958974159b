#pragma once
// Step-wise sequences as C++20 coroutines: a function returning Sequence reads top to bottom like the
// steps it performs, giving way with co_await on the waits below. Starting one runs it at once up to its
// first wait; the scene then resumes it in the sequence phase of the frame whose wait is over.
//
//   engine::Sequence Blink(engine::Image* image) {
//       image->SetEnabled(false);
//       co_await engine::Seconds(0.5f);
//       image->SetEnabled(true);
//   }
//
// A sequence may co_await another Sequence and goes on when that one ends. A sequence whose body throws
// is a bug: the error is logged and that sequence ends.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/block_pool.h"
#include "engine/time.h"

namespace engine {

namespace detail {

// What a suspended sequence waits for; polled once a frame.
struct Wait {
    enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, Condition };
    Kind kind = Kind::None;
    double seconds = 0;
    double elapsed = 0;
    int64_t startFrame = 0;
    bool (*poll)(void* context) = nullptr;
    void* context = nullptr;

    // True when the wait is over; counts this frame's step for timed waits.
    bool Ready();
};

}  // namespace detail

class [[nodiscard]] Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::Wait wait;
        promise_type* inner = nullptr;         // the sequence this one awaits
        std::coroutine_handle<> continuation;  // the sequence awaiting this one

        // Frames come from the block pool: sequences started every frame allocate nothing.
        static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Free(frame, size); }

        Sequence get_return_object() noexcept { return Sequence(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    ~Sequence() { Reset(); }

    // True for an empty or finished sequence.
    bool done() const { return !handle_ || handle_.done(); }
    // Destroys the coroutine and everything it awaits; nothing of it runs afterwards.
    void Reset();
    // Polls the innermost wait and resumes there when it is over. Returns true once finished.
    bool Step();

    struct InnerAwaiter;
    // Awaiting a sequence resumes the awaiting one when it ends.
    InnerAwaiter operator co_await() && noexcept;

  private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Sequence::InnerAwaiter {
    Sequence inner;
    promise_type* outer = nullptr;
    bool await_ready() const noexcept { return inner.done(); }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept;
};

inline Sequence::InnerAwaiter Sequence::operator co_await() && noexcept {
    return InnerAwaiter{std::move(*this)};
}

namespace detail {

// An awaitable that stores its wait in the suspending sequence.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept {
        wait.startFrame = Time::frameCount();
        h.promise().wait = wait;
    }
    void await_resume() const noexcept {}
};

WaitAwaiter TimedWait(Wait::Kind kind, float seconds);

}  // namespace detail

// Waits scaled seconds: resumes on the first frame after this one whose summed deltaTime reaches t (to
// within a microsecond, so 0.3 s is twelve 0.025 s frames); 0 or less waits one frame.
inline detail::WaitAwaiter Seconds(float t) {
    return detail::TimedWait(detail::Wait::Kind::ScaledSeconds, t);
}
// Like Seconds, on unscaled time (runs while timeScale is 0).
inline detail::WaitAwaiter RealSeconds(float t) {
    return detail::TimedWait(detail::Wait::Kind::RealSeconds, t);
}
// Resumes in the next frame's sequence phase.
inline detail::WaitAwaiter NextFrame() {
    return {{.kind = detail::Wait::Kind::NextFrame}};
}

// Polls the predicate in every sequence phase (the first in the frame of the wait itself, if the
// sequence phase is still to come) and resumes when it returns true.
template <class Predicate>
struct UntilAwaiter {
    Predicate predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept {
        detail::Wait& wait = h.promise().wait;
        wait = {.kind = detail::Wait::Kind::Condition, .startFrame = Time::frameCount()};
        wait.poll = [](void* self) {
            return static_cast<bool>(static_cast<UntilAwaiter*>(self)->predicate());
        };
        wait.context = this;
    }
    void await_resume() const noexcept {}
};

template <class Predicate>
UntilAwaiter<std::decay_t<Predicate>> Until(Predicate&& predicate) {
    return {std::forward<Predicate>(predicate)};
}

// Waits for a pending call with `bool Done() const` and `const R& Reply() const` (an HTTP call), or a
// pointer to one such as the shared_ptr a client returns, and gives a copy of its reply. A shared_ptr
// keeps the call alive for the wait; a call passed as a reference must outlive the wait.
template <class Call>
struct ReplyAwaiter {
    Call call;

    static const auto& Target(const std::remove_reference_t<Call>& c) {
        if constexpr (requires { c.Done(); }) {
            return c;
        } else {
            return *c;
        }
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept {
        detail::Wait& wait = h.promise().wait;
        wait = {.kind = detail::Wait::Kind::Condition, .startFrame = Time::frameCount()};
        wait.poll = [](void* self) {
            return static_cast<bool>(Target(static_cast<ReplyAwaiter*>(self)->call).Done());
        };
        wait.context = this;
    }
    auto await_resume() const {
        const auto& reply = Target(call).Reply();
        return std::decay_t<decltype(reply)>(reply);
    }
};

template <class Call>
ReplyAwaiter<Call> Reply(Call&& call) {
    return {std::forward<Call>(call)};
}

}  // namespace engine
