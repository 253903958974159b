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

    // The same texts written at `out`, giving the end of the text. The general form needs room for
    // kShortTextRoom characters, the 64-bit and top-two forms for kTopTwoRoom ("999.99ag"). The
    // top-two form takes the number made of the top group and the one below it (below a million).
    static constexpr std::size_t kShortTextRoom = 32;
    static constexpr std::size_t kTopTwoRoom = 8;
    static char* WriteShortText(char* out, int32_t top, int32_t second, std::size_t groupCount);
    static char* WriteShortText(char* out, uint64_t value);
    static char* WriteShortTextOfTopTwo(char* out, uint64_t topTwo, std::size_t groupCount);

    static constexpr uint64_t kGroupValue = 1000;
    // 2^64 has 20 digits.
    static constexpr std::size_t kMaxULongGroups = 7;
    // The three-digit groups of a 64-bit value, 1 for 0.
    static std::size_t GroupCountOf(uint64_t value);

    // Every group from the top down with its unit letter, each followed by one blank.
    static std::string FullText(std::string_view digits);
};
