#include "localserver/form_request.h"

#include <httplib.h>

#include <charconv>

namespace localserver {

FormRequest FormRequest::FromBody(const std::string& body) {
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    return FormRequest(std::multimap<std::string, std::string>(params.begin(), params.end()));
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
