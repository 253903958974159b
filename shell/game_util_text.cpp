/*
 * Turns text keys, counts and equipment rows into finished display strings. The counted texts
 * fetch a template through Localization and pass it to ReplaceAll, while ability lines are put
 * together from a translated stat name, a whole-number value and an optional growth part. Values
 * go through BigInt, and fractions are dropped before any arithmetic. The functions keep no state
 * of their own, so each result follows the language at the time of the call.
 */
#include "shell/game_util_text.h"

#include "engine/log.h"
#include "platform/bignum.h"
#include "shell/localization.h"
#include "state/equip.h"
#include "state/player_data.h"
#include "state/shop_card.h"
#include "state/unit_math.h"

namespace {

constexpr std::string_view kKeyDia = "UI_ETC_054";
constexpr std::string_view kKeySoul = "UI_ETC_055";
constexpr std::string_view kKeyPotion = "UI_ETC_056";
constexpr std::string_view kKeyEtcValue = "UI_ETC_058";
constexpr std::string_view kKeyPrefix = "UI_ETC_123";
constexpr std::string_view kKeyTooFew = "UI_ETC_042";
constexpr std::string_view kKeyDiaName = "UI_DEFAULT_084";
constexpr std::string_view kTooFewSlot = "{0}";
constexpr std::string_view kLockedLine = "null";
constexpr std::string_view kGrowthOpen = "<color=#2AFF00> ";
constexpr std::string_view kGrowthClose = "</color>";

// The search goes on in the source text after each match, so a value that itself contains the
// pattern is not expanded again. The pattern must not be empty, since the search position would
// then never advance. With "[N]" and "5", "A[N]B[N]" becomes "A5B5".
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view value) {
    std::string result;
    size_t from = 0;
    for (size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, from)) {
        result.append(text.substr(from, at - from)).append(value);
        from = at + pattern.size();
    }
    result.append(text.substr(from));
    return result;
}

// Table values are floats; one that is not finite counts as 0.
platform::BigInt Truncate(float value) {
    return platform::TruncateToBigInt(static_cast<double>(value)).ValueOr(platform::BigInt(0));
}

// The level an ability line shows: 1, or Level_Max for an ability limited to level 1 or less.
int32_t ShownLevel(const Ability& ability) {
    int32_t level = 1;
    if (ability.isLevelLimit && ability.Level_Max <= 1) level = ability.Level_Max;
    // A limit of 0 is shown as level 1, so the per-level value still counts once.
    return level == 0 ? 1 : level;
}

// What one more level adds, while the row is below its MaxLevel; empty at MaxLevel.
std::string GrowthText(const Equip& row, const Ability& ability) {
    const int32_t owned = PlayerData::OwnedLevel(row);
    if (owned >= row.MaxLevel) return {};
    // At owned level 0 the amount is 0 and no number is written, but the colour tags and their
    // blank are still returned. From level 1 on, a Level_Per_Status of 3.7 contributes 3.
    const platform::BigInt perLevel = owned >= 1 ? Truncate(ability.Level_Per_Status) : platform::BigInt(0);
    std::string growth(kGrowthOpen);
    if (perLevel != 0) growth.append("+").append(UnitMath::BigToText(perLevel));
    return growth.append(kGrowthClose);
}

}  // namespace

namespace GameUtil {

std::string_view StatusNameKey(StatusType status) {
    switch (status) {
        case StatusType::ATK:
            return "UI_DEFAULT_038";
        case StatusType::Rate:
            return "UI_DEFAULT_039";
        case StatusType::Cri:
            return "UI_DEFAULT_040";
        case StatusType::Crid:
            return "UI_DEFAULT_041";
        case StatusType::BossTime:
            return "UI_DEFAULT_039";
        case StatusType::GoldBonus:
            return "UI_DEFAULT_059";
    }
    // Reached only for a value outside the listed stats; AbilityLine then leaves the name empty
    // instead of looking up an empty key.
    return {};
}

std::string ReplaceCount(int32_t n, std::string_view text) {
    return ReplaceAll(text, kCountPlaceholder, std::to_string(n));
}

std::string ReplaceCountIn(std::string_view text, int32_t n) {
    return ReplaceCount(n, text);
}

std::string TooFewDiamondsText() {
    std::string text = Localization::GetText(kKeyTooFew);
    // Only the first slot is filled, and a text without the slot is returned as it stands.
    if (const size_t at = text.find(kTooFewSlot); at != std::string::npos) {
        text.replace(at, kTooFewSlot.size(), Localization::GetText(kKeyDiaName));
    }
    return text;
}

std::string DiaText(int32_t n) {
    return ReplaceCount(n, Localization::GetText(kKeyDia));
}

std::string SoulText(int32_t n) {
    return ReplaceCount(n, Localization::GetText(kKeySoul));
}

std::string PotionText(int32_t n) {
    return ReplaceCount(n, Localization::GetText(kKeyPotion));
}

std::string TextBeforeBracket(std::string_view key) {
    std::string text = Localization::GetText(key);
    const size_t bracket = text.find('[');
    // A bracket at the very start leaves an empty text. The missing-key text has its language in
    // brackets right after the key, so a missing key comes back here as the bare key.
    if (bracket != std::string::npos) text.resize(bracket);
    return text;
}

std::string PrefixText(std::string_view text) {
    return Localization::GetText(kKeyPrefix) + " " + std::string(text);
}

// The text argument is used only for the etcValue case; the other keys fetch their own text. When
// etcValue is empty, that key falls through to the plain lookup at the end.
std::string ShopCardText(std::string_view text, std::string_view key, const ShopCard& card) {
    if (key == kKeyDia) return DiaText(card.Gift_Dia);
    if (key == kKeySoul) return SoulText(card.Gift_Soul);
    if (key == kKeyPotion) return PotionText(card.Gift_Potion);
    if (key == kKeyEtcValue && !card.etcValue.empty())
        return ReplaceAll(text, kCountPlaceholder, card.etcValue);
    // Tested before the lookup, because an empty key would otherwise be looked up like any other.
    if (key.empty()) return {};
    return Localization::GetText(key);
}

std::string AbilityLine(const Equip& row, int32_t index) {
    // The negative test must come first, because the cast to size_t would turn -1 into a huge
    // index.
    if (index < 0 || static_cast<size_t>(index) >= row.List_ability.size()) {
        // Rows carry two abilities; a shorter list is a table fault, shown like a locked line.
        engine::Log::Error("GameUtil: equipment row " + std::to_string(row.IndexOfList) + " has no ability " +
                           std::to_string(index));
        return std::string(kLockedLine);
    }
    const Ability& ability = row.List_ability[static_cast<size_t>(index)];
    if (ability.isLock) return std::string(kLockedLine);

    // Both table values lose their fraction before they are added: a default of 1.9 and 0.9 per
    // level give 1 + 0 * 1 = 1, not 2.
    const platform::BigInt value =
        Truncate(ability.Default_Status_Value) + Truncate(ability.Level_Per_Status) * ShownLevel(ability);
    const std::string growth = GrowthText(row, ability);
    const std::string_view nameKey = StatusNameKey(ability.status);
    const std::string name = nameKey.empty() ? std::string() : Localization::GetText(nameKey);

    // Rate lines take their sign from the value. A value of -5 is negated to 5 before formatting,
    // so the minus is written once, in front.
    if (ability.operation == OperationType::Rate) {
        const bool negative = value < 0;
        const std::string amount = UnitMath::BigToText(negative ? platform::BigInt(-value) : value);
        return name + (negative ? " -" : " +") + amount + "%" + growth;
    }
    // Here the sign comes from the operation instead, and only Crid is followed by a percent sign.
    const std::string sign = ability.operation == OperationType::Plus ? "+" : "-";
    const std::string percent = ability.status == StatusType::Crid ? "%" : "";
    return name + " " + sign + UnitMath::BigToText(value) + percent + growth;
}

}  // namespace GameUtil
