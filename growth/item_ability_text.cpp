#include "growth/item_ability_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "growth/text_format.h"
#include "platform/bignum.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "state/nearest_u64.h"
#include "state/unit_math.h"

namespace {

constexpr std::string_view kPercent = "%";
constexpr std::string_view kIncrementOpen = "<color=#2AFF00> ";
constexpr std::string_view kIncrementClose = "</color>";
constexpr std::string_view kPlus = "+";
constexpr std::string_view kMinus = "-";

// Toward zero into 32 bits; values past the range stop at its ends, a non-finite one counts as 0.
int32_t TruncateToInt32(float value) {
    if (!std::isfinite(value)) return 0;
    const double clamped =
        std::clamp(static_cast<double>(value), static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(clamped);
}

std::string_view Sign(OperationType operation) {
    return operation == OperationType::Minus ? kMinus : kPlus;
}

// The level the value is taken at: the owned level, held at Level_Max when limited, at least 1.
int32_t ValueLevel(const Ability& ability, int32_t ownedLevel) {
    int32_t level = ownedLevel;
    if (ability.isLevelLimit) level = std::min(level, ability.Level_Max);
    return level <= 0 ? 1 : level;
}

std::string Increment(const Ability& ability, int32_t ownedLevel, int32_t maxLevel) {
    if (ownedLevel >= maxLevel) return "";
    const int32_t step = ownedLevel < 1 ? 0 : TruncateToInt32(ability.Level_Per_Status);
    std::string text(kIncrementOpen);
    if (step != 0) text.append(kPlus).append(UnitMath::FromInt(step, true).unitStr());
    return text.append(kIncrementClose);
}

// The line's layout by operation and status; `magnitude` is the value without its sign.
std::string Line(const Ability& ability, bool negative, const std::string& signedValue,
                 const std::string& magnitude, const std::string& increment) {
    const std::string name = Localization::GetText(ItemAbilityText::StatusNameKey(ability.status));
    if (ability.operation == OperationType::Rate) {
        return TextFormat::Fill(negative ? "{0} -{1}{2}{3}" : "{0} +{1}{2}{3}",
                                {name, magnitude, kPercent, increment});
    }
    if (ability.status == StatusType::Crid) {
        return TextFormat::Fill("{0} {1}{2}{3}{4}",
                                {name, Sign(ability.operation), signedValue, kPercent, increment});
    }
    return TextFormat::Fill("{0} {1}{2}{3}", {name, Sign(ability.operation), signedValue, increment});
}

}  // namespace

std::string_view ItemAbilityText::StatusNameKey(StatusType status) {
    // The codex names no boss time.
    return status == StatusType::BossTime ? std::string_view() : GameUtil::StatusNameKey(status);
}

std::string ItemAbilityText::CodexLine(const Ability& ability, int32_t ownedLevel, int32_t maxLevel) {
    const mpz_class value =
        mpz_class(TruncateToInt32(ability.Default_Status_Value)) +
        mpz_class(TruncateToInt32(ability.Level_Per_Status)) * mpz_class(ValueLevel(ability, ownedLevel));
    const bool negative = value < 0;
    const mpz_class magnitude = abs(value);
    return Line(ability, negative, UnitMath::BigToText(value), UnitMath::BigToText(magnitude),
                Increment(ability, ownedLevel, maxLevel));
}

std::string ItemAbilityText::LevelOneLine(const Ability& ability) {
    const float value = ability.Default_Status_Value + ability.Level_Per_Status;
    const bool negative = value < 0.0f;
    // A negative value has no unsigned form: its magnitude is shown with the sign of the layout.
    const std::string magnitude = UnitMath::ULongToText(NearestU64(std::fabs(value)));
    return Line(ability, negative, magnitude, magnitude, "");
}
