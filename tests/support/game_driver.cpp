/*
 * Plays the game by feeding pointer and key input and stepping the scene one fixed frame at a
 * time. Time moves only through Frame, which waits for replies before it steps, and the taps,
 * drags and timed runs are all built on it. Controls are found by name in the live object tree,
 * and Reaches checks that a tap would land before Tap sends it.
 */
#include "tests/support/game_driver.h"

#include <cmath>

#include "engine/input.h"
#include "engine/ui/tap_dispatcher.h"
#include "growth/get_item_popup.h"
#include "shell/dialog.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"

namespace testsupport {

namespace {

constexpr auto kWallLimit = std::chrono::minutes(1);
constexpr int kTalkTapFrames = 20;
constexpr engine::Vector2 kTalkTap{360, 300};
constexpr float kFreeWait = 600;

// Depth first, parent before children. An inactive object ends the search of its whole branch, so
// a hidden panel's controls are not found.
engine::GameObject* FindIn(engine::GameObject* object, std::string_view name) {
    if (!object->activeInHierarchy()) return nullptr;
    if (object->name() == name) return object;
    for (engine::GameObject* child : object->children()) {
        if (engine::GameObject* found = FindIn(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

GameDriver::GameDriver(Options options) {
    CommandLine line;
    line.mode = options.mode;
    line.seed = options.seed;
    line.dataDir = options.dataDir.string();
    line.serverUrl = options.serverUrl;
    line.steppedClock = true;
    auto made = GameWorld::Create(line);
    // On failure world_ stays null and the other methods use it unchecked, so a test must look at
    // ok() first.
    if (made) {
        world_ = std::move(made.Value());
    } else {
        error_ = made.Error();
    }
}

GameDriver::~GameDriver() = default;

void GameDriver::Frame() {
    world_->WaitForReplies();
    world_->scene().Frame(kFrame);
}

void GameDriver::Run(float seconds) {
    const auto frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) Frame();
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
    const auto frames = static_cast<int>(std::lround(seconds / kFrame));
    const auto giveUp = std::chrono::steady_clock::now() + kWallLimit;
    // The condition is checked before each frame and once more after the last, so it is tested
    // even with 0 seconds. Frames that the condition plays itself, as TapWhenFree's does, are not
    // counted in `frames`.
    for (int i = 0; i < frames && std::chrono::steady_clock::now() < giveUp; ++i) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

void GameDriver::TapAt(engine::Vector2 point) {
    engine::Input::PressPointer(point);
    Frame();
}

bool GameDriver::Tap(std::string_view name) {
    // Reaches has already found the object, so Find can't return null here. A refused tap plays no
    // frame.
    if (!Reaches(name)) return false;
    engine::GameObject* object = Find(name);
    TapAt(object->transform().worldRect().center());
    return true;
}

void GameDriver::Drag(engine::Vector2 from, engine::Vector2 to) {
    // With the press and the release a drag takes 10 frames, or 0.25 simulated seconds; the eighth
    // move lands on `to`.
    constexpr int kSteps = 8;
    engine::Input::HoldPointer(from);
    Frame();
    for (int step = 1; step <= kSteps; ++step) {
        engine::Input::MovePointer(from + (to - from) * (static_cast<float>(step) / kSteps));
        Frame();
    }
    engine::Input::ReleasePointer();
    Frame();
}

void GameDriver::Back() {
    engine::Input::PressKey(engine::Input::kBackKey);
    Frame();
}

engine::GameObject* GameDriver::Find(std::string_view name) const {
    for (engine::GameObject* root : world_->scene().roots()) {
        if (engine::GameObject* found = FindIn(root, name)) return found;
    }
    return nullptr;
}

bool GameDriver::Reaches(std::string_view name) const {
    engine::GameObject* object = Find(name);
    if (object == nullptr) return false;
    const engine::GameObject* hit =
        engine::TapDispatcher::TopmostTarget(world_->scene(), object->transform().worldRect().center());
    while (hit != nullptr && hit != object) hit = hit->parent();
    return hit == object;
}

bool GameDriver::TapWhenFree(std::string_view name) {
    const GetItemPopup* popup = GetItemPopup::I();
    const bool free = RunUntil(
        [&] {
            // A popup is tapped away before the control is tested, so Reaches sees the screen as
            // it is after that frame.
            if (popup != nullptr && popup->pivot->activeInHierarchy())
                TapAt(popup->pivot->transform().worldRect().center());
            return Reaches(name);
        },
        kFreeWait);
    return free && Tap(name);
}

bool GameDriver::EnterAsGuest() {
    return Enter("Spt_AppleLogin_Real");
}

bool GameDriver::EnterSignedIn() {
    return Enter("Spt_GoogleLogin_Real");
}

bool GameDriver::Enter(std::string_view loginButton) {
    const GameInitialize* init = GameInitialize::Instance();
    // Each frame the player answers what the title shows: the live guest button, the guest warning,
    // the returning player's start button, and the tutorial's lines (read a little before the tap).
    int talkFrames = 0;
    return RunUntil(
        [&] {
            // Entered, and the requests of the entry (the attendance check) have their replies.
            if (init->isEntered()) return !DBConnectBlack::Covered();
            const Dialog* dialog = Dialog::i();
            if (dialog != nullptr && dialog->isCoPlay) {
                // Every 20th talk frame taps, half a simulated second apart when each check is
                // followed by one frame. The count runs on across lines.
                if (++talkFrames % kTalkTapFrames == 0) TapAt(kTalkTap);
            } else if (!Tap("Btn_GuestConfirm") && !Tap("Btn_StartLogin")) {
                Tap(loginButton);
            }
            return false;
        },
        120);
}

}  // namespace testsupport
