#include "localserver/form_request.h"

#include <algorithm>
#include <cctype>
#include <charconv>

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

std::string FormRequest::Decode(std::string_view text) {
    auto hex = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    };
    auto is_hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && is_hex(text[i + 1]) && is_hex(text[i + 2])) {
            decoded += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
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
