#pragma once
// Decimal grouping of a plain digit text into three-digit groups, and the short ("12.45b") and
// full ("12b 450a 000 ") number texts built on those groups.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class NumberText {
  public:
    // The groups least significant first, each with its digits in reverse order: "1234567" gives
    // "765", "432", "1".
    static std::vector<std::string> DecimalGrouping(std::string_view digits);

    // Short text of a plain digit text: the top group, two truncated decimals from the group below
    // and the unit letter of the group count.
    static std::string ShortText(std::string_view digits);

    // Short text from the top group, the group below it and the group count (two or more).
    static std::string ShortText(int32_t top, int32_t second, std::size_t groupCount);

    // Short text of a 64-bit value, worked out from its groups without writing every digit.
    static std::string ShortText(uint64_t value);

    // Every group from the top down with its unit letter, each followed by one blank.
    static std::string FullText(std::string_view digits);
};
