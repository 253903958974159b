#include "state/json_field_reader.h"

#include <cmath>
#include <limits>

JsonFieldReader::JsonFieldReader(const Json& object, std::string context, std::string path)
    : object_(object), context_(std::move(context)), path_(std::move(path)) {
    if (object_.is_object()) return;
    error_ = context_ + (path_.empty() ? "" : " field \"" + path_.substr(0, path_.size() - 1) + "\"") +
             ": expected a JSON object, found " + object_.type_name();
}

std::string JsonFieldReader::MissingKeysText() const {
    std::string text;
    for (const std::string& key : missing_) text += (text.empty() ? "" : ", ") + key;
    return text;
}

void JsonFieldReader::Fail(const char* key, const std::string& problem) {
    if (error_.empty()) error_ = context_ + " field \"" + path_ + key + "\": " + problem;
}

const JsonFieldReader::Json* JsonFieldReader::Member(const char* key) {
    if (!Ok()) return nullptr;
    const auto found = object_.find(key);
    if (found == object_.end()) {
        missing_.push_back(path_ + key);
        return nullptr;
    }
    return &*found;
}

void JsonFieldReader::TakeResult(const JsonFieldReader& inner) {
    if (!inner.Ok()) error_ = inner.Error();
    missing_.insert(missing_.end(), inner.missing_.begin(), inner.missing_.end());
}

bool JsonFieldReader::ReadInt32(const char* key, const Json& value, int32_t& out) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            out = static_cast<int32_t>(number);
            return true;
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            out = static_cast<int32_t>(number);
            return true;
        }
    } else {
        Fail(key, "expected an integer, found " + std::string(value.type_name()));
        return false;
    }
    Fail(key, "integer " + value.dump() + " is outside the 32-bit range");
    return false;
}

bool JsonFieldReader::ReadFloat(const char* key, const Json& value, float& out) {
    if (!value.is_number()) {
        Fail(key, "expected a number, found " + std::string(value.type_name()));
        return false;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(key, "number " + value.dump() + " is outside the single-precision range");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

void JsonFieldReader::Read(const char* key, bool& out) {
    const Json* value = Member(key);
    if (value == nullptr) return;
    if (!value->is_boolean())
        return Fail(key, "expected true or false, found " + std::string(value->type_name()));
    out = value->get<bool>();
}

void JsonFieldReader::Read(const char* key, int32_t& out) {
    const Json* value = Member(key);
    if (value != nullptr) ReadInt32(key, *value, out);
}

void JsonFieldReader::Read(const char* key, uint64_t& out) {
    const Json* value = Member(key);
    if (value == nullptr) return;
    if (value->is_number_unsigned()) {
        out = value->get<uint64_t>();
    } else if (value->is_number_integer() && value->get<int64_t>() >= 0) {
        out = static_cast<uint64_t>(value->get<int64_t>());
    } else if (value->is_number()) {
        Fail(key, "number " + value->dump() + " is not an unsigned 64-bit integer");
    } else {
        Fail(key, "expected an unsigned integer, found " + std::string(value->type_name()));
    }
}

void JsonFieldReader::Read(const char* key, float& out) {
    const Json* value = Member(key);
    if (value != nullptr) ReadFloat(key, *value, out);
}

void JsonFieldReader::Read(const char* key, std::string& out) {
    const Json* value = Member(key);
    if (value == nullptr) return;
    if (value->is_null()) {
        out.clear();  // a text that was never set travels as null
    } else if (value->is_string()) {
        out = value->get<std::string>();
    } else {
        Fail(key, "expected a text, found " + std::string(value->type_name()));
    }
}

template <class T, class ElementReader>
void JsonFieldReader::ReadArray(const char* key, std::vector<T>& out, ElementReader readElement) {
    const Json* value = Member(key);
    if (value == nullptr) return;
    if (value->is_null()) {
        out.clear();  // a list that was never made travels as null
        return;
    }
    if (!value->is_array()) return Fail(key, "expected an array, found " + std::string(value->type_name()));
    std::vector<T> result;
    result.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        T element{};
        const std::string elementKey = std::string(key) + "[" + std::to_string(i) + "]";
        if (!readElement(elementKey.c_str(), (*value)[i], element)) return;
        result.push_back(std::move(element));
    }
    out = std::move(result);
}

void JsonFieldReader::Read(const char* key, std::vector<bool>& out) {
    std::vector<char> flags;
    ReadArray(key, flags, [this](const char* elementKey, const Json& element, char& flag) {
        if (!element.is_boolean()) {
            Fail(elementKey, "expected true or false, found " + std::string(element.type_name()));
            return false;
        }
        flag = element.get<bool>() ? 1 : 0;
        return true;
    });
    if (Ok() && object_.contains(key)) out.assign(flags.begin(), flags.end());
}

void JsonFieldReader::Read(const char* key, std::vector<int32_t>& out) {
    ReadArray(key, out, [this](const char* elementKey, const Json& element, int32_t& number) {
        return ReadInt32(elementKey, element, number);
    });
}

void JsonFieldReader::Read(const char* key, std::vector<float>& out) {
    ReadArray(key, out, [this](const char* elementKey, const Json& element, float& number) {
        return ReadFloat(elementKey, element, number);
    });
}

void JsonFieldReader::Read(const char* key, std::vector<std::string>& out) {
    ReadArray(key, out, [this](const char* elementKey, const Json& element, std::string& text) {
        if (!element.is_string()) {
            Fail(elementKey, "expected a text, found " + std::string(element.type_name()));
            return false;
        }
        text = element.get<std::string>();
        return true;
    });
}

void JsonFieldReader::ReadObject(const char* key, const std::function<void(JsonFieldReader&)>& read) {
    const Json* value = Member(key);
    if (value == nullptr) return;
    JsonFieldReader inner(*value, context_, path_ + key + ".");
    if (inner.Ok()) read(inner);
    TakeResult(inner);
}

bool JsonFieldReader::ReadObjects(const char* key,
                                  const std::function<void(JsonFieldReader&, size_t)>& read) {
    const Json* value = Member(key);
    if (value == nullptr) return false;
    if (value->is_null()) return true;
    if (!value->is_array()) {
        Fail(key, "expected an array, found " + std::string(value->type_name()));
        return false;
    }
    for (size_t i = 0; i < value->size() && Ok(); ++i) {
        JsonFieldReader inner((*value)[i], context_, path_ + key + "[" + std::to_string(i) + "].");
        if (inner.Ok()) read(inner, i);
        TakeResult(inner);
    }
    return Ok();
}
