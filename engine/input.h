#pragma once
// Per-frame input. The front end (or a test) presses the pointer or keys between frames; the next frame's
// input phase makes them current, and they stay readable until the frame after.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class Input {
  public:
    static constexpr std::string_view kBackKey = "Escape";
    static constexpr std::string_view kReturnKey = "Return";

    // A tap: the primary pointer goes down at this point (scene coordinates) in the next frame and is
    // not held afterwards.
    static void PressPointer(Vector2 position);
    // A front end with real buttons: the pointer goes down in the next frame and stays held until
    // ReleasePointer (hold-to-repeat buttons read GetPointer()).
    static void HoldPointer(Vector2 position);
    static void ReleasePointer();
    // The pointer moves (held: a drag; not held: a hovering mouse) without going down.
    static void MovePointer(Vector2 position);
    // A mouse wheel turned by this many notches in the next frame (positive: away from the player).
    static void TurnWheel(float notches);
    // The named key goes down in the next frame.
    static void PressKey(std::string_view key);

    // The primary pointer went down this frame, anywhere: the raw tap, also when the UI took it.
    static bool GetPointerDown() { return current_.pointerDown; }
    // The pointer is held down this frame (only front ends that report releases hold it).
    static bool GetPointer() { return current_.pointerHeld; }
    static Vector2 pointerPosition() { return current_.pointerPosition; }
    // Wheel notches this frame.
    static float wheelDelta() { return current_.wheel; }
    // This frame's tap landed on an active raycast target (the UI consumed it).
    static bool pointerOverUI() { return pointerOverUI_; }
    static bool GetKeyDown(std::string_view key);
    static bool backKeyDown() { return GetKeyDown(kBackKey); }

    // Frame loop: pending presses become this frame's state.
    static void BeginFrame();
    static void SetPointerOverUI(bool over) { pointerOverUI_ = over; }
    static void Reset();

  private:
    struct State {
        bool pointerDown = false;
        bool pointerHeld = false;
        Vector2 pointerPosition{};
        float wheel = 0;
        std::vector<std::string> keys;
    };
    static State pending_;
    static State current_;
    static bool pointerOverUI_;
};

}  // namespace engine
