#pragma once
// A (localised) format text whose "{0}" places take one value: "Speed {0}", "... ID : [{0}]".

#include <string>
#include <string_view>

class TextSlot {
  public:
    // Every "{0}" of the format becomes the value; a format without one comes back unchanged.
    static std::string Fill(std::string_view format, std::string_view value);
};
