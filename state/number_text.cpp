#include "state/number_text.h"

#include <algorithm>
#include <charconv>

#include "state/unit_suffix.h"

namespace {

constexpr std::size_t kGroupDigits = 3;
// Below these the decimals of the group under the top one start with a zero or are not shown.
constexpr int32_t kTwoDigitSecond = 10;
constexpr int32_t kThreeDigitSecond = 100;
constexpr int32_t kDecimalDrop = 10;

std::size_t GroupCount(std::string_view digits) {
    return std::max<std::size_t>(1, (digits.size() + kGroupDigits - 1) / kGroupDigits);
}

// Length of the top group, which holds what is left over after the full groups below it.
std::size_t TopLength(std::string_view digits, std::size_t groupCount) {
    return digits.size() - kGroupDigits * (groupCount - 1);
}

int32_t ParseGroup(std::string_view text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::vector<std::string> NumberText::DecimalGrouping(std::string_view digits) {
    std::string rest(digits.rbegin(), digits.rend());
    std::vector<std::string> groups;
    std::string_view view = rest;
    while (true) {
        groups.emplace_back(view.substr(0, kGroupDigits));
        if (view.size() <= kGroupDigits) break;
        view.remove_prefix(kGroupDigits);
    }
    return groups;
}

std::string NumberText::ShortText(std::string_view digits) {
    const std::size_t groupCount = GroupCount(digits);
    if (groupCount == 1) return std::string(digits);
    const std::size_t topLength = TopLength(digits, groupCount);
    return ShortText(ParseGroup(digits.substr(0, topLength)),
                     ParseGroup(digits.substr(topLength, kGroupDigits)), groupCount);
}

std::string NumberText::ShortText(int32_t top, int32_t second, std::size_t groupCount) {
    // Room for two 32-bit numbers, ".0" and the longest unit letter.
    char text[32];
    char* at = text;
    char* const end = text + sizeof text;
    // A top group of 0 writes nothing, as the "###" pattern does.
    if (top != 0) at = std::to_chars(at, end, top).ptr;
    if (second >= kTwoDigitSecond) {
        *at++ = '.';
        if (second < kThreeDigitSecond) *at++ = '0';
        at = std::to_chars(at, end, second / kDecimalDrop).ptr;
    }
    const std::string_view suffix = UnitSuffix::ForGroupCount(groupCount);
    at = std::copy(suffix.begin(), suffix.end(), at);
    return std::string(text, at);
}

std::string NumberText::ShortText(uint64_t value) {
    constexpr uint64_t kGroup = 1000;
    if (value < kGroup) {
        char text[4];
        return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
    }
    // Climb the groups: `below` ends as the place value of the group under the top one.
    uint64_t below = 1;
    std::size_t groupCount = 2;
    while (value / below / kGroup >= kGroup) {
        below *= kGroup;
        ++groupCount;
    }
    const uint64_t topTwo = value / below;  // the top group and the one below it, under a million
    return ShortText(static_cast<int32_t>(topTwo / kGroup), static_cast<int32_t>(topTwo % kGroup), groupCount);
}

std::string NumberText::FullText(std::string_view digits) {
    if (digits.empty()) return "0";
    const std::size_t groupCount = GroupCount(digits);
    if (groupCount == 1) return std::string(digits);
    std::string text;
    std::size_t start = 0;
    std::size_t length = TopLength(digits, groupCount);
    for (std::size_t position = groupCount; position >= 1; --position) {
        text += digits.substr(start, length);
        text += UnitSuffix::ForGroupCount(position);
        text += ' ';
        start += length;
        length = kGroupDigits;
    }
    return text;
}
