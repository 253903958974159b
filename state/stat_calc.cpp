// The stat formulas: bonus arrays, stored attack values, interval and critical values, texts.

#include "state/stat_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/log.h"
#include "state/nearest_u64.h"
#include "state/number_text.h"
#include "state/text_slot.h"

namespace {

// Holds the product of two 64-bit values without overflow, so results can be capped afterwards
// instead of wrapping.
__extension__ typedef unsigned __int128 Wide;

constexpr float kPercent = 100.0f;
constexpr float kRageMultiplier = 1.5f;
constexpr float kBuffMultiplier = 2.0f;
constexpr float kRageCritDamage = 100.0f;
constexpr float kCritChancePerLevel = 0.1f;
// Attack counts added by the speed buff and by the bought auto-combat package.
constexpr int64_t kSpeedBuffCount = 500;
constexpr int64_t kAutoCombatCount = 500;
// Interval used when even the default attack count cannot make one.
constexpr float kFallbackInterval = 1.0f;
// Abilities after the first two of an equipment row give no bonus.
constexpr std::size_t kAppliedAbilities = 2;
constexpr std::size_t kAttackBuff = 0;
constexpr std::size_t kSpeedBuff = 1;
constexpr uint64_t kCostAttack = 5;
constexpr uint64_t kCostRate = 500;
constexpr uint64_t kCostCritical = 1000;
constexpr uint64_t kPercentDivisor = 100;

constexpr uint64_t kU64Max = std::numeric_limits<uint64_t>::max();

// The enum value is used directly as a position in the bonus arrays, so it must be below their
// size.
std::size_t Index(StatusType status) {
    return static_cast<std::size_t>(status);
}

uint64_t SaturateU64(Wide value) {
    return value > kU64Max ? kU64Max : static_cast<uint64_t>(value);
}

// Nearest integer of a bonus, halves to even, sign kept; a value with no integer counts as 0.
long double NearestSigned(float value) {
    return std::isfinite(value) ? std::nearbyint(value) : 0.0L;
}

// Toward zero, for the attack count; a value with no integer counts as 0.
int64_t TruncateToCount(float value) {
    constexpr float kLimit = 1e15f;  // far beyond any count, well inside int64
    if (!std::isfinite(value)) return 0;
    // Clamped before the cast, since converting a float outside the int64_t range is undefined.
    return static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}

// An entry missing from a short array counts as a buff that is not running.
bool BuffRunning(const PlayerSaveData& data, std::size_t buff) {
    return buff < data.BuffArray.size() && data.BuffArray[buff] > 0.0f;
}

// Number format "0": a whole number, halves away from zero.
std::string WholeText(float value) {
    if (!std::isfinite(value)) return "0";
    constexpr double kLimit = 9e18;
    return std::to_string(
        static_cast<int64_t>(std::clamp(std::round(static_cast<double>(value)), -kLimit, kLimit)));
}

// General number format: up to 7 significant digits, no trailing zeros.
std::string GeneralText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// Writes the capped levels back into the record, so lowering a cap in the defaults lowers saved
// levels for good. There is no lower bound.
void ClampStatusLevels(PlayerSaveData& data, const PlayerDefaultData& defaults) {
    data.Level_dmg = std::min(data.Level_dmg, defaults.StatusLevelMax_Attack);
    data.Level_rate = std::min(data.Level_rate, defaults.StatusLevelMax_Rate);
    data.Level_cri = std::min(data.Level_cri, defaults.StatusLevelMax_Cri);
    data.Level_crid = std::min(data.Level_crid, defaults.StatusLevelMax_Crid);
    data.Level_totalD = std::min(data.Level_totalD, defaults.StatusLevelMax_TotalD);
}

// The base attack is the level squared, so level 100 gives 10000. The level is widened to 64 bits
// before the multiplication.
void RecalcDefaultAttack(PlayerSaveData& data) {
    const int64_t level = data.Level_dmg;
    data.dmg_ATK_default = SaturateU64(static_cast<Wide>(level * level));
}

// Flat points come first, then the percentage of that sum. With a default of 10000, 50 points and
// a rate of 20, the sum is 10050, the extra 2010 and the result 12060.
void RecalcEquipAttack(PlayerSaveData& data) {
    const long double flat = NearestSigned(data.Bonus_Equip_Ability_point[Index(StatusType::ATK)]);
    uint64_t equip = NearestU64(static_cast<long double>(data.dmg_ATK_default) + flat);
    const float rate = data.Bonus_Equip_Ability_rate[Index(StatusType::ATK)] / kPercent;
    // A zero or negative rate adds nothing, so a rate bonus cannot lower the attack.
    if (rate > 0.0f) {
        const uint64_t extra = NearestU64(static_cast<double>(equip) * static_cast<double>(rate));
        equip = SaturateU64(static_cast<Wide>(equip) + extra);
    }
    data.dmg_ATK_equip = equip;
}

// With an equipment attack of 12060, rage, the attack buff and Level_totalD 50, the multiplier is
// 1.5 * 2 * 1.5 = 4.5 and the result 54270.
void RecalcLastAttack(PlayerSaveData& data, bool isRage) {
    const double multiplier = StatCalc::AttackMultiplier(data, isRage);
    data.dmg_ATK_last = NearestU64(multiplier * static_cast<double>(data.dmg_ATK_equip));
}

// ATK_crid is used as stored; RecalcAttack does not derive it from Level_crid. With ATK_crid 150,
// 50 points and a rate of 10, c is 200 + 20 = 220, and rage makes it 320. A last attack of 54270
// then gives 173664.
void RecalcCriticalAttack(PlayerSaveData& data, bool isRage) {
    const float base = data.ATK_crid + data.Bonus_Equip_Ability_point[Index(StatusType::Crid)];
    float c = base + base * (data.Bonus_Equip_Ability_rate[Index(StatusType::Crid)] / kPercent);
    if (isRage) c += kRageCritDamage;
    // Multiplying before dividing loses less than 1 from the result; dividing first would drop up
    // to 99 from the attack before it is scaled.
    const Wide product = static_cast<Wide>(data.dmg_ATK_last) * NearestU64(c);
    data.dmg_ATK_Critical = SaturateU64(product / kPercentDivisor);
}

}  // namespace

// ============================================================================================
// Equipment bonuses and stored attack values
// ============================================================================================

void StatCalc::RecalcEquipBonus(PlayerSaveData& data, const std::vector<std::shared_ptr<Equip>>& equipList,
                                const PlayerDefaultData& defaults, bool isRage,
                                const std::function<void()>& relayoutPets) {
    // The bonuses are summed up below, so without this reset a second call would count the
    // equipment twice.
    data.Bonus_Equip_Ability_point.fill(0.0f);
    data.Bonus_Equip_Ability_rate.fill(0.0f);
    // Entries past the table (kept from a longer table) have no row and add nothing.
    const std::size_t rows = std::min(data.EquipArray.size(), equipList.size());
    for (std::size_t i = 0; i < rows; ++i) {
        // The row pointers are dereferenced unchecked and must not be null.
        const Equip& row = *equipList[i];
        const auto owned = static_cast<std::size_t>(row.IndexOfList);
        if (row.IndexOfList < 0 || owned >= data.EquipArray.size() || data.EquipArray[owned] < 1) continue;
        // An owned pet adds its bonuses only while it is active. Other owned equipment needs no
        // such condition.
        if (row.Tabletype == EquipTableType::pet &&
            std::find(data.List_activePet.begin(), data.List_activePet.end(), row.IndexOfList) ==
                data.List_activePet.end()) {
            continue;
        }
        AddEquipAbilities(data, row, data.EquipArray[i]);
    }
    // Runs after the loop because the attack values read the finished bonus arrays. The callback
    // comes last, when the record is up to date, and may be empty.
    RecalcAttack(data, defaults, isRage);
    if (relayoutPets) relayoutPets();
}

// An ability with default 10, 2 per level and Level_Max 5 gives 10 + 2 * 5 = 20 at level 7 if it
// is level-limited, and 24 otherwise.
void StatCalc::AddEquipAbilities(PlayerSaveData& data, const Equip& row, int32_t level) {
    const std::size_t count = std::min(kAppliedAbilities, row.List_ability.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Ability& ability = row.List_ability[i];
        // A locked ability still takes up one of the applied places; a third one does not move up
        // to replace it.
        if (ability.isLock) continue;
        const int32_t effective =
            ability.isLevelLimit && level > ability.Level_Max ? ability.Level_Max : level;
        const float value =
            ability.Default_Status_Value + ability.Level_Per_Status * static_cast<float>(effective);
        // Rate abilities go to the percentage array, and every other operation counts as flat
        // points.
        auto& target = ability.operation == OperationType::Rate ? data.Bonus_Equip_Ability_rate
                                                                : data.Bonus_Equip_Ability_point;
        target[Index(ability.status)] += value;
    }
}

// The order matters: each step reads what the one before it stored, from the capped level through
// the default, equipment and last attack to the critical attack.
void StatCalc::RecalcAttack(PlayerSaveData& data, const PlayerDefaultData& defaults, bool isRage) {
    ClampStatusLevels(data, defaults);
    RecalcDefaultAttack(data);
    RecalcEquipAttack(data);
    RecalcLastAttack(data, isRage);
    RecalcCriticalAttack(data, isRage);
}

float StatCalc::AttackMultiplier(const PlayerSaveData& data, bool isRage) {
    return RageBuffFactor(data, isRage) * TotalDamageFactor(data);
}

float StatCalc::RageBuffFactor(const PlayerSaveData& data, bool isRage) {
    float factor = isRage ? kRageMultiplier : 1.0f;
    if (BuffRunning(data, kAttackBuff)) factor *= kBuffMultiplier;
    return factor;
}

float StatCalc::TotalDamageFactor(const PlayerSaveData& data) {
    return 1.0f + static_cast<float>(data.Level_totalD) / kPercent;
}

// ============================================================================================
// Interval and critical values
// ============================================================================================

float StatCalc::Cal_PlayerAttackRate(const PlayerSaveData& data, const PlayerDefaultData& defaults) {
    int64_t count = static_cast<int64_t>(defaults.Default_ATKCOUNT) + data.Level_rate +
                    TruncateToCount(data.Bonus_Equip_Ability_point[Index(StatusType::Rate)]);
    if (BuffRunning(data, kSpeedBuff)) count += kSpeedBuffCount;
    // The sense of this flag must match AutoSpeedText, which adds the same count while it is
    // false.
    if (!data.one_autocombat) count += kAutoCombatCount;

    const float rateFactor = 1.0f + data.Bonus_Equip_Ability_rate[Index(StatusType::Rate)] / kPercent;
    // A count of 200 and a rate bonus of 25 give 100 / (1.25 * 200) = 0.4; more counts mean a
    // shorter interval.
    const float interval = kPercent / (rateFactor * static_cast<float>(count));
    // The count is tested by itself because a negative count and a negative rate factor would
    // together give a positive interval. Callers divide by the result, and both this return and
    // the fallbacks below keep it finite and above 0.
    if (count > 0 && std::isfinite(interval) && interval > 0.0f) return interval;

    engine::Log::Error("Attack interval from count " + std::to_string(count) + " and rate factor " +
                       GeneralText(rateFactor) + " is not usable; using the default attack count");
    if (defaults.Default_ATKCOUNT <= 0) return kFallbackInterval;
    return kPercent / static_cast<float>(defaults.Default_ATKCOUNT);
}

// The result is in percent: level 250 gives 25.
float StatCalc::CritChanceBase(const PlayerSaveData& data) {
    return static_cast<float>(data.Level_cri) * kCritChancePerLevel;
}

// Points and rate are simply added here, both as percentage points; the rate does not scale
// anything.
float StatCalc::CritChanceBonus(const PlayerSaveData& data) {
    return data.Bonus_Equip_Ability_point[Index(StatusType::Cri)] +
           data.Bonus_Equip_Ability_rate[Index(StatusType::Cri)];
}

float StatCalc::CritChance(const PlayerSaveData& data) {
    return CritChanceBase(data) + CritChanceBonus(data);
}

float StatCalc::CritDamageBase(const PlayerSaveData& data, const PlayerDefaultData& defaults) {
    return defaults.Default_ATK_crid + static_cast<float>(data.Level_crid);
}

// The rate scales the equipment's own points and not the base: 50 points with a rate of 10 give
// 55, and without points the rate adds nothing.
float StatCalc::CritDamageBonus(const PlayerSaveData& data) {
    const float p = data.Bonus_Equip_Ability_point[Index(StatusType::Crid)];
    const float r = data.Bonus_Equip_Ability_rate[Index(StatusType::Crid)];
    return p + p * (r / kPercent);
}

float StatCalc::CritDamage(const PlayerSaveData& data, const PlayerDefaultData& defaults, bool isRage) {
    const float damage = CritDamageBase(data, defaults) + CritDamageBonus(data);
    return isRage ? damage + kRageCritDamage : damage;
}

// The cost is the level squared times a factor per status: at level 10, attack costs 500, rate
// 50000 and either critical status 100000. Level 0 costs 0, the same value that a status without
// an upgrade returns.
uint64_t StatCalc::StatusUpgradeCost(const PlayerSaveData& data, StatusType status) {
    int64_t level = 0;
    uint64_t factor = 0;
    switch (status) {
        case StatusType::ATK:
            level = data.Level_dmg;
            factor = kCostAttack;
            break;
        case StatusType::Rate:
            level = data.Level_rate;
            factor = kCostRate;
            break;
        case StatusType::Cri:
            level = data.Level_cri;
            factor = kCostCritical;
            break;
        case StatusType::Crid:
            level = data.Level_crid;
            factor = kCostCritical;
            break;
        default:
            return 0;
    }
    return SaturateU64(static_cast<Wide>(level * level) * factor);
}

// ============================================================================================
// Upgrade panel texts
// ============================================================================================

std::string StatCalc::BuffText(const PlayerSaveData& data, bool isRage) {
    const float m = RageBuffFactor(data, isRage);
    // The exact comparison works because the factor can only be 1, 1.5, 2 or 3, which floats hold
    // exactly. Without rage or buff the text is just the added percentage, "50%" at level 50; with
    // rage it is the whole multiplier, 1.5 * 1.5, shown as "225%".
    if (m == 1.0f) return std::to_string(data.Level_totalD) + "%";
    return GeneralText(m * TotalDamageFactor(data) * kPercent) + "%";
}

// Damage over time: the last attack times both caller factors times the attacks per unit of
// interval, so an interval of 0.5 doubles it.
std::string StatCalc::LastAttackText(const PlayerSaveData& data, const PlayerDefaultData& defaults, float a,
                                     float b) {
    const float perSecond = (kPercent / Cal_PlayerAttackRate(data, defaults)) / kPercent;
    const double value = static_cast<double>(a) * static_cast<double>(data.dmg_ATK_last) *
                         static_cast<double>(b) * static_cast<double>(perSecond);
    return NumberText::ShortText(NearestU64(value));
}

std::string StatCalc::AttackSpeedText(const PlayerSaveData& data, const PlayerDefaultData& defaults,
                                      std::string_view speedFormat) {
    // Shows the interval turned back into a count, with the rate bonus included: 0.5 becomes 200.
    return TextSlot::Fill(speedFormat, WholeText(kPercent / Cal_PlayerAttackRate(data, defaults)));
}

std::string StatCalc::RateLevelText(const PlayerSaveData& data, const PlayerDefaultData& defaults,
                                    std::string_view speedFormat) {
    const float count = static_cast<float>(static_cast<int64_t>(defaults.Default_ATKCOUNT) + data.Level_rate);
    // Equals 100 * count / ATK_rate, so a count of 150 with ATK_rate 100 shows 150. If ATK_rate or
    // the count is 0, WholeText ends up with "0".
    return TextSlot::Fill(speedFormat, WholeText(kPercent / (data.ATK_rate / count)));
}

// Shows the attack count from equipment, package and buff, leaving out the default count and the
// bought levels. When these add up to nothing, the caller's replacement text is returned as it is.
std::string StatCalc::AutoSpeedText(const PlayerSaveData& data, std::string_view speedFormat,
                                    std::string_view noAutoText) {
    float speed = data.Bonus_Equip_Ability_point[Index(StatusType::Rate)];
    if (!data.one_autocombat) speed += static_cast<float>(kAutoCombatCount);
    if (BuffRunning(data, kSpeedBuff)) speed += static_cast<float>(kSpeedBuffCount);
    if (speed <= 0.0f) return std::string(noAutoText);
    return TextSlot::Fill(speedFormat, WholeText(speed));
}
