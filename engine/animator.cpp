/*
 * Runs the state machine: each Update first takes at most one triggered transition, and otherwise
 * moves the current clip on, announcing its events and following an exit transition at its end.
 * Play, CrossFade and both kinds of transition all go through Enter, which restarts the clip,
 * counts the entry and calls the enter behaviours. Listeners and behaviours may change the state
 * from inside these calls, so the code compares the entry count afterwards to notice it.
 */
#include "engine/animator.h"

#include <cmath>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace {

// Matches timed waits: a blend of decimal length ends on the frame the steps add up to it.
constexpr float kBlendTolerance = 1e-6f;

// currentStateName returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

}  // namespace

void Animator::AddState(std::string name, float length, bool loop) {
    // The name may be listed already by a transition or behaviour that mentioned it; this then
    // fills in that entry, so transitions can be added before their states.
    const Id id = StateId(name);
    State& state = states_[id];
    state.length = std::isfinite(length) && length > 0 ? length : 0.0f;
    state.loop = loop;
    state.defined = true;
    if (current_ == kNone) {
        current_ = id;
        clip_ = {.duration = state.length, .loop = loop};
    }
}

void Animator::AddTransition(std::string from, std::string to, std::string trigger) {
    const Id fromId = StateOrAny(from);
    const Id toId = StateId(to);
    transitions_.push_back({fromId, toId, trigger.empty() ? kNone : TriggerId(trigger)});
}

void Animator::AddExitTransition(std::string from, std::string to) {
    const Id fromId = StateOrAny(from);
    transitions_.push_back({fromId, StateId(to), kNone});
}

void Animator::AddEvent(std::string_view state, float time, std::string name) {
    // Add the state first: an event on a state not yet added logs the warning and gives it the
    // undefined length until AddState sets the real one.
    Defined(StateId(state)).events.push_back({time, std::move(name)});
}

void Animator::AddStateEnterBehaviour(std::string state, StateEnter behaviour) {
    behaviours_.push_back({StateOrAny(state), std::move(behaviour)});
}

Animator::Id Animator::StateId(std::string_view name) {
    // Callers mostly name one state again and again.
    if (lastNamed_ != kNone && states_[lastNamed_].name == name) return lastNamed_;
    Id id = 0;
    for (const State& state : states_) {
        if (state.name == name) return lastNamed_ = id;
        ++id;
    }
    states_.push_back({.name = std::string(name), .events = {}});
    return lastNamed_ = static_cast<Id>(states_.size() - 1);
}

Animator::State& Animator::Defined(Id id) {
    State& state = states_[id];
    if (!state.defined) {
        Log::Warning("Animator: state \"" + state.name + "\" is not defined; it lasts " +
                     std::to_string(kUndefinedLength) + " s");
        state.length = kUndefinedLength;
        state.defined = true;
    }
    return state;
}

const std::string& Animator::currentStateName() const {
    return current_ == kNone ? kNoState : states_[current_].name;
}

void Animator::Play(std::string_view state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Enter(StateId(state));
    // Set after Enter, which clears the blend.
    blendLeft_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

void Animator::Enter(Id id) {
    const State& state = Defined(id);
    current_ = id;
    clip_ = {.duration = state.length, .loop = state.loop};
    blendLeft_ = 0;
    // Should a behaviour enter another state, the count moves on and the loop below stops, so the
    // remaining behaviours are not told of a state already left.
    const uint64_t entry = ++entries_;
    // The behaviours present now; one may add behaviours (the deque keeps the others in place) or enter
    // another state.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_ != entry) return;
        const Behaviour& behaviour = behaviours_[i];
        if (behaviour.state == kNone || behaviour.state == id) behaviour.enter(state.name);
    }
}

Animator::Id Animator::TriggerId(std::string_view name) {
    const Id found = FindTrigger(name);
    if (found != kNone) return found;
    triggers_.push_back({.name = std::string(name)});
    return static_cast<Id>(triggers_.size() - 1);
}

Animator::Id Animator::FindTrigger(std::string_view name) const {
    for (Id id = 0; id < triggers_.size(); ++id) {
        if (triggers_[id].name == name) return id;
    }
    return kNone;
}

void Animator::SetTrigger(std::string_view name) {
    Trigger& trigger = triggers_[TriggerId(name)];
    // setTriggers_ equals the number of set flags, so setting a trigger twice must count once;
    // Reset keeps the same rule.
    if (trigger.set) return;
    trigger.set = true;
    ++setTriggers_;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const Id id = FindTrigger(name); id != kNone) Reset(id);
}

void Animator::Reset(Id id) {
    if (!triggers_[id].set) return;
    triggers_[id].set = false;
    --setTriggers_;
}

bool Animator::GetTrigger(std::string_view name) const {
    const Id id = FindTrigger(name);
    return id != kNone && triggers_[id].set;
}

float Animator::normalizedTime() const {
    // A clip of zero length counts as finished. Half a second into a two-second clip gives 0.25.
    return clip_.duration > 0 ? clip_.time / clip_.duration : 1.0f;
}

bool Animator::TakeTriggeredTransition() {
    if (setTriggers_ == 0) return false;
    for (const Transition& t : transitions_) {
        if (t.trigger == kNone || (t.from != kNone && t.from != current_) || !triggers_[t.trigger].set) continue;
        // Used up before Enter, so that a behaviour setting the same trigger again is not undone.
        // Transitions are tried in the order added; other set triggers wait for a later frame.
        Reset(t.trigger);
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Update() {
    float step = Time::deltaTime() * speed;
    // The blend runs on frame time, unaffected by the animator's speed.
    blendLeft_ -= Time::deltaTime();
    if (blendLeft_ <= kBlendTolerance) blendLeft_ = 0;
    if (TakeTriggeredTransition()) return;
    if (current_ == kNone) return;

    const std::vector<ClipEvent>& events = states_[current_].events;
    // A looping clip without events passes nothing anyone hears of on its way.
    if (clip_.loop && events.empty()) {
        clip_.MoveOn(step);
        return;
    }
    // The count is compared, not the state's id, because entering the same state again also
    // restarts the clip.
    const uint64_t entry = entries_;
    auto same = [this, entry] { return entries_ == entry; };
    clip_.Advance(
        step, events,
        [&](const std::string& name) {
            onAnimationEvent.Invoke(name);
            return same();
        },
        [&] {
            // Called only while the state is still the one that began the step.
            if (clip_.loop) return true;
            // The first exit transition added for this state wins. The loop must end after Enter,
            // whose behaviours may add transitions and so move the vector's contents.
            for (const Transition& t : transitions_) {
                if (t.trigger == kNone && t.from == current_) {
                    Enter(t.to);
                    break;
                }
            }
            return same();
        });
}

}  // namespace engine
