/*
 * Builds form bodies in two passes: EncodedSize() adds up the exact length, the string is sized
 * once, and WriteEncoded() then fills it through a bare pointer that checks no bounds. Both passes
 * consult kUnreserved, so they agree on which bytes take one place and which take three.
 */
#include "platform/form_encoding.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<bool, 256> kUnreserved = [] {
    std::array<bool, 256> unreserved{};
    for (int c = 0; c < 256; ++c) {
        unreserved[static_cast<size_t>(c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                             (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                             c == '~';
    }
    return unreserved;
}();

size_t EncodedSize(std::string_view text) {
    size_t size = 0;
    // Goes through unsigned char because a plain char may be negative for bytes from 0x80 up and
    // would index outside the table.
    for (const char c : text) size += kUnreserved[static_cast<unsigned char>(c)] ? 1 : 3;
    return size;
}

// Writes the encoded text at `out`, which has room for EncodedSize(text); returns its end.
char* WriteEncoded(std::string_view text, char* out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (kUnreserved[byte]) {
            *out++ = c;
            continue;
        }
        *out++ = '%';
        *out++ = kHex[byte >> 4];
        *out++ = kHex[byte & 0x0F];
    }
    return out;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded(EncodedSize(text), '\0');
    WriteEncoded(text, encoded.data());
    return encoded;
}

std::string EncodeForm(const Form& form) {
    std::string body;
    EncodeForm(form, body);
    return body;
}

void EncodeForm(const Form& form, std::string& out) {
    // For a=1 and b=2 this is 1 for the "&" plus 3 for each field, 7 in all. The empty form is
    // kept apart because size() - 1 would wrap round.
    size_t size = form.empty() ? 0 : form.size() - 1;  // the "&"s
    for (const FormField& field : form) size += EncodedSize(field.name) + 1 + EncodedSize(field.value);
    out.resize(size);
    char* at = out.data();
    for (const FormField& field : form) {
        if (&field != &form.front()) *at++ = '&';
        at = WriteEncoded(field.name, at);
        *at++ = '=';
        at = WriteEncoded(field.value, at);
    }
}

}  // namespace platform
