#pragma once
// An animation state machine as a logical model: named states with clip lengths, triggers that take
// transitions (from one state or from any), transitions at a clip's end, events at clip times, and
// behaviours called when a state is entered. Nothing is drawn here.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip_playback.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class Animator : public Component {
  public:
    // Length of a state entered without being added (logged once per name).
    static constexpr float kUndefinedLength = 1;
    using StateEnter = std::function<void(const std::string& state)>;

    float speed = 1;
    // Animation events, by name, when the clip passes their time.
    Event<const std::string&> onAnimationEvent;

    // The first state added is the one the machine starts in (no enter behaviours run for it).
    void AddState(std::string name, float length, bool loop = false);
    // Taken when the trigger is set while in `from` ("" for any state); the trigger is used up.
    void AddTransition(std::string from, std::string to, std::string trigger);
    // Taken when the clip of `from` (without loop) reaches its end.
    void AddExitTransition(std::string from, std::string to);
    void AddEvent(std::string_view state, float time, std::string name);
    // Runs when `state` is entered ("" for every state).
    void AddStateEnterBehaviour(std::string state, StateEnter behaviour);

    // Enters the state at once from its start, also when it is the current one.
    void Play(std::string_view state);
    // Enters the state now and blends over `seconds` (IsInTransition meanwhile); 0 is the same as Play.
    void CrossFade(std::string_view state, float seconds);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    const std::string& currentStateName() const { return current_; }
    bool IsName(std::string_view state) const { return current_ == state; }
    // Time in the state as a fraction of its length (past 1 for a finished or looping clip).
    float normalizedTime() const;
    bool IsInTransition() const { return blendLeft_ > 0; }

  protected:
    void Update() override;

  private:
    struct State {
        float length = 0;
        bool loop = false;
        std::vector<ClipEvent> events;
    };
    struct Transition {
        std::string from;
        std::string to;
        std::string trigger;  // empty: at the clip's end
    };

    State& Find(std::string_view name);
    void Enter(std::string_view state);
    bool TakeTriggeredTransition();

    std::map<std::string, State, std::less<>> states_;
    std::vector<Transition> transitions_;
    std::deque<std::pair<std::string, StateEnter>> behaviours_;
    std::vector<std::string> triggers_;
    std::string current_;
    const State* currentState_ = nullptr;  // of current_; map entries stay put
    ClipPlayback clip_;
    uint64_t entries_ = 0;  // tells one entering from the next
    float blendLeft_ = 0;
};

}  // namespace engine
