#pragma once
// The unit letters of the short number texts: one per count of three-digit groups, "" for numbers
// below a thousand, then "a" (thousands) up to "ag".

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

class UnitSuffix {
  public:
    static constexpr std::size_t kCount = 60;

    // No letter is longer.
    static constexpr std::size_t kMaxLength = 2;

    // Index i names a number of i + 1 groups.
    static constexpr std::array<std::string_view, kCount> list = {
        "",  "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",  "n",  "o",  "p",  "q",  "r",  "s",
        "t", "u", "v", "w", "x", "y", "z", "A", "B", "C", "D", "E", "F", "G",  "H",  "I",  "J",  "K",  "L",  "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "aa", "ab", "ac", "ad", "ae", "af", "ag",
    };
    static_assert(std::all_of(list.begin(), list.end(), [](std::string_view s) { return s.size() <= kMaxLength; }));

    // The letter of a number with n groups; counts past the table keep its last letter.
    static std::string_view ForGroupCount(std::size_t n) {
        const std::size_t index = n == 0 ? 0 : std::min(n - 1, kCount - 1);
        return list[index];
    }
};
