#pragma once
// Text keys of the world boss tab and battle screen. A caption key's text is followed by a blank and
// its value ("World boss level: 3"); "[N]" takes a count of souls.

#include <string_view>

namespace WB_TextKeys {

inline constexpr std::string_view BossName = "UI_WORLDBOSS_003";
inline constexpr std::string_view TitlePrefix = "UI_WORLDBOSS_004";  // before the boss's name

// The tab.
inline constexpr std::string_view RankPrice = "UI_WORLDBOSS_001";
inline constexpr std::string_view RemainHP = "UI_WORLDBOSS_002";
inline constexpr std::string_view NameLine = "UI_WORLDBOSS_005";
inline constexpr std::string_view Level = "UI_WORLDBOSS_006";
inline constexpr std::string_view HPMax = "UI_WORLDBOSS_007";
inline constexpr std::string_view ChallengeSouls = "UI_WORLDBOSS_008";
inline constexpr std::string_view ClearSouls = "UI_WORLDBOSS_009";

// The battle and its result.
inline constexpr std::string_view HPTitle = "UI_WORLDBOSS_010";
inline constexpr std::string_view AttackTime = "UI_WORLDBOSS_011";
inline constexpr std::string_view Seconds = "UI_WORLDBOSS_012";
inline constexpr std::string_view ResultTitle = "UI_WORLDBOSS_013";
inline constexpr std::string_view ResultFailed = "UI_WORLDBOSS_014";
inline constexpr std::string_view PlayTime = "UI_WORLDBOSS_015";
inline constexpr std::string_view Minutes = "UI_WORLDBOSS_016";
inline constexpr std::string_view ResultRemainHP = "UI_WORLDBOSS_017";
inline constexpr std::string_view Deal = "UI_WORLDBOSS_018";
inline constexpr std::string_view DealStack = "UI_WORLDBOSS_019";
inline constexpr std::string_view Souls = "UI_WORLDBOSS_020";

}  // namespace WB_TextKeys
