#include "platform/json.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

// Integers only: a fraction or an unsigned value past the int64 range does not fit.
bool AsInt64(const Json& value, std::int64_t& out) {
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return false;
        }
        out = static_cast<std::int64_t>(unsignedValue);
        return true;
    }
    if (!value.is_number_integer()) return false;
    out = value.get<std::int64_t>();
    return true;
}

// The byte offset where arrays and objects first nest deeper than `maxDepth`, or npos. Brackets in
// strings do not count; a malformed text is left for the parser to report.
std::size_t TooDeepAt(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

// Whether the value nests no deeper than `maxDepth`, found without recursion.
bool DepthWithin(const Json& value, std::size_t maxDepth) {
    std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [json, depth] = pending.back();
        pending.pop_back();
        if (!json->is_structured()) continue;
        if (depth + 1 > maxDepth) return false;
        for (const Json& child : *json) pending.emplace_back(&child, depth + 1);
    }
    return true;
}

}  // namespace

Result<Json> ParseJson(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        return Fail("JSON text of " + std::to_string(text.size()) + " bytes is longer than the limit of " +
                    std::to_string(limits.maxBytes));
    }
    if (const std::size_t at = TooDeepAt(text, limits.maxDepth); at != std::string_view::npos) {
        return Fail("JSON parse error at byte " + std::to_string(at + 1) + ": nested deeper than " +
                    std::to_string(limits.maxDepth) + " levels");
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        return Fail("JSON parse error at byte " + std::to_string(error.byte) + ": " + error.what());
    } catch (const Json::exception& error) {
        return Fail(std::string("JSON parse error: ") + error.what());
    }
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

JsonReader::JsonReader(const Json& json, std::string path)
    : JsonReader(&json, std::move(path), std::make_shared<std::vector<std::string>>()) {}

JsonReader::JsonReader(const Json* json, std::string path, std::shared_ptr<std::vector<std::string>> errors)
    : json_(json), path_(std::move(path)), errors_(std::move(errors)) {
    if (json_ != nullptr && !json_->is_object()) {
        AddError((path_.empty() ? std::string("document") : "field " + path_) + ": expected object");
        json_ = nullptr;
    }
}

JsonReader JsonReader::Object(std::string_view key) {
    const Json* field = Find(key);
    return JsonReader(field, FieldName(key), errors_);
}

std::string JsonReader::Error() const {
    std::string text;
    for (const std::string& error : *errors_) {
        if (!text.empty()) text += "; ";
        text += error;
    }
    return text;
}

const Json* JsonReader::Find(std::string_view key) const {
    if (json_ == nullptr) return nullptr;
    const auto found = json_->find(key);
    return found == json_->end() ? nullptr : &*found;
}

std::string JsonReader::FieldName(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void JsonReader::Read(const Json& value, const std::string& name, bool& out) {
    if (!value.is_boolean()) return AddError("field " + name + ": expected bool");
    out = value.get<bool>();
}

void JsonReader::Read(const Json& value, const std::string& name, std::int32_t& out) {
    std::int64_t wide = 0;
    if (!AsInt64(value, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max()) {
        return AddError("field " + name + ": expected int32");
    }
    out = static_cast<std::int32_t>(wide);
}

void JsonReader::Read(const Json& value, const std::string& name, std::int64_t& out) {
    if (!AsInt64(value, out)) AddError("field " + name + ": expected int64");
}

void JsonReader::Read(const Json& value, const std::string& name, std::uint64_t& out) {
    // The parser stores non-negative integers as unsigned, so a signed one here is negative.
    if (!value.is_number_unsigned()) return AddError("field " + name + ": expected uint64");
    out = value.get<std::uint64_t>();
}

void JsonReader::Read(const Json& value, const std::string& name, float& out) {
    double wide = 0;
    Read(value, name, wide);
    if (!value.is_number()) return;
    if (std::isfinite(wide) && std::fabs(wide) > FLT_MAX) {
        return AddError("field " + name + ": expected float");
    }
    out = static_cast<float>(wide);
}

void JsonReader::Read(const Json& value, const std::string& name, double& out) {
    if (!value.is_number()) return AddError("field " + name + ": expected number");
    out = value.get<double>();
}

void JsonReader::Read(const Json& value, const std::string& name, std::string& out) {
    if (!value.is_string()) return AddError("field " + name + ": expected string");
    out = value.get<std::string>();
}

void JsonReader::Read(const Json& value, const std::string& name, Json& out) {
    if (!DepthWithin(value, JsonLimits{}.maxDepth)) return AddError("field " + name + ": nested too deep");
    out = value;
}

}  // namespace platform
