#pragma once
// A script of timed steps for the headless and screenshot modes, one a line:
//     <seconds> tap <x> <y>              <seconds> hold <x> <y> <duration>
//     <seconds> key back                 <seconds> screenshot <file.png>
//     <seconds> ui <file.json>           <seconds> pause     <seconds> resume
// in canvas coordinates (720 x 1280, origin bottom left, y up). A # at the start of a line or after a
// space begins a comment. Steps run in file order, so their seconds may not go down.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "platform/result.h"

struct ScriptStep {
    enum class Kind { Tap, Hold, Key, Pause, Resume, Screenshot, Ui };

    int line = 0;
    double seconds = 0;
    Kind kind = Kind::Tap;
    engine::Vector2 point{};  // tap, hold
    double duration = 0;      // hold
    std::string key;          // key: the engine's key name
    std::string file;         // screenshot, ui

    // Input (and the app's pause notice) goes in before its frame; what the frame showed is taken
    // after it.
    bool isInput() const { return kind != Kind::Screenshot && kind != Kind::Ui; }
    bool usesPointer() const { return kind == Kind::Tap || kind == Kind::Hold; }
};

// Every step, or the first malformed line's number and what is wrong with it.
platform::Result<std::vector<ScriptStep>> ParseScript(std::string_view text);
platform::Result<std::vector<ScriptStep>> LoadScript(const std::filesystem::path& file);
