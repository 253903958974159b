#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace {

// Matches timed waits: a blend of decimal length ends on the frame the steps add up to it.
constexpr float kBlendTolerance = 1e-6f;

}  // namespace

void Animator::AddState(std::string name, float length, bool loop) {
    State& state = states_[name];
    state.length = std::isfinite(length) && length > 0 ? length : 0.0f;
    state.loop = loop;
    if (current_.empty()) {
        current_ = name;
        currentState_ = &state;
        clip_ = {.duration = state.length, .loop = loop};
    }
}

void Animator::AddTransition(std::string from, std::string to, std::string trigger) {
    transitions_.push_back({std::move(from), std::move(to), std::move(trigger)});
}

void Animator::AddExitTransition(std::string from, std::string to) {
    transitions_.push_back({std::move(from), std::move(to), {}});
}

void Animator::AddEvent(std::string_view state, float time, std::string name) {
    Find(state).events.push_back({time, std::move(name)});
}

void Animator::AddStateEnterBehaviour(std::string state, StateEnter behaviour) {
    behaviours_.emplace_back(std::move(state), std::move(behaviour));
}

Animator::State& Animator::Find(std::string_view name) {
    auto it = states_.find(name);
    if (it != states_.end()) return it->second;
    Log::Warning("Animator: state \"" + std::string(name) + "\" is not defined; it lasts " +
                 std::to_string(kUndefinedLength) + " s");
    return states_.emplace(std::string(name), State{kUndefinedLength, false, {}}).first->second;
}

void Animator::Play(std::string_view state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Enter(state);
    blendLeft_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

void Animator::Enter(std::string_view name) {
    const State& state = Find(name);
    current_.assign(name);
    currentState_ = &state;
    clip_ = {.duration = state.length, .loop = state.loop};
    blendLeft_ = 0;
    const uint64_t entry = ++entries_;
    // The behaviours present now; one may add behaviours (the deque keeps the others in place) or enter
    // another state.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_ != entry) return;
        const auto& [forState, behaviour] = behaviours_[i];
        if (forState.empty() || forState == current_) behaviour(current_);
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (!GetTrigger(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(triggers_, name);
}

bool Animator::GetTrigger(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

float Animator::normalizedTime() const {
    return clip_.duration > 0 ? clip_.time / clip_.duration : 1.0f;
}

bool Animator::TakeTriggeredTransition() {
    if (triggers_.empty()) return false;
    for (const Transition& t : transitions_) {
        if (t.trigger.empty() || (!t.from.empty() && t.from != current_) || !GetTrigger(t.trigger)) continue;
        ResetTrigger(t.trigger);
        // Enter reads the name before anything can change the transitions.
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Update() {
    float step = Time::deltaTime() * speed;
    blendLeft_ -= Time::deltaTime();
    if (blendLeft_ <= kBlendTolerance) blendLeft_ = 0;
    if (TakeTriggeredTransition()) return;
    if (current_.empty()) return;

    const uint64_t entry = entries_;
    auto same = [this, entry] { return entries_ == entry; };
    clip_.Advance(
        step, currentState_->events,
        [&](const std::string& name) {
            onAnimationEvent.Invoke(name);
            return same();
        },
        [&] {
            // Called only while the state is still the one that began the step.
            if (clip_.loop) return true;
            for (const Transition& t : transitions_) {
                if (t.trigger.empty() && t.from == current_) {
                    Enter(t.to);
                    break;
                }
            }
            return same();
        });
}

}  // namespace engine
