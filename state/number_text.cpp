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

constexpr int32_t kGroupTop = 1000;

// The digits of a number from 0 to 999, faster than the general conversion.
char* WriteSmall(char* out, int32_t value) {
    if (value >= kThreeDigitSecond) *out++ = static_cast<char>('0' + value / kThreeDigitSecond);
    if (value >= kTwoDigitSecond) *out++ = static_cast<char>('0' + value / kTwoDigitSecond % kDecimalDrop);
    *out++ = static_cast<char>('0' + value % kDecimalDrop);
    return out;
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
    char text[kShortTextRoom];
    return std::string(text, WriteShortText(text, top, second, groupCount));
}

char* NumberText::WriteShortText(char* out, int32_t top, int32_t second, std::size_t groupCount) {
    char* const end = out + kShortTextRoom;
    // A top group of 0 writes nothing, as the "###" pattern does.
    if (top > 0 && top < kGroupTop) {
        out = WriteSmall(out, top);
    } else if (top != 0) {
        out = std::to_chars(out, end, top).ptr;
    }
    if (second >= kTwoDigitSecond) {
        *out++ = '.';
        if (second < kThreeDigitSecond) *out++ = '0';
        const int32_t decimals = second / kDecimalDrop;
        out = decimals < kGroupTop ? WriteSmall(out, decimals) : std::to_chars(out, end, decimals).ptr;
    }
    const std::string_view suffix = UnitSuffix::ForGroupCount(groupCount);
    return std::copy(suffix.begin(), suffix.end(), out);
}

std::string NumberText::ShortText(uint64_t value) {
    char text[kShortTextRoom];
    return std::string(text, WriteShortText(text, value));
}

char* NumberText::WriteShortText(char* out, uint64_t value) {
    // Each case divides by a constant, which compiles to a multiplication.
    switch (GroupCountOf(value)) {
        case 1: return std::to_chars(out, out + kShortTextRoom, value).ptr;
        case 2: return WriteShortTextOfTopTwo(out, value, 2);
        case 3: return WriteShortTextOfTopTwo(out, value / 1'000, 3);
        case 4: return WriteShortTextOfTopTwo(out, value / 1'000'000, 4);
        case 5: return WriteShortTextOfTopTwo(out, value / 1'000'000'000, 5);
        case 6: return WriteShortTextOfTopTwo(out, value / 1'000'000'000'000, 6);
        default: return WriteShortTextOfTopTwo(out, value / 1'000'000'000'000'000, 7);
    }
}

std::size_t NumberText::GroupCountOf(uint64_t value) {
    // The smallest value of each count from two groups on.
    static constexpr uint64_t kLeast[] = {1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000,
                                          1'000'000'000'000'000, 1'000'000'000'000'000'000};
    std::size_t groupCount = 1;
    while (groupCount < kMaxULongGroups && value >= kLeast[groupCount - 1]) ++groupCount;
    return groupCount;
}

char* NumberText::WriteShortTextOfTopTwo(char* out, uint64_t topTwo, std::size_t groupCount) {
    return WriteShortText(out, static_cast<int32_t>(topTwo / kGroupValue), static_cast<int32_t>(topTwo % kGroupValue),
                          groupCount);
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
