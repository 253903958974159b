#pragma once
// The heroine's fighting values from her stored levels and owned equipment: bonus arrays, the four
// stored attack values, attack interval, critical chance and damage, upgrade costs and panel texts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/equip.h"
#include "state/player_default_data.h"
#include "state/player_save_data.h"
#include "state/table_enums.h"

class StatCalc {
  public:
    // ----- Equipment bonuses and stored attack values -----

    // Rebuilds both bonus arrays from the owned rows of equipList (a pet only while it is active),
    // then RecalcAttack; relayoutPets, when given, runs last so the pets copy the new values.
    static void RecalcEquipBonus(PlayerSaveData& data, const std::vector<std::shared_ptr<Equip>>& equipList,
                                 const PlayerDefaultData& defaults, bool isRage,
                                 const std::function<void()>& relayoutPets = nullptr);
    // Adds abilities 0 and 1 of the row at this owned level to the bonus arrays.
    static void AddEquipAbilities(PlayerSaveData& data, const Equip& row, int32_t level);
    // Caps the five levels, then dmg_ATK_default, dmg_ATK_equip, dmg_ATK_last and dmg_ATK_Critical.
    static void RecalcAttack(PlayerSaveData& data, const PlayerDefaultData& defaults, bool isRage);
    // RageBuffFactor times TotalDamageFactor.
    static float AttackMultiplier(const PlayerSaveData& data, bool isRage);
    // 1, or 1.5 in rage, doubled while the attack buff runs.
    static float RageBuffFactor(const PlayerSaveData& data, bool isRage);
    // 1 + Level_totalD / 100.
    static float TotalDamageFactor(const PlayerSaveData& data);

    // ----- Interval and critical values -----

    // Seconds between automatic attacks. A count or result that cannot make a usable interval is
    // logged and gives the interval of Default_ATKCOUNT alone, so the attack loop never runs wild.
    static float Cal_PlayerAttackRate(const PlayerSaveData& data, const PlayerDefaultData& defaults);
    static float CritChanceBase(const PlayerSaveData& data);
    static float CritChanceBonus(const PlayerSaveData& data);
    static float CritChance(const PlayerSaveData& data);
    static float CritDamageBase(const PlayerSaveData& data, const PlayerDefaultData& defaults);
    static float CritDamageBonus(const PlayerSaveData& data);
    static float CritDamage(const PlayerSaveData& data, const PlayerDefaultData& defaults, bool isRage);
    // Gold for the next level of a status (ATK, Rate, Cri, Crid); 0 for any other status.
    static uint64_t StatusUpgradeCost(const PlayerSaveData& data, StatusType status);

    // ----- Upgrade panel texts -----
    // speedFormat is the localised "UI_ETC_110" text, whose "{0}" takes the number.

    static std::string BuffText(const PlayerSaveData& data, bool isRage);
    // Short text of a x dmg_ATK_last x b per second of the attack interval.
    static std::string LastAttackText(const PlayerSaveData& data, const PlayerDefaultData& defaults, float a,
                                      float b);
    static std::string AttackSpeedText(const PlayerSaveData& data, const PlayerDefaultData& defaults,
                                       std::string_view speedFormat);
    static std::string RateLevelText(const PlayerSaveData& data, const PlayerDefaultData& defaults,
                                     std::string_view speedFormat);
    // noAutoText is the localised "UI_ETC_111" text, shown while there is no automatic speed bonus.
    static std::string AutoSpeedText(const PlayerSaveData& data, std::string_view speedFormat,
                                     std::string_view noAutoText);
};
