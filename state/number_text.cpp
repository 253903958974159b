#include "state/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "state/unit_suffix.h"

namespace {

constexpr std::size_t kGroupDigits = 3;
// Below this the decimals of the group under the top one are not shown.
constexpr int32_t kTwoDigitSecond = 10;
constexpr int32_t kDecimalDrop = 10;

std::size_t GroupCount(std::string_view digits) {
    return std::max<std::size_t>(1, (digits.size() + kGroupDigits - 1) / kGroupDigits);
}

// Length of the top group, which holds what is left over after the full groups below it.
std::size_t TopLength(std::string_view digits, std::size_t groupCount) {
    return digits.size() - kGroupDigits * (groupCount - 1);
}

constexpr int32_t kGroupTop = 1000;
constexpr std::size_t kGroupTextSize = 4;

// The digits of 0 to 999 without leading zeros and, last, their count: one fixed copy of four bytes
// writes a group.
constexpr auto kGroupTexts = [] {
    std::array<std::array<char, kGroupTextSize>, kGroupTop> texts{};
    for (int32_t value = 0; value < kGroupTop; ++value) {
        auto& text = texts[static_cast<std::size_t>(value)];
        char digits[3] = {static_cast<char>('0' + value / 100), static_cast<char>('0' + value / 10 % 10),
                          static_cast<char>('0' + value % 10)};
        const int length = value >= 100 ? 3 : value >= 10 ? 2 : 1;
        for (int i = 0; i < length; ++i) text[static_cast<std::size_t>(i)] = digits[3 - length + i];
        text[kGroupTextSize - 1] = static_cast<char>(length);
    }
    return texts;
}();

// "00" to "99", two bytes each.
constexpr auto kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (std::size_t i = 0; i < 100; ++i) {
        digits[2 * i] = static_cast<char>('0' + i / 10);
        digits[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return digits;
}();

// The digits of a number from 0 to 999; four bytes are written.
char* WriteGroup(char* out, int32_t value) {
    const auto& text = kGroupTexts[static_cast<std::size_t>(value)];
    std::memcpy(out, text.data(), kGroupTextSize);
    return out + text[kGroupTextSize - 1];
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
        out = WriteGroup(out, top);
    } else if (top != 0) {
        out = std::to_chars(out, end, top).ptr;
    }
    // The decimals are the group's top two digits ("01" for 010); a group past 999 shows all but its last.
    if (second >= kTwoDigitSecond && second < kGroupTop) {
        out[0] = '.';
        std::memcpy(out + 1, &kTwoDigits[2 * static_cast<std::size_t>(second / kDecimalDrop)], 2);
        out += 3;
    } else if (second >= kGroupTop) {
        *out++ = '.';
        out = std::to_chars(out, end, second / kDecimalDrop).ptr;
    }
    // Both places written whatever the letter's length (the rooms allow for it): a copy of a fixed
    // size is two moves where one of the letter's size is a call.
    static_assert(UnitSuffix::kMaxLength == 2);
    const std::string_view suffix = UnitSuffix::ForGroupCount(groupCount);
    out[0] = suffix.empty() ? '\0' : suffix[0];
    out[1] = suffix.size() < 2 ? '\0' : suffix[1];
    return out + suffix.size();
}

std::string NumberText::ShortText(uint64_t value) {
    // Written in place inside the string, which holds that many characters without allocating.
    std::string text(kTopTwoRoom, '\0');
    text.resize(static_cast<std::size_t>(WriteShortText(text.data(), value) - text.data()));
    return text;
}

char* NumberText::WriteShortText(char* out, uint64_t value) {
    // Each case divides by a constant, which compiles to a multiplication.
    switch (GroupCountOf(value)) {
        case 1: return WriteGroup(out, static_cast<int32_t>(value));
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
