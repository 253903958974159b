/*
 * Collects pointer, wheel and key events in a pending state, which BeginFrame turns into the
 * current state that the getters read. An event that arrives during a frame is therefore seen in
 * the next one.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

Input::State Input::pending_;
Input::State Input::current_;
bool Input::pointerOverUI_ = false;

void Input::PressPointer(Vector2 position) {
    pending_.pointerDown = true;
    pending_.pointerPosition = position;
}

void Input::HoldPointer(Vector2 position) {
    PressPointer(position);
    pending_.pointerHeld = true;
}

// Leaves pointerDown alone, so a press and release between two frames still reads as a tap.
void Input::ReleasePointer() { pending_.pointerHeld = false; }

void Input::MovePointer(Vector2 position) {
    pending_.pointerPosition = position;
}

void Input::TurnWheel(float notches) {
    // Turns add up until the next frame: 1 and then 2 read as 3.
    pending_.wheel += notches;
}

void Input::PressKey(std::string_view key) {
    pending_.keys.emplace_back(key);
}

bool Input::GetKeyDown(std::string_view key) {
    return std::find(current_.keys.begin(), current_.keys.end(), key) != current_.keys.end();
}

void Input::BeginFrame() {
    current_ = std::move(pending_);
    // A held pointer stays held from frame to frame until released; its last position stays readable.
    pending_ = {};
    pending_.pointerHeld = current_.pointerHeld;
    pending_.pointerPosition = current_.pointerPosition;
    pointerOverUI_ = false;
}

void Input::Reset() {
    pending_ = {};
    current_ = {};
    pointerOverUI_ = false;
}

}  // namespace engine
