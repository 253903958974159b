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

    // Index i names a number of i + 1 groups.
    static const std::array<std::string_view, kCount> list;

    // The letter of a number with n groups; counts past the table keep its last letter.
    static std::string_view ForGroupCount(std::size_t n) {
        const std::size_t index = n == 0 ? 0 : std::min(n - 1, kCount - 1);
        return list[index];
    }
};
