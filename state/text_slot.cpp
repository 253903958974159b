/*
 * Copies the format piece by piece, putting the value at each "{0}"; inserted values are not
 * scanned again, so a "{0}" inside one stays.
 */
#include "state/text_slot.h"

std::string TextSlot::Fill(std::string_view format, std::string_view value) {
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text;
    std::size_t start = 0;
    for (std::size_t at = format.find(kPlaceholder); at != std::string_view::npos;
         at = format.find(kPlaceholder, start)) {
        text.append(format.substr(start, at - start)).append(value);
        start = at + kPlaceholder.size();
    }
    text.append(format.substr(start));
    return text;
}
