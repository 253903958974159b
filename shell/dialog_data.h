#pragma once
// One queued line of the tutorial talk box: who speaks, what, how fast, in which layout, and what
// runs when the line starts and when it has been typed out.

#include <functional>
#include <string>

struct DialogData {
    std::string nickName;
    std::string str;  // already localised
    float t = 0;      // seconds per character; 0 shows no text
    bool isCenter = false;
    std::function<void()> StartAction;
    std::function<void()> EndAction;
};
