/*
 * Turns marked-up label text into lines of runs, each with the colour it is drawn in. One pass
 * gathers plain characters into a run and ends that run at a line break or a colour change, with a
 * stack of colours tracking nested tags. Tag values go through the public colour parser, which
 * reads hex digits or searches a fixed table.
 */
#include "app/rich_text.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace {

struct NamedColour {
    std::string_view name;
    uint32_t rgb;
};

constexpr std::array kNamedColours{
    NamedColour{"aqua", 0x00ffff},   NamedColour{"black", 0x000000},  NamedColour{"blue", 0x0000ff},
    NamedColour{"brown", 0xa52a2a},  NamedColour{"cyan", 0x00ffff},   NamedColour{"darkblue", 0x0000a0},
    NamedColour{"fuchsia", 0xff00ff}, NamedColour{"green", 0x008000}, NamedColour{"grey", 0x808080},
    NamedColour{"gray", 0x808080},   NamedColour{"lightblue", 0xadd8e6}, NamedColour{"lime", 0x00ff00},
    NamedColour{"magenta", 0xff00ff}, NamedColour{"maroon", 0x800000}, NamedColour{"navy", 0x000080},
    NamedColour{"olive", 0x808000},  NamedColour{"orange", 0xffa500}, NamedColour{"purple", 0x800080},
    NamedColour{"red", 0xff0000},    NamedColour{"silver", 0xc0c0c0}, NamedColour{"teal", 0x008080},
    NamedColour{"white", 0xffffff},  NamedColour{"yellow", 0xffff00},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads two digits as one byte and scales it to 0..1: "88" is 136, so about 0.533. Both must have
// passed HexDigit already, or its -1 would go into the sum.
float Channel(std::string_view hex, size_t at) {
    return static_cast<float>(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1])) / 255.0f;
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

// On failure out is left as it was. Table names match only in lower case, while hex digits may be
// in either case.
bool ParseColourName(std::string_view name, engine::Color& out) {
    name = Unquoted(name);
    if (!name.empty() && name.front() == '#') {
        std::string_view hex = name.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        for (char c : hex) {
            if (HexDigit(c) < 0) return false;
        }
        out = {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), hex.size() == 8 ? Channel(hex, 6) : 1.0f};
        return true;
    }
    for (const NamedColour& colour : kNamedColours) {
        if (colour.name == name) {
            out = {static_cast<float>((colour.rgb >> 16) & 0xff) / 255.0f,
                   static_cast<float>((colour.rgb >> 8) & 0xff) / 255.0f,
                   static_cast<float>(colour.rgb & 0xff) / 255.0f, 1.0f};
            return true;
        }
    }
    return false;
}

// The result has at least one line: empty text gives one line without runs, and a text ending in a
// line break gives an empty last line.
std::vector<RichTextLine> ParseRichText(std::string_view text, engine::Color base) {
    std::vector<RichTextLine> lines(1);
    std::vector<engine::Color> colours{base};
    std::string run;
    // Has to run before the colour stack changes, because the gathered text takes the colour now
    // on top.
    auto flush = [&] {
        if (!run.empty()) lines.back().push_back({std::move(run), colours.back()});
        run.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            flush();
            lines.emplace_back();
            continue;
        }
        if (c == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                engine::Color colour;
                if (tag.starts_with("color=") && ParseColourName(tag.substr(6), colour)) {
                    flush();
                    // Tagged text fades with its label: a tag alpha of 0.5 over a base alpha of
                    // 0.5 gives 0.25.
                    colour.a *= base.a;
                    colours.push_back(colour);
                    i = close;
                    continue;
                }
                if (tag == "/color") {
                    flush();
                    // The base colour stays at the bottom, so a stray closing tag cannot empty the
                    // stack that flush reads.
                    if (colours.size() > 1) colours.pop_back();
                    i = close;
                    continue;
                }
                const bool knownStyle = tag == "b" || tag == "/b" || tag == "i" || tag == "/i" ||
                                        tag.starts_with("size=") || tag == "/size";
                if (knownStyle) {
                    i = close;
                    continue;
                }
            }
        }
        // A '<' without a '>' after it, an unknown tag and a colour that does not parse all end up
        // here and are shown as typed.
        run.push_back(c);
    }
    flush();
    return lines;
}
