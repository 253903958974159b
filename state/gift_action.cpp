/*
 * Writes a reward as text and reads it back, with Parts doing the splitting for Parse. Make does
 * not check the kind: one containing "_" shifts the parts, so kind "A_B" with 5 yields a text
 * whose part 2 is "B", which Parse rejects.
 */
#include "state/gift_action.h"

#include <charconv>

namespace {

constexpr char kSeparator = '_';
constexpr std::string_view kPrefix = "ACTION";
constexpr size_t kKindPart = 1;
constexpr size_t kNumberPart = 2;

}  // namespace

std::string GiftAction::Make(std::string_view kind, int32_t n) {
    std::string text(kPrefix);
    text += kSeparator;
    text += kind;
    text += kSeparator;
    text += std::to_string(n);
    return text;
}

std::vector<std::string_view> GiftAction::Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(kSeparator); at != std::string_view::npos; at = text.find(kSeparator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is added even when empty, so there is at least one part,
    // and "A_" gives two.
    parts.push_back(text.substr(start));
    return parts;
}

platform::Result<GiftAction> GiftAction::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Parts(text);
    if (parts.size() <= kNumberPart) {
        return platform::Fail("gift action \"" + std::string(text) + "\": fewer than three parts");
    }
    const std::string_view number = parts[kNumberPart];
    GiftAction action{std::string(parts[kKindPart]), 0};
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), action.n);
    // The end check refuses trailing characters: "12x" converts to 12 but stops before the x.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
        return platform::Fail("gift action \"" + std::string(text) + "\": \"" + std::string(number) +
                              "\" is not a 32-bit decimal number");
    }
    return action;
}
