#include "localserver/form_request.h"

#include "localserver/utf8_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace localserver {

FormRequest FormRequest::FromBody(const std::string& body) {
    std::multimap<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = std::min(body.find('&', start), body.size());
        std::string_view pair(body.data() + start, end - start);
        // Only the first "=" separates: Base64 values end in "=" when a client leaves it unescaped.
        std::size_t equals = pair.find('=');
        if (!pair.empty()) {
            fields.emplace(Decode(pair.substr(0, equals)), equals == std::string_view::npos
                                                               ? std::string()
                                                               : Decode(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return FormRequest(std::move(fields));
}

namespace {

// Hex digit values; -1 for every other byte.
constexpr std::array<signed char, 256> kHexValue = [] {
    std::array<signed char, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        table['a' + i] = static_cast<signed char>(10 + i);
        table['A' + i] = static_cast<signed char>(10 + i);
    }
    return table;
}();

static_assert(std::endian::native == std::endian::little, "the word scan reads the first byte lowest");
constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each byte of `word` equal to `byte`, exact up to the first such byte (the
// lowest: a borrow past it may mark bytes above).
std::uint64_t BytesEqual(std::uint64_t word, char byte) {
    std::uint64_t zeroed = word ^ (kLowBits * static_cast<unsigned char>(byte));
    return (zeroed - kLowBits) & ~zeroed & kHighBits;
}

}  // namespace

std::string FormRequest::Decode(std::string_view text) {
    std::string decoded(text.size(), '\0');
    char* out = decoded.data();
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        if (*at == '%' && end - at > 2) {
            int high = kHexValue[static_cast<unsigned char>(at[1])];
            int low = kHexValue[static_cast<unsigned char>(at[2])];
            if ((high | low) >= 0) {
                *out++ = static_cast<char>(high * 16 + low);
                at += 3;
                continue;
            }
        }
        if (*at == '+' || *at == '%') {
            *out++ = *at == '+' ? ' ' : '%';
            ++at;
            continue;
        }
        // Eight bytes at a time up to the next escape; the decoded text is never longer than the
        // text read, so a whole word fits where it is written.
        if (end - at >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            std::uint64_t escapes = BytesEqual(word, '%') | BytesEqual(word, '+');
            std::memcpy(out, at, sizeof word);
            int plain = escapes == 0 ? 8 : std::countr_zero(escapes) / 8;
            out += plain;
            at += plain;
        } else {
            *out++ = *at++;
        }
    }
    decoded.resize(static_cast<std::size_t>(out - decoded.data()));
    return decoded;
}

bool FormRequest::IsUtf8() const {
    for (const auto& [name, value] : fields_) {
        if (!localserver::IsUtf8(name) || !localserver::IsUtf8(value)) return false;
    }
    return true;
}

std::string FormRequest::Value(const std::string& name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? std::string() : it->second;
}

const std::string& FormRequest::Required(const std::string& name) const {
    auto it = fields_.find(name);
    if (it == fields_.end() || it->second.empty()) throw BadRequest("missing field " + name);
    return it->second;
}

std::int64_t FormRequest::RequiredInteger(const std::string& name, std::int64_t min, std::int64_t max) const {
    const std::string& text = Required(name);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw BadRequest("field " + name + " is not a whole number in range");
    }
    return value;
}

}  // namespace localserver
