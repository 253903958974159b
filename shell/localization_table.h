#pragma once
// Reads the game's text table (XML, one "TextKey" entry per key with one child per language) into
// the key-to-text dictionary of one language, with the table's warning texts for faulty entries.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/result.h"

class LocalizationTable {
  public:
    using Content = std::unordered_map<std::string, std::string>;

    // The texts of `language`. An entry without that language adds nothing; an empty text and a key
    // that occurs more than once get their warning texts. A text that is not well-formed XML, or
    // has no entry container, is an error.
    static platform::Result<Content> Parse(std::string_view xmlText, std::string_view language);

    static std::string EmptyText(std::string_view key);
    static std::string DuplicateText(std::string_view key);
};
