#include "state/unit_math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/bignum.h"
#include "state/game_const.h"
#include "state/number_text.h"
#include "state/player_save_data.h"
#include "state/record_rules.h"
#include "state/stat_calc.h"
#include "state/unit_suffix.h"
#include "state/table_enums.h"

namespace {

constexpr int32_t kBase = GameConst::UnitLimit;
constexpr int32_t kTopCap = GameConst::UnitLimit;
constexpr int32_t kMissing = -9;
constexpr int kDecimalRadix = 10;
constexpr std::size_t kGroupDigits = 3;
constexpr uint64_t kGroupValue = 1000;
constexpr int32_t kNormalHpFactor = 10;
constexpr int32_t kBossHpFactor = 100;
constexpr int32_t kLevelsPerHpDoubling = 1000;
constexpr float kPercent = 100.0f;
constexpr float kRageCritDamage = 100.0f;
constexpr int32_t kPercentDivisor = 100;
constexpr auto kAttack = static_cast<std::size_t>(StatusType::ATK);
constexpr auto kCritDamage = static_cast<std::size_t>(StatusType::Crid);

// Decimal text of the value, with a leading '-' when negative.
std::string DecimalText(const mpz_class& value) {
    // Room for a sign and the terminating zero; the size estimate may also be one digit over.
    std::string text(mpz_sizeinbase(value.get_mpz_t(), kDecimalRadix) + 2, '\0');
    mpz_get_str(text.data(), kDecimalRadix, value.get_mpz_t());
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

// Grouping works on magnitudes; a negative amount keeps its sign in front of the text.
std::string SignedText(const mpz_class& value, std::string (*textOfDigits)(std::string_view)) {
    const std::string decimal = DecimalText(value);
    std::string_view digits = decimal;
    if (sgn(value) >= 0) return textOfDigits(digits);
    digits.remove_prefix(1);
    std::string text = textOfDigits(digits);
    text.insert(text.begin(), '-');
    return text;
}

__extension__ typedef unsigned __int128 UInt128;

// Short text of a magnitude of two limbs (2^64 up to 2^128): 7 to 13 groups.
char* WriteShortTextOf128(char* out, UInt128 value) {
    constexpr std::size_t kFirst = NumberText::kMaxULongGroups;
    constexpr std::size_t kLast = 13;
    // 1000^k for k up to kLast - 1.
    static constexpr auto kPowers = [] {
        std::array<UInt128, kLast> powers{};
        powers[0] = 1;
        for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * kGroupValue;
        return powers;
    }();
    std::size_t groupCount = kFirst;
    while (groupCount < kLast && value >= kPowers[groupCount]) ++groupCount;
    return NumberText::WriteShortTextOfTopTwo(out, static_cast<uint64_t>(value / kPowers[groupCount - 2]), groupCount);
}

// floor(|v| / d) for a quotient below a million and values within the range of a double. The
// quotient of their doubles is within 2^-30 of the exact one, so its floor is off by at most one,
// and the divisor's multiples tell which way.
uint64_t SmallQuotient(mpz_srcptr v, mpz_srcptr d) {
    thread_local mpz_class product;
    const mpz_ptr p = product.get_mpz_t();
    const auto estimate = static_cast<unsigned long>(std::fabs(mpz_get_d(v)) / mpz_get_d(d));
    mpz_mul_ui(p, d, estimate);
    if (mpz_cmpabs(p, v) > 0) return estimate - 1;
    mpz_add(p, p, d);
    return mpz_cmpabs(p, v) <= 0 ? estimate + 1 : estimate;
}

// Writes the short text of |value| from its top two groups and its group count at `out` (room for
// NumberText::kTopTwoRoom) and gives its end, or null past the powers kept (the caller then writes
// every digit). The top two groups are the quotient by a kept power of 1000, where writing every
// digit costs a pass per limb.
char* WriteShortTextOfMagnitude(char* out, const mpz_class& value) {
    static_assert(GMP_NUMB_BITS == 64 && GMP_NAIL_BITS == 0, "limbs are taken as 64-bit magnitudes");
    const mpz_srcptr v = value.get_mpz_t();
    const std::size_t limbs = mpz_size(v);
    if (limbs <= 1) return NumberText::WriteShortText(out, static_cast<uint64_t>(mpz_getlimbn(v, 0)));
    if (limbs == 2) {
        return WriteShortTextOf128(out, (static_cast<UInt128>(mpz_getlimbn(v, 1)) << GMP_NUMB_BITS) | mpz_getlimbn(v, 0));
    }
    constexpr std::size_t kKeptPowers = UnitSuffix::kCount + 4;
    static_assert(kKeptPowers * kGroupDigits < std::numeric_limits<double>::max_exponent10);
    // 1000^k for k below kKeptPowers.
    static const std::vector<mpz_class> powers = [] {
        std::vector<mpz_class> list(kKeptPowers);
        list[0] = 1;
        for (std::size_t k = 1; k < list.size(); ++k) list[k] = list[k - 1] * kGroupValue;
        return list;
    }();
    // The digit count is exact or one over, so the group count is exact or one over.
    std::size_t groupCount = (mpz_sizeinbase(v, kDecimalRadix) + kGroupDigits - 1) / kGroupDigits;
    if (groupCount > kKeptPowers) return nullptr;
    if (mpz_cmpabs(v, powers[groupCount - 1].get_mpz_t()) < 0) --groupCount;
    return NumberText::WriteShortTextOfTopTwo(out, SmallQuotient(v, powers[groupCount - 2].get_mpz_t()), groupCount);
}

// Toward zero; a value with no integer (NaN, infinity) counts as 0.
mpz_class Truncate(float value) {
    return platform::TruncateToBigInt(value).ValueOr(mpz_class(0));
}

// Damage never goes below 0, as the 64-bit values cannot.
mpz_class AtLeastZero(mpz_class value) {
    return sgn(value) < 0 ? mpz_class(0) : value;
}

}  // namespace

Unit UnitMath::FromInt(int32_t value, bool normalise) {
    Unit unit;
    if (value < kBase) {
        unit.step.push_back(value);
        return unit;
    }
    while (value >= kBase) {
        unit.step.push_back(value % kBase);
        value /= kBase;
    }
    unit.step.push_back(value);
    if (normalise) Normalize(unit);
    return unit;
}

Unit UnitMath::FromULong(uint64_t value) {
    std::vector<std::string> groups = NumberText::DecimalGrouping(std::to_string(value));
    return FromGroups(groups);
}

Unit UnitMath::FromGroups(std::vector<std::string>& groups) {
    Unit unit;
    unit.step.reserve(groups.size());
    for (std::string& group : groups) {
        std::reverse(group.begin(), group.end());
        int32_t value = 0;
        std::from_chars(group.data(), group.data() + group.size(), value);
        unit.step.push_back(value);
    }
    return Normalize(unit);
}

Unit UnitMath::Zero() {
    Unit unit;
    unit.step.push_back(0);
    return unit;
}

Unit& UnitMath::Normalize(Unit& unit) {
    std::vector<int32_t>& step = unit.step;
    if (step.empty()) return unit;

    for (std::size_t i = 0; i + 1 < step.size(); ++i) {
        if (step[i] < 0) {
            // Stored groups may hold anything a save text carried.
            step[i + 1] = RecordRules::SaturatingAdd(step[i + 1], -1);
            step[i] = RecordRules::SaturatingAdd(step[i], kBase);
        }
    }
    if (step.back() < 0) unit.isNegative = true;
    const Unit zero = FromInt(0, false);
    unit.isZero = Compare(&unit, &zero) == 0;

    // The count is read afresh each turn, so a group appended here carries in its turn too.
    for (std::size_t i = 0; i < step.size(); ++i) {
        if (step[i] < kBase) continue;
        const int32_t carry = step[i] / kBase;
        step[i] %= kBase;
        if (i + 1 < step.size()) {
            step[i + 1] = RecordRules::SaturatingAdd(step[i + 1], carry);
        } else if (step.size() >= kMaxGroups) {
            step.resize(kMaxGroups);
            step.back() = kTopCap;
        } else {
            step.push_back(carry);
        }
    }
    // A stored Unit may arrive with more groups than the limit: hold it at the cap as well.
    if (step.size() > kMaxGroups) {
        step.resize(kMaxGroups);
        step.back() = kTopCap;
    }
    if (step.back() > kTopCap) step.back() = kTopCap;
    if (step.size() >= 2 && step.back() <= 0) step.pop_back();
    return unit;
}

int32_t UnitMath::Compare(const Unit* a, const Unit* b) {
    if (a == nullptr || b == nullptr) return kMissing;
    if (a->step.size() != b->step.size()) return a->step.size() > b->step.size() ? 1 : -1;
    if (a->step.empty()) return 0;
    const int32_t topA = a->step.back();
    const int32_t topB = b->step.back();
    if (topA == topB) return 0;
    return topA > topB ? 1 : -1;
}

bool UnitMath::IsZero(const Unit& unit) {
    const Unit zero = FromInt(0, false);
    return Compare(&unit, &zero) == 0;
}

std::string UnitMath::ULongToText(uint64_t value) {
    return NumberText::ShortText(value);
}

std::string UnitMath::BigToText(const mpz_class& value) {
    // Written in place inside the string, which holds a sign and the text without allocating.
    std::string text(1 + NumberText::kTopTwoRoom, '-');
    char* const start = text.data() + (sgn(value) < 0 ? 1 : 0);
    if (char* end = WriteShortTextOfMagnitude(start, value)) {
        text.resize(static_cast<std::size_t>(end - text.data()));
    } else {
        text = SignedText(value, NumberText::ShortText);
    }
    return text;
}

std::string UnitMath::UnitToText(const Unit* unit) {
    return unit == nullptr ? "0" : unit->ShortText();
}

std::string UnitMath::BigToFullText(const mpz_class& value) {
    return SignedText(value, NumberText::FullText);
}

mpz_class UnitMath::StageMonsterHp(int32_t level, CombatType type) {
    const mpz_class factor = type == CombatType::Normal ? kNormalHpFactor : kBossHpFactor;
    const mpz_class square = mpz_class(level) * level;
    const auto doublings = static_cast<uint32_t>(std::max(0, level / kLevelsPerHpDoubling));
    return square * factor * platform::PowerOfTwo(doublings);
}

mpz_class UnitMath::AttackDamage(const PlayerSaveData& data, bool isRage) {
    mpz_class base = mpz_class(data.Level_dmg) * data.Level_dmg;
    base = AtLeastZero(base + Truncate(data.Bonus_Equip_Ability_point[kAttack]));
    // As for the stored values, a percent bonus of 0 or less changes nothing.
    const mpz_class rate = Truncate(data.Bonus_Equip_Ability_rate[kAttack]);
    if (sgn(rate) > 0) base += base * rate / kPercentDivisor;
    const float percent = kPercent * StatCalc::RageBuffFactor(data, isRage);
    const mpz_class factor = AtLeastZero(Truncate(percent * StatCalc::TotalDamageFactor(data)));
    return base * factor / kPercentDivisor;
}

mpz_class UnitMath::CriticalDamage(const PlayerSaveData& data, bool isRage) {
    const float base = data.ATK_crid + data.Bonus_Equip_Ability_point[kCritDamage];
    float c = base * (1.0f + data.Bonus_Equip_Ability_rate[kCritDamage] / kPercent);
    if (isRage) c += kRageCritDamage;
    return AttackDamage(data, isRage) * AtLeastZero(Truncate(c)) / kPercentDivisor;
}
