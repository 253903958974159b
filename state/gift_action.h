#pragma once
// The text form of one reward, "ACTION_{kind}_{n}": a kind word and a signed 32-bit number, joined by
// "_". Mails, attendance days, shop deliveries and the sprite registry all carry rewards this way.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

struct GiftAction {
    static constexpr std::string_view kDia = "DIA";
    static constexpr std::string_view kSoul = "SOUL";
    static constexpr std::string_view kPotion = "POTION";
    static constexpr std::string_view kEquip = "EQUIP";
    static constexpr std::string_view kCs = "CS";

    std::string kind;
    int32_t n = 0;

    static std::string Make(std::string_view kind, int32_t n);
    // The text's parts between the "_" separators, empty ones included.
    static std::vector<std::string_view> Parts(std::string_view text);
    // Part 1 is the kind (compared exactly later), part 2 the number; part 0 is not examined. Fewer
    // than three parts, or a part 2 that is not a whole decimal int32, fail.
    static platform::Result<GiftAction> Parse(std::string_view text);
};
