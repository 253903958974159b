#include "growth/text_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxFloatDigits = 9;  // enough significant digits to read any float back exactly

std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string TextFormat::Fill(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string text;
    size_t from = 0;
    while (from < format.size()) {
        const size_t open = format.find('{', from);
        if (open == std::string_view::npos) break;
        const size_t close = format.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view digits = format.substr(open + 1, close - open - 1);
        size_t index = 0;
        bool numbered = !digits.empty() && digits.size() <= 2;
        for (char c : digits) {
            numbered = numbered && c >= '0' && c <= '9';
            index = index * 10 + static_cast<size_t>(c - '0');
        }
        text.append(format.substr(from, open - from));
        if (numbered && index < args.size()) {
            text.append(*(args.begin() + index));
        } else {
            text.append(format.substr(open, close - open + 1));
        }
        from = close + 1;
    }
    text.append(format.substr(from));
    return text;
}

std::string TextFormat::OneDecimalAtMost(float value) {
    if (!std::isfinite(value)) return "0";
    std::string text = Printed("%.1f", static_cast<double>(value));
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    if (text == "-0") text = "0";
    return text;
}

std::string TextFormat::OneDecimal(float value) {
    if (!std::isfinite(value)) return "0.0";
    return Printed("%.1f", static_cast<double>(value));
}

std::string TextFormat::Shortest(float value) {
    if (!std::isfinite(value)) return "0";
    for (int digits = 1; digits < kMaxFloatDigits; ++digits) {
        char format[16];
        std::snprintf(format, sizeof format, "%%.%dg", digits);
        const std::string text = Printed(format, static_cast<double>(value));
        if (std::strtof(text.c_str(), nullptr) == value && text.find('e') == std::string::npos) return text;
    }
    return Printed("%.9g", static_cast<double>(value));
}
