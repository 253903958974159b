/*
 * Builds the localized hint for obtaining a row: a bracketed header, then text chosen by the row's
 * table type. Normal rows mostly use their stage number, while the other types read etcValue,
 * which is a plain text key for pets and costumes but may carry a chance after a comma for legend
 * and relic rows.
 */
#include "growth/how_to_get_text.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "growth/text_format.h"
#include "shell/localization.h"

namespace {

constexpr std::string_view kHeaderKey = "EQUIP_001";
constexpr std::string_view kFirstItemKey = "EQUIP_002";
constexpr std::string_view kStageKey = "EQUIP_003";
constexpr std::string_view kDungeonKey = "EQUIP_082";
constexpr std::string_view kChanceKey = "EQUIP_083";
constexpr std::string_view kChanceEndKey = "EQUIP_084";
constexpr std::string_view kFirstItemId = "ITEM_1000";
constexpr std::string_view kStagePetId = "ITEM_1014";
constexpr std::string_view kStagePetStage = "100";
constexpr char kChanceSeparator = ',';

std::string T(std::string_view key) {
    return Localization::GetText(key);
}

// Accepts the text only if the number uses all of it: "15" gives 15, while "15%", " 15", an empty
// text and a value too large for 32 bits give nothing.
std::optional<int32_t> WholeNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Legend and relic rows: "KEY,NN", the dungeon that drops the row and the chance in percent. A value
// without its chance shows the dungeon alone.
std::string DungeonDropText(const Equip& row) {
    const std::string_view value = row.etcValue;
    const size_t comma = value.find(kChanceSeparator);
    // Without a comma, find returns npos and substr takes the whole value as the key. "KEY,15"
    // splits into "KEY" and 15.
    const std::string_view key = value.substr(0, comma);
    const std::optional<int32_t> chance =
        comma == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(comma + 1));
    // A chance that doesn't parse ends here too, so "KEY,x" shows the dungeon without a
    // percentage.
    if (!chance) return TextFormat::Fill("[{0}]\n[{1}]\n{2}", {T(kHeaderKey), T(kDungeonKey), T(key)});
    return TextFormat::Fill(
        "[{0}]\n[{1}]\n{2}-{3} {4}%{5}",
        {T(kHeaderKey), T(kDungeonKey), T(key), T(kChanceKey), std::to_string(*chance), T(kChanceEndKey)});
}

}  // namespace

std::string HowToGetText::For(const Equip& row) {
    switch (row.Tabletype) {
        case EquipTableType::normal:
            if (row.TableID == kFirstItemId)
                return TextFormat::Fill("[{0}]\n{1}", {T(kHeaderKey), T(kFirstItemKey)});
            // The inner Fill joins number and stage text into one argument: stage 30 gives "30"
            // directly followed by that text.
            return TextFormat::Fill(
                "[{0}]\n{1}", {T(kHeaderKey),
                               TextFormat::Fill("{0}{1}", {std::to_string(row.GetableStage), T(kStageKey)})});
        case EquipTableType::pet:
            if (row.TableID == kStagePetId) {
                // This one pet shows a fixed stage number ahead of its etcValue text; its
                // GetableStage isn't read.
                return TextFormat::Fill("[{0}]\n{1}{2}", {T(kHeaderKey), kStagePetStage, T(row.etcValue)});
            }
            return TextFormat::Fill("[{0}]\n{1}", {T(kHeaderKey), T(row.etcValue)});
        case EquipTableType::cloth:
            return TextFormat::Fill("[{0}]\n{1}", {T(kHeaderKey), T(row.etcValue)});
        case EquipTableType::legend:
        case EquipTableType::relic:
            return DungeonDropText(row);
    }
    return "";
}
