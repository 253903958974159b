#pragma once
// An achievement row: a ladder of sections over one counter of the player's activity.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/ach_section_sheet.h"
#include "state/base_scriptable.h"
#include "state/table_enums.h"

struct Achievement : BaseScriptable {
    // Gives the current language's text of a text key.
    using TextLookup = std::function<std::string(const std::string& key)>;

    AchType type = AchType::Attendance;
    std::string infomation;
    int32_t value = 0;
    int32_t reward = 0;
    int32_t sheet_Index_Max = 0;
    int32_t sheet_Section_StartPoint = 0;
    int32_t sheet_Section_dist = 0;
    PriceType sheet_PriceType = PriceType::Gold;
    int32_t sheet_Default_Price = 0;
    int32_t sheet_IndexPer_Price = 0;
    std::vector<AchSectionSheet> sheet;

    // Rebuilds the sections; their texts are the etcValue text with "[N]" set to each
    // section's start. Arithmetic wraps as 32-bit integers do.
    void BuildSheet(const TextLookup& text);

    // The text with every "[N]" replaced by the number.
    static std::string ReplaceN(std::string text, int32_t number);
};
