#pragma once
// The three potions, in their order in remain_potion and BuffArray: red (attack), green (attack
// speed), yellow (gold of drops).

#include <array>
#include <cstdint>
#include <string_view>

struct PotionRow {
    std::string_view colour;             // the colour word of the potion shop's codes ("RED_5")
    std::string_view textKey;            // the name with its count ("[N]")
    std::string_view icon;
    std::string_view attendanceNameKey;  // the name on an attendance reward
};

inline constexpr std::array<PotionRow, 3> kPotionRows = {{
    {"RED", "UI_ETC_075", "Img_power_Portion", "UI_ETC_104"},
    {"GREEN", "UI_ETC_076", "Img_speed_Portion", "UI_ETC_105"},
    {"YELLOW", "UI_ETC_077", "Img_gold_Portion", "UI_ETC_106"},
}};

// The entry of each potion in remain_potion, BuffArray and kPotionRows. Red doubles the attack, green
// shortens the attack interval, yellow doubles the gold of drops.
enum class PotionKind : int32_t { Red, Green, Yellow };
inline constexpr int32_t kPotionKindCount = static_cast<int32_t>(kPotionRows.size());
