/*
 * Derives an achievement's sections from its row values; each section's price, range and text
 * follow from its index alone.
 */
#include "state/achievement.h"

namespace {

// 32-bit arithmetic that wraps instead of overflowing.
int32_t WrapAdd(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, so the sum is taken unsigned, where it wraps modulo
    // 2^32, and cast back.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr std::string_view kCountMark = "[N]";

}  // namespace

void Achievement::BuildSheet(const TextLookup& text) {
    sheet.clear();
    const std::string description = text(etcValue);
    for (int32_t i = 0; i < sheet_Index_Max; ++i) {
        AchSectionSheet section;
        section.Index = i;
        section.Price = WrapAdd(sheet_Default_Price, WrapMul(sheet_IndexPer_Price, i));
        section.type = sheet_PriceType;
        // The start point shifts only the text, not the range: with distance 10 and start point 5,
        // section 2 runs from 20 to 30 and its text says 25.
        section.min = WrapMul(sheet_Section_dist, i);
        section.max = WrapMul(sheet_Section_dist, WrapAdd(i, 1));
        section.Infomation =
            ReplaceN(description, WrapAdd(sheet_Section_StartPoint, WrapMul(sheet_Section_dist, i)));
        sheet.push_back(std::move(section));
    }
}

std::string Achievement::ReplaceN(std::string text, int32_t number) {
    const std::string digits = std::to_string(number);
    // The search resumes behind the inserted digits, so replaced text is not scanned again.
    for (size_t at = text.find(kCountMark); at != std::string::npos;
         at = text.find(kCountMark, at + digits.size())) {
        text.replace(at, kCountMark.size(), digits);
    }
    return text;
}
