/*
 * Spells out the table of unit letters that UnitSuffix::ForGroupCount reads at the group count
 * minus one, stopping at the last entry.
 */
#include "state/unit_suffix.h"

const std::array<std::string_view, UnitSuffix::kCount> UnitSuffix::list = {
    "",  "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",  "n",  "o",  "p",  "q",  "r",  "s",
    "t", "u", "v", "w", "x", "y", "z", "A", "B", "C", "D", "E", "F", "G",  "H",  "I",  "J",  "K",  "L",  "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "aa", "ab", "ac", "ad", "ae", "af", "ag",
};
