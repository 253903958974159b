#pragma once
// Big-number helpers: Unit building, normalising and comparison, the short and full number texts,
// and the game formulas computed in arbitrary precision (stage hit points, shot damage).

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/unit.h"

struct PlayerSaveData;

// The kind of a fight: a wave of three monsters, a stage boss against the clock, a dungeon boss.
enum class CombatType : int32_t { Normal, Boss, Dungeon };

class UnitMath {
  public:
    // A Unit never grows past this many groups; a carry out of the last one holds it at the cap.
    static constexpr std::size_t kMaxGroups = 52;

    // Values below 1000 give the single group and are never normalised.
    static Unit FromInt(int32_t value, bool normalise);
    static Unit FromULong(uint64_t value);
    // Each entry is one group's digits in reverse order; entries are turned back to reading order.
    static Unit FromGroups(std::vector<std::string>& groups);
    // The single group 0, not normalised.
    static Unit Zero();
    // Borrow, sign, zero flag, carry, top cap and trim of one empty top group, in place.
    static Unit& Normalize(Unit& unit);
    // 1, -1 or 0 by group count and then by the top group only; -9 when an operand is missing.
    // Lower groups are not looked at, so this is a zero test, never an ordering.
    static int32_t Compare(const Unit* a, const Unit* b);
    static bool IsZero(const Unit& unit);

    // Short texts: "999", "1.01a", "18.44f".
    static std::string ULongToText(uint64_t value);
    static std::string BigToText(const mpz_class& value);
    // A missing Unit gives "0", one without groups an empty text.
    static std::string UnitToText(const Unit* unit);
    // Full text: "1b 234a 567 ".
    static std::string BigToFullText(const mpz_class& value);

    // level x level x (10 for a normal wave, else 100) x 2^(level div 1000).
    static mpz_class StageMonsterHp(int32_t level, CombatType type);
    // One shot in arbitrary precision, on the scale of the stored 64-bit attack values, so damage
    // stays continuous where shots switch from those values to these formulas.
    static mpz_class AttackDamage(const PlayerSaveData& data, bool isRage);
    static mpz_class CriticalDamage(const PlayerSaveData& data, bool isRage);
};
