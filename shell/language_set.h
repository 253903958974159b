#pragma once
// A label that shows a fixed text of the text table: its key and the label.

#include <string>

#include "engine/ui/text.h"

struct LanguageSet {
    std::string key;
    engine::Text* txt = nullptr;

    // Gives the label the key's text in the current language.
    void SetText() const;
};
