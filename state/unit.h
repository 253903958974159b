#pragma once
// A number as base-1000 groups, least significant first: the carrier of a number shown as text and
// stored in the save record. UnitMath builds and normalises it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Unit {
    bool isNegative = false;  // set by normalising when the top group is negative; never cleared
    bool isZero = false;      // set by normalising
    std::string UNITSTR;      // the last short text read through unitStr (nothing reads it back)
    std::vector<int32_t> step;

    // The short text of the number: "999", "1.01a"; empty for a Unit without groups.
    std::string ShortText() const;
    // The short text of the number; also kept in UNITSTR.
    const std::string& unitStr();
    void SetUnitStr(std::string text) { UNITSTR = std::move(text); }
};
