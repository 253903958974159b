#pragma once
// GameUtil's text helpers: reward, price and ability texts built from text keys and numbers, filling
// the "[N]" placeholder of the text table. GameUtil is a namespace so that the server link can add
// its own helpers to it from server/ without clashing.

#include <cstdint>
#include <string>
#include <string_view>

#include "state/table_enums.h"

struct Equip;
struct ShopCard;

namespace GameUtil {

// The placeholder a counted text carries.
inline constexpr std::string_view kCountPlaceholder = "[N]";

// Texts of "UI_ETC_054", "UI_ETC_055" and "UI_ETC_056" with the count filled in.
std::string DiaText(int32_t n);
std::string SoulText(int32_t n);
std::string PotionText(int32_t n);
// The refusal for too few diamonds: the text of "UI_ETC_042" with the diamonds' name ("UI_DEFAULT_084")
// in its slot "{0}".
std::string TooFewDiamondsText();
// The text with every "[N]" replaced by n (plain decimal).
std::string ReplaceCount(int32_t n, std::string_view text);
std::string ReplaceCountIn(std::string_view text, int32_t n);
// The key's text up to its first "[" (a blank before the bracket is kept), or all of it.
std::string TextBeforeBracket(std::string_view key);
// The text of "UI_ETC_123", a blank, then the text.
std::string PrefixText(std::string_view text);
// The gift text of one line of a shop card: counts from the card's gifts for the Dia, Soul and
// potion keys, the card's etcValue for "UI_ETC_058", the plain text of any other key.
std::string ShopCardText(std::string_view text, std::string_view key, const ShopCard& card);
// The line of ability `index` of an equipment row: status name, value at level 1 and, below the
// row's MaxLevel, the green growth text of one more level. A locked ability gives "null".
std::string AbilityLine(const Equip& row, int32_t index);
// Text key of a stat's name in ability lines (the boss time shares the attack rate's name).
std::string_view StatusNameKey(StatusType status);

}  // namespace GameUtil
