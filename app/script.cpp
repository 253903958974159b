/*
 * Turns script text into an ordered list of timed steps, stopping at the first line that is wrong.
 * LoadScript reads the file and hands its text to ParseScript, which strips comments, skips blank
 * lines and passes the rest to ReadStep. ReadStep looks the verb up in a table whose row gives the
 * argument count, the usage text and the function that fills the step. Errors travel up as plain
 * strings, empty meaning success, until ParseScript adds the line number and LoadScript the file
 * name.
 */
#include "app/script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "app/scene_renderer.h"
#include "engine/input.h"
#include "platform/file_io.h"

namespace {

// Stripping \r lets scripts with Windows line endings parse. Blank text gives an empty string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A # at the start of a line or after a space begins a comment.
std::string WithoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        // A # inside a word stays, so "ui a#1.json" keeps its whole file name.
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

struct Words {
    std::vector<std::string> list;
    std::string rest;  // the text after the verb, trimmed (a file name may hold spaces)
};

// Accepts the text only when strtod consumes all of it and the value is finite, so "1.5s", "nan"
// and "1e999" fail. On failure out keeps its old value.
bool Number(const std::string& text, double& out) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Only the text is lowercased, so the ending must be passed in lower case: "Shot.PNG" matches
// ".png". A bare ".png" fails, because some name must come before the ending.
bool EndsWith(std::string text, std::string_view ending) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.size() > ending.size() && text.ends_with(ending);
}

// A verb reads its arguments into the step and tells what is wrong with them (empty: nothing).
using ReadArguments = std::function<std::string(const Words&, ScriptStep&)>;

// Indexes the first two words without checking that they exist; ReadStep has compared the word
// count with the verb's by then. The canvas edges count as inside, so 720 1280 is accepted.
std::string Point(const Words& words, ScriptStep& step) {
    double x = 0, y = 0;
    if (!Number(words.list[0], x) || !Number(words.list[1], y)) return "x and y must be numbers";
    if (x < 0 || x > SceneRenderer::kCanvasWidth || y < 0 || y > SceneRenderer::kCanvasHeight) {
        return "the point is outside the 720 x 1280 canvas";
    }
    step.point = {static_cast<float>(x), static_cast<float>(y)};
    return {};
}

std::string File(const Words& words, ScriptStep& step, std::string_view ending) {
    if (!EndsWith(words.rest, ending)) return "the file must end in " + std::string(ending);
    step.file = words.rest;
    return {};
}

struct Verb {
    std::string_view name;
    ScriptStep::Kind kind;
    static constexpr size_t kRestOfLine = SIZE_MAX;  // one argument, the rest of the line (a file name)
    size_t arguments;  // words after the verb
    std::string_view usage;
    ReadArguments read;  // null for a verb without arguments
};

const std::vector<Verb>& Verbs() {
    static const std::vector<Verb> verbs = {
        {"tap", ScriptStep::Kind::Tap, 2, "tap <x> <y>", Point},
        {"hold", ScriptStep::Kind::Hold, 3, "hold <x> <y> <duration>",
         [](const Words& words, ScriptStep& step) {
             if (std::string wrong = Point(words, step); !wrong.empty()) return wrong;
             if (!Number(words.list[2], step.duration) || step.duration <= 0) {
                 return std::string("the duration must be a number of seconds above 0");
             }
             return std::string();
         }},
        {"key", ScriptStep::Kind::Key, 1, "key back",
         [](const Words& words, ScriptStep& step) {
             if (words.list[0] != "back") return "unknown key " + words.list[0] + " (the key is back)";
             step.key = engine::Input::kBackKey;
             return std::string();
         }},
        {"pause", ScriptStep::Kind::Pause, 0, "pause", nullptr},
        {"resume", ScriptStep::Kind::Resume, 0, "resume", nullptr},
        {"screenshot", ScriptStep::Kind::Screenshot, Verb::kRestOfLine, "screenshot <file.png>",
         [](const Words& words, ScriptStep& step) { return File(words, step, ".png"); }},
        {"ui", ScriptStep::Kind::Ui, Verb::kRestOfLine, "ui <file.json>",
         [](const Words& words, ScriptStep& step) { return File(words, step, ".json"); }},
    };
    return verbs;
}

// The step of one line, or what is wrong with it.
std::string ReadStep(const std::string& text, ScriptStep& step) {
    std::istringstream in(text);
    std::string seconds, verbName;
    in >> seconds >> verbName;
    if (!Number(seconds, step.seconds) || step.seconds < 0) return "a step starts with its seconds, 0 or more";
    const auto& verbs = Verbs();
    const auto verb = std::find_if(verbs.begin(), verbs.end(), [&](const Verb& v) { return v.name == verbName; });
    if (verb == verbs.end()) {
        std::string known;
        for (const Verb& v : verbs) known += (known.empty() ? "" : ", ") + std::string(v.name);
        return "unknown step \"" + verbName + "\" (the steps are " + known + ")";
    }
    // For "2 hold 100 200 0.5" the stream stands after "hold" here, so rest becomes "100 200 0.5"
    // and list gets three words, the count the hold row asks for.
    Words words;
    std::getline(in, words.rest);
    words.rest = Trim(words.rest);
    std::istringstream arguments(words.rest);
    for (std::string word; arguments >> word;) words.list.push_back(word);
    const bool wellFormed =
        verb->arguments == Verb::kRestOfLine ? !words.rest.empty() : words.list.size() == verb->arguments;
    // Extra words fail as well as missing ones: "3 pause now" has one word where pause takes none.
    if (!wellFormed) return "expected <seconds> " + std::string(verb->usage);
    step.kind = verb->kind;
    if (!verb->read) return {};
    return verb->read(words, step);
}

}  // namespace

platform::Result<std::vector<ScriptStep>> ParseScript(std::string_view text) {
    std::vector<ScriptStep> steps;
    double pointerFreeAt = 0;  // a hold keeps the pointer until its end
    int heldOn = 0;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so errors name the line as an editor shows it.
        ++number;
        const std::string trimmed = Trim(WithoutComment(line));
        if (trimmed.empty()) continue;
        ScriptStep step;
        step.line = number;
        const std::string wrong = ReadStep(trimmed, step);
        auto fail = [&](const std::string& why) {
            return platform::Fail("line " + std::to_string(number) + ": " + why);
        };
        if (!wrong.empty()) return fail(wrong);
        // ScriptPlayer looks only at its next step, so an earlier time placed later would run
        // late. Equal seconds are allowed.
        if (!steps.empty() && step.seconds < steps.back().seconds) {
            return fail("the step comes before the one on line " + std::to_string(steps.back().line));
        }
        // A hold at 2 for 1.5 seconds bars taps and holds before 3.5; one at exactly 3.5 is fine,
        // since the player releases the pointer before it presses anew. Other steps may fall
        // inside a hold.
        if (step.usesPointer() && step.seconds < pointerFreeAt) {
            return fail("the pointer is still held by the step on line " + std::to_string(heldOn));
        }
        if (step.kind == ScriptStep::Kind::Hold) {
            pointerFreeAt = step.seconds + step.duration;
            heldOn = number;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

platform::Result<std::vector<ScriptStep>> LoadScript(const std::filesystem::path& file) {
    auto text = platform::ReadWholeFile(file);
    if (!text) return platform::Fail("cannot read the script " + file.string() + ": " + text.Error());
    auto steps = ParseScript(text.Value());
    if (!steps) return platform::Fail(file.string() + " " + steps.Error());
    return steps;
}
