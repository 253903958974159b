#pragma once
// An animation state machine as a logical model: named states with clip lengths, triggers that take
// transitions (from one state or from any), transitions at a clip's end, events at clip times, and
// behaviours called when a state is entered. Nothing is drawn here.

#include <cstdint>
#include <deque>
#include <functional>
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

    const std::string& currentStateName() const;
    bool IsName(std::string_view state) const { return currentStateName() == state; }
    // Time in the state as a fraction of its length (past 1 for a finished or looping clip).
    float normalizedTime() const;
    bool IsInTransition() const { return blendLeft_ > 0; }

  protected:
    void Update() override;

  private:
    // States and triggers are known by their place in their lists, looked up by name once when a
    // transition, event or behaviour is added or a caller names them.
    using Id = uint32_t;
    static constexpr Id kNone = UINT32_MAX;

    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        bool defined = false;  // added, or entered once without being added (and logged)
        std::vector<ClipEvent> events;
    };
    struct Transition {
        Id from;     // kNone: from any state
        Id to;
        Id trigger;  // kNone: at the clip's end
    };
    struct Behaviour {
        Id state;  // kNone: every state
        StateEnter enter;
    };
    struct Trigger {
        std::string name;
        bool set = false;
    };

    // The state of that name, listed (undefined) when new.
    Id StateId(std::string_view name);
    // "" is any state.
    Id StateOrAny(std::string_view name) { return name.empty() ? kNone : StateId(name); }
    // The state, given the undefined length (logged once) when it was never added.
    State& Defined(Id state);
    // The trigger of that name, listed when new; FindTrigger gives kNone for a name never used.
    Id TriggerId(std::string_view name);
    Id FindTrigger(std::string_view name) const;
    void Reset(Id trigger);
    void Enter(Id state);
    bool TakeTriggeredTransition();

    std::deque<State> states_;  // entries stay put: a behaviour may add states while it gets a name
    std::vector<Transition> transitions_;
    std::deque<Behaviour> behaviours_;
    std::vector<Trigger> triggers_;
    uint32_t setTriggers_ = 0;
    Id current_ = kNone;
    Id lastNamed_ = kNone;  // the state StateId found last
    ClipPlayback clip_;
    uint64_t entries_ = 0;  // tells one entering from the next
    float blendLeft_ = 0;
};

}  // namespace engine
