/*
 * Copies the fields of one JSON object into typed variables and remembers what went wrong on the
 * way. A Read call looks its key up through Member, hands the value to a converter that checks
 * type and range, and writes the target only when that succeeds. An absent key is just noted in a
 * list, while the first bad value sets an error that turns later reads into no-ops. Nested objects
 * and arrays of objects get an inner reader with a longer path, whose error and missing keys the
 * outer one then takes over.
 */
#include "state/json_field_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

JsonFieldReader::JsonFieldReader(const Json& object, std::string context, std::string path)
    : object_(object), context_(std::move(context)), path_(std::move(path)) {
    if (object_.is_object()) return;
    // A nested path ends in a dot, which is cut for the message: path "cards[2]." is reported as
    // field "cards[2]".
    error_ = context_ + (path_.empty() ? "" : " field \"" + path_.substr(0, path_.size() - 1) + "\"") +
             ": expected a JSON object, found " + object_.type_name();
}

std::string JsonFieldReader::MissingKeysText() const {
    std::string text;
    for (const std::string& key : missing_) text += (text.empty() ? "" : ", ") + key;
    return text;
}

void JsonFieldReader::Fail(std::string_view key, const std::string& problem) {
    if (error_.empty()) error_ = context_ + " field \"" + path_ + std::string(key) + "\": " + problem;
}

// Null means either that an error is already set or that the key is absent. next_ is the position
// after the last member found, so reading keys in the order the object holds them costs one
// comparison each; any other order falls back to a search from the start.
const JsonFieldReader::Json* JsonFieldReader::Member(const char* key) {
    if (!Ok()) return nullptr;
    const auto& members = object_.get_ref<const Json::object_t&>();
    if (next_ < members.size() && members.begin()[static_cast<ptrdiff_t>(next_)].first == key) {
        return &members.begin()[static_cast<ptrdiff_t>(next_++)].second;
    }
    const auto found = std::find_if(members.begin(), members.end(),
                                    [key](const auto& member) { return member.first == key; });
    if (found == members.end()) {
        missing_.push_back(path_ + key);
        return nullptr;
    }
    next_ = static_cast<size_t>(found - members.begin()) + 1;
    return &found->second;
}

// The error can be assigned outright because an inner reader is made only while the outer one has
// none. Missing keys already carry their full path, so they are copied as they are.
void JsonFieldReader::TakeResult(const JsonFieldReader& inner) {
    if (!inner.Ok()) error_ = inner.Error();
    missing_.insert(missing_.end(), inner.missing_.begin(), inner.missing_.end());
}

namespace {

using Json = JsonFieldReader::Json;

std::string Found(const Json& value) {
    return std::string(", found ") + value.type_name();
}

bool ToBool(const Json& value, bool& out, std::string& problem) {
    if (!value.is_boolean()) {
        problem = "expected true or false" + Found(value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

// Stores the bool as a char, because the elements of a vector of bool are proxies that cannot bind
// to the bool& that ToBool needs.
bool ToFlag(const Json& value, char& out, std::string& problem) {
    bool flag = false;
    if (!ToBool(value, flag, problem)) return false;
    out = flag ? 1 : 0;
    return true;
}

bool ToUInt64(const Json& value, uint64_t& out, std::string& problem) {
    if (value.is_number_unsigned()) {
        out = value.get<uint64_t>();
    } else if (value.is_number_integer() && value.get<int64_t>() >= 0) {
        out = static_cast<uint64_t>(value.get<int64_t>());
    } else if (value.is_number()) {
        problem = "number " + value.dump() + " is not an unsigned 64-bit integer";
        return false;
    } else {
        problem = "expected an unsigned integer" + Found(value);
        return false;
    }
    return true;
}

bool ToFloat(const Json& value, float& out, std::string& problem) {
    if (!value.is_number()) {
        problem = "expected a number" + Found(value);
        return false;
    }
    const double number = value.get<double>();
    // Checked before the cast, since converting a double beyond float's range is undefined
    // behaviour; 1e39 is refused here.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        problem = "number " + value.dump() + " is outside the single-precision range";
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// A text that was never set travels as null.
bool ToText(const Json& value, std::string& out, std::string& problem) {
    if (value.is_null()) {
        out.clear();
    } else if (value.is_string()) {
        out = value.get<std::string>();
    } else {
        problem = "expected a text" + Found(value);
        return false;
    }
    return true;
}

bool ToInt32(const Json& value, int32_t& out, std::string& problem) {
    if (!value.is_number_integer()) {
        problem = "expected an integer" + Found(value);
        return false;
    }
    // An unsigned value is compared as unsigned: 18446744073709551615 read as int64_t would become
    // -1 and pass the range test.
    const bool fits =
        value.is_number_unsigned()
            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
            : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                  value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) {
        problem = "integer " + value.dump() + " is outside the 32-bit range";
        return false;
    }
    out = value.is_number_unsigned() ? static_cast<int32_t>(value.get<uint64_t>())
                                     : static_cast<int32_t>(value.get<int64_t>());
    return true;
}

}  // namespace

template <class T>
void JsonFieldReader::ReadScalar(const char* key, T& out, Converter<T> convert) {
    const Json* value = Member(key);
    std::string problem;
    if (value != nullptr && !convert(*value, out, problem)) Fail(key, problem);
}

// A list that was never made travels as null. One bad entry leaves the list as it was.
template <class T>
void JsonFieldReader::ReadArray(const char* key, std::vector<T>& out, Converter<T> convert) {
    const Json* value = Member(key);
    if (value == nullptr) return;
    if (value->is_null()) {
        out.clear();
        return;
    }
    if (!value->is_array()) return Fail(key, "expected an array" + Found(*value));
    std::vector<T> result(value->size());
    std::string problem;
    for (size_t i = 0; i < value->size(); ++i) {
        if (!convert((*value)[i], result[i], problem)) {
            // The index becomes part of the name, so a bad third entry of "a" is reported as
            // "a[2]".
            return Fail(std::string(key) + "[" + std::to_string(i) + "]", problem);
        }
    }
    out = std::move(result);
}

void JsonFieldReader::Read(const char* key, bool& out) {
    ReadScalar(key, out, &ToBool);
}
void JsonFieldReader::Read(const char* key, int32_t& out) {
    ReadScalar(key, out, &ToInt32);
}
void JsonFieldReader::Read(const char* key, uint64_t& out) {
    ReadScalar(key, out, &ToUInt64);
}
void JsonFieldReader::Read(const char* key, float& out) {
    ReadScalar(key, out, &ToFloat);
}
void JsonFieldReader::Read(const char* key, std::string& out) {
    ReadScalar(key, out, &ToText);
}
void JsonFieldReader::Read(const char* key, std::vector<int32_t>& out) {
    ReadArray(key, out, &ToInt32);
}
void JsonFieldReader::Read(const char* key, std::vector<float>& out) {
    ReadArray(key, out, &ToFloat);
}
void JsonFieldReader::Read(const char* key, std::vector<std::string>& out) {
    ReadArray(key, out, &ToText);
}

void JsonFieldReader::Read(const char* key, std::vector<bool>& out) {
    std::vector<char> flags;
    ReadArray(key, flags, &ToFlag);
    // An absent key and a null both leave flags empty; the contains test tells them apart, so
    // absence keeps the old list and null clears it.
    if (Ok() && object_.contains(key)) out.assign(flags.begin(), flags.end());
}

// A null value is an error here, unlike in ReadObjects, because the inner reader accepts nothing
// but an object.
void JsonFieldReader::ReadObject(const char* key, const std::function<void(JsonFieldReader&)>& read) {
    const Json* value = Member(key);
    if (value == nullptr) return;
    JsonFieldReader inner(*value, context_, path_ + key + ".");
    if (inner.Ok()) read(inner);
    TakeResult(inner);
}

// Gives false for an absent key, which sets no error, and for a failure; true for null or an empty
// array, without calling read. Entries before a bad one have already been passed to read by the
// time it fails.
bool JsonFieldReader::ReadObjects(const char* key,
                                  const std::function<void(JsonFieldReader&, size_t)>& read) {
    const Json* value = Member(key);
    if (value == nullptr) return false;
    if (value->is_null()) return true;
    if (!value->is_array()) {
        Fail(key, "expected an array" + Found(*value));
        return false;
    }
    for (size_t i = 0; i < value->size() && Ok(); ++i) {
        JsonFieldReader inner((*value)[i], context_, path_ + key + "[" + std::to_string(i) + "].");
        if (inner.Ok()) read(inner, i);
        TakeResult(inner);
    }
    return Ok();
}
