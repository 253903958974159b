/*
 * Reads typed fields from a parsed JSON object, with one body of code for two document types.
 * Access puts the same questions to both documents, Convert builds checked conversions on it, and
 * BasicJsonReader finds the members and runs the conversions. A Take() goes through Member() to
 * find its key and then through a converter; a missing key is noted in missing_, a bad value in
 * error_. The first error stops further reading, so a caller can take many fields in a row and
 * check the outcome once at the end.
 */
#include "platform/json_reader.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

// Sections: what each document offers, the conversions, the reader.

namespace platform {
namespace {

// ---------------------------------------------------------------- what each document offers

template <class Value>
struct Access;

// Values of the general JSON library. The Get functions, KeyAt(), ValueAt() and At() expect the
// right kind of value; Convert and the reader test the kind before they call them.
template <>
struct Access<Json> {
    static bool IsObject(const Json& v) { return v.is_object(); }
    static const char* TypeName(const Json& v) { return v.type_name(); }
    static std::size_t MemberCount(const Json& object) { return object.size(); }
    static std::string_view KeyAt(const Json& object, std::size_t i) {
        // An ordered_json object keeps its members in a vector of pairs, so the i-th is reached in
        // one step. A map-based JSON type would offer no such index.
        return object.get_ref<const Json::object_t&>().begin()[static_cast<std::ptrdiff_t>(i)].first;
    }
    static const Json& ValueAt(const Json& object, std::size_t i) {
        return object.get_ref<const Json::object_t&>().begin()[static_cast<std::ptrdiff_t>(i)].second;
    }
    static bool IsNull(const Json& v) { return v.is_null(); }
    static bool IsBool(const Json& v) { return v.is_boolean(); }
    static bool GetBool(const Json& v) { return v.get<bool>(); }
    static bool IsString(const Json& v) { return v.is_string(); }
    static void GetString(const Json& v, std::string& out) { out = v.get_ref<const std::string&>(); }
    static bool IsArray(const Json& v) { return v.is_array(); }
    static std::size_t Size(const Json& v) { return v.size(); }
    static const Json& At(const Json& v, std::size_t i) { return v[i]; }
    static bool IsNumber(const Json& v) { return v.is_number(); }
    static bool IsInteger(const Json& v) { return v.is_number_integer(); }
    static bool AsInt64(const Json& v, std::int64_t& out) {
        // is_number_integer() is true for unsigned values too, so they are handled first:
        // 9223372036854775808, one past the signed maximum, is refused here and not wrapped to a
        // negative number.
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return false;
            }
            out = static_cast<std::int64_t>(v.get<std::uint64_t>());
            return true;
        }
        if (!v.is_number_integer()) return false;
        out = v.get<std::int64_t>();
        return true;
    }
    static bool AsInt32(const Json& v, std::int32_t& out) {
        std::int64_t wide = 0;
        // The range is checked in 64 bits before narrowing: 2147483648 fails and leaves `out` as
        // it was.
        if (!AsInt64(v, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
            wide > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        out = static_cast<std::int32_t>(wide);
        return true;
    }
    static bool AsUint64(const Json& v, std::uint64_t& out) {
        // A number set in code from a signed integer is stored as signed even when it is not
        // negative, so a signed 5 is accepted by the second branch, while -5 ends in false.
        if (v.is_number_unsigned()) {
            out = v.get<std::uint64_t>();
        } else if (v.is_number_integer() && v.get<std::int64_t>() >= 0) {
            out = static_cast<std::uint64_t>(v.get<std::int64_t>());
        } else {
            return false;
        }
        return true;
    }
    static double GetDouble(const Json& v) { return v.get<double>(); }
    static std::string NumberText(const Json& v) { return v.dump(); }
};

// Room for the JSON library's text of any double.
constexpr std::size_t kDoubleTextSize = 64;

template <>
struct Access<rapidjson::Value> {
    using Value = rapidjson::Value;
    static bool IsObject(const Value& v) { return v.IsObject(); }
    // The general JSON library's names, so errors read the same over both documents.
    static const char* TypeName(const Value& v) {
        switch (v.GetType()) {
            case rapidjson::kNullType:
                return "null";
            case rapidjson::kFalseType:
            case rapidjson::kTrueType:
                return "boolean";
            case rapidjson::kObjectType:
                return "object";
            case rapidjson::kArrayType:
                return "array";
            case rapidjson::kStringType:
                return "string";
            case rapidjson::kNumberType:
                return "number";
        }
        return "null";
    }
    static std::size_t MemberCount(const Value& object) { return object.MemberCount(); }
    static std::string_view KeyAt(const Value& object, std::size_t i) {
        const Value& name = object.MemberBegin()[static_cast<std::ptrdiff_t>(i)].name;
        // The length goes along so that a name holding a zero byte is not cut short.
        return {name.GetString(), name.GetStringLength()};
    }
    static const Value& ValueAt(const Value& object, std::size_t i) {
        return object.MemberBegin()[static_cast<std::ptrdiff_t>(i)].value;
    }
    static bool IsNull(const Value& v) { return v.IsNull(); }
    static bool IsBool(const Value& v) { return v.IsBool(); }
    static bool GetBool(const Value& v) { return v.GetBool(); }
    static bool IsString(const Value& v) { return v.IsString(); }
    static void GetString(const Value& v, std::string& out) {
        out.assign(v.GetString(), v.GetStringLength());
    }
    static bool IsArray(const Value& v) { return v.IsArray(); }
    static std::size_t Size(const Value& v) { return v.Size(); }
    static const Value& At(const Value& v, std::size_t i) { return v[static_cast<rapidjson::SizeType>(i)]; }
    static bool IsNumber(const Value& v) { return v.IsNumber(); }
    // Two tests are needed: IsInt64() fails above the signed maximum, IsUint64() fails below zero.
    static bool IsInteger(const Value& v) { return v.IsInt64() || v.IsUint64(); }
    static bool AsInt64(const Value& v, std::int64_t& out) {
        if (!v.IsInt64()) return false;
        out = v.GetInt64();
        return true;
    }
    static bool AsInt32(const Value& v, std::int32_t& out) {
        if (!v.IsInt()) return false;
        out = v.GetInt();
        return true;
    }
    static bool AsUint64(const Value& v, std::uint64_t& out) {
        if (!v.IsUint64()) return false;
        out = v.GetUint64();
        return true;
    }
    static double GetDouble(const Value& v) { return v.GetDouble(); }
    // The number as the general JSON library writes it.
    static std::string NumberText(const Value& v) {
        // Takes the non-negative integers, leaving negative ones to the next line and the
        // remaining numbers to the double text.
        if (v.IsUint64()) return std::to_string(v.GetUint64());
        if (v.IsInt64()) return std::to_string(v.GetInt64());
        char text[kDoubleTextSize];
        // to_chars() returns the end of what it wrote and adds no terminator, so the string is
        // built from the two pointers.
        return std::string(text, nlohmann::detail::to_chars(text, text + sizeof text, v.GetDouble()));
    }
};

// ---------------------------------------------------------------- the conversions

// Each converts one value; on failure it gives false and the problem, built only then.
template <class Value>
struct Convert {
    using A = Access<Value>;

    // The tail of a problem text, as in "expected a number, found string".
    static std::string Found(const Value& v) { return std::string(", found ") + A::TypeName(v); }

    static bool ToBool(const Value& v, bool& out, std::string& problem) {
        if (!A::IsBool(v)) {
            problem = "expected true or false" + Found(v);
            return false;
        }
        out = A::GetBool(v);
        return true;
    }
    // ToBool() into a char: TakeArray() hands the converter a plain reference to each entry, which
    // a std::vector<bool> cannot give.
    static bool ToFlag(const Value& v, char& out, std::string& problem) {
        bool flag = false;
        if (!ToBool(v, flag, problem)) return false;
        out = flag ? 1 : 0;
        return true;
    }
    static bool ToInt64(const Value& v, std::int64_t& out, std::string& problem) {
        // The kind is tested before the range so that the messages differ: 1.5 is not an integer,
        // while 9223372036854775808 is one outside the range.
        if (!A::IsInteger(v)) {
            problem = "expected an integer" + Found(v);
            return false;
        }
        if (!A::AsInt64(v, out)) {
            problem = "integer " + A::NumberText(v) + " is outside the 64-bit range";
            return false;
        }
        return true;
    }
    static bool ToInt32(const Value& v, std::int32_t& out, std::string& problem) {
        if (A::AsInt32(v, out)) return true;
        // The reason is sorted out only after the failure: 3000000000 is an integer out of range,
        // 1.5 is no integer at all.
        problem = A::IsInteger(v) ? "integer " + A::NumberText(v) + " is outside the 32-bit range"
                                  : "expected an integer" + Found(v);
        return false;
    }
    static bool ToUInt64(const Value& v, std::uint64_t& out, std::string& problem) {
        if (A::AsUint64(v, out)) return true;
        // Asks for a number and not for an integer, so -1 and 1.5 both get the message that shows
        // the value.
        problem = A::IsNumber(v) ? "number " + A::NumberText(v) + " is not an unsigned 64-bit integer"
                                 : "expected an unsigned integer" + Found(v);
        return false;
    }
    static bool ToFloat(const Value& v, float& out, std::string& problem) {
        if (!A::IsNumber(v)) {
            problem = "expected a number" + Found(v);
            return false;
        }
        const double number = A::GetDouble(v);
        // NaN needs the finite test, since comparing it with the maximum gives false. 1e39 fits a
        // double but lies above the largest float, about 3.4e38, and casting it would be undefined
        // behaviour.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            problem = "number " + A::NumberText(v) + " is outside the single-precision range";
            return false;
        }
        out = static_cast<float>(number);
        return true;
    }
    // A text that was never set travels as null.
    static bool ToText(const Value& v, std::string& out, std::string& problem) {
        if (A::IsNull(v)) {
            out.clear();
        } else if (A::IsString(v)) {
            A::GetString(v, out);
        } else {
            problem = "expected a text" + Found(v);
            return false;
        }
        return true;
    }
};

// Whether the value nests no deeper than `maxDepth`, found without recursion: a value made in memory
// never went through the parse limit.
bool DepthWithin(const Json& value, std::size_t maxDepth) {
    // The values still to visit, each with the number of containers around it; the outermost has
    // 0.
    std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        // Copies the pair, because pop_back() destroys the entry it came from.
        const auto [json, depth] = pending.back();
        pending.pop_back();
        if (!json->is_structured()) continue;
        // A container with 64 others around it is level 65 and fails a limit of 64, the same count
        // that ParseJson() applies to a text. Plain values do not add a level.
        if (depth + 1 > maxDepth) return false;
        for (const Json& child : *json) pending.emplace_back(&child, depth + 1);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- the reader

template <class Value>
BasicJsonReader<Value>::BasicJsonReader(const Value& object, std::string context)
    : object_(object), ownContext_(std::move(context)), context_(&ownContext_) {
    // context_ points into this object and nested readers take over that pointer, so the outermost
    // reader must stay alive and in place while they are in use. A value that is not an object
    // puts the reader in error from the start, and its Take() calls then return false.
    if (!Access<Value>::IsObject(object_)) {
        error_ = *context_ + ": expected a JSON object, found " + Access<Value>::TypeName(object_);
    }
}

template <class Value>
BasicJsonReader<Value>::BasicJsonReader(const Value& object, const BasicJsonReader& parent, std::string path)
    : object_(object), context_(parent.context_), path_(std::move(path)) {
    if (!Access<Value>::IsObject(object_)) {
        // `path_` ends with a separator, ready to be joined with a key. It is cut off here to name
        // the object itself: "player." is reported as "player".
        error_ = *context_ + " field \"" + path_.substr(0, path_.size() - 1) +
                 "\": expected a JSON object, found " + Access<Value>::TypeName(object_);
    }
}

template <class Value>
std::string BasicJsonReader<Value>::MissingKeysText() const {
    std::string text;
    // Joins the keys in the order they were missed, as in "id, name".
    for (const std::string& key : missing_) text += (text.empty() ? "" : ", ") + key;
    return text;
}

template <class Value>
void BasicJsonReader<Value>::Fail(std::string_view key, const std::string& problem) {
    // Keeps the first problem only, so a later one cannot hide it.
    if (error_.empty()) error_ = *context_ + " field \"" + path_ + std::string(key) + "\": " + problem;
}

template <class Value>
const Value* BasicJsonReader<Value>::Member(const char* key) {
    using A = Access<Value>;
    // After an error nothing is looked up any more, and the key is not counted as missing.
    if (!Ok()) return nullptr;
    const std::size_t count = A::MemberCount(object_);
    const std::string_view name(key);
    // next_ is the place after the last match, so keys taken in document order cost one comparison
    // each. With members a, b, c, taking c first scans all three and sets next_ to 3; taking a
    // then scans again from the start and sets it to 1, ready for b.
    if (next_ < count && A::KeyAt(object_, next_) == name) return &A::ValueAt(object_, next_++);
    for (std::size_t i = 0; i < count; ++i) {
        if (A::KeyAt(object_, i) != name) continue;
        next_ = i + 1;
        return &A::ValueAt(object_, i);
    }
    // Noted with its path and without touching error_, so the caller can tell an absent key from a
    // bad value.
    missing_.push_back(path_ + key);
    return nullptr;
}

template <class Value>
void BasicJsonReader<Value>::TakeResult(const BasicJsonReader& inner) {
    // The inner reader's error and missing keys already carry its path, so they are taken over as
    // they stand. An inner reader without an error leaves error_ alone.
    if (!inner.Ok()) error_ = inner.Error();
    missing_.insert(missing_.end(), inner.missing_.begin(), inner.missing_.end());
}

template <class Value>
template <class T, class Converter>
bool BasicJsonReader<Value>::TakeScalar(const char* key, T& out, Converter convert) {
    // False means either a missing key or a bad value; only the second sets error_. In both cases
    // `out` keeps its old value, since the converters write it only on success.
    const Value* value = Member(key);
    if (value == nullptr) return false;
    std::string problem;
    if (convert(*value, out, problem)) return true;
    Fail(key, problem);
    return false;
}

// A list that was never made travels as null. One bad entry leaves the list as it was.
template <class Value>
template <class T, class Converter>
bool BasicJsonReader<Value>::TakeArray(const char* key, std::vector<T>& out, Converter convert) {
    using A = Access<Value>;
    const Value* list = nullptr;
    std::size_t count = 0;
    if (!TakeList(key, list, count)) return false;
    // Filled apart from `out` and moved over at the end, so a failure halfway changes nothing. A
    // null list has a count of 0 and empties `out`.
    std::vector<T> result(count);
    std::string problem;
    for (std::size_t i = 0; i < count; ++i) {
        if (!convert(A::At(*list, i), result[i], problem)) {
            // Names the entry by its index from 0, so the third one of "scores" is reported as
            // "scores[2]".
            Fail(std::string(key) + "[" + std::to_string(i) + "]", problem);
            return false;
        }
    }
    out = std::move(result);
    return true;
}

template <class Value>
bool BasicJsonReader<Value>::TakeList(const char* key, const Value*& list, std::size_t& count) {
    using A = Access<Value>;
    const Value* value = Member(key);
    if (value == nullptr) return false;
    // Set for a null as well, with a count of 0 and a true result. A caller must go by `count` and
    // not index into `list` without it.
    list = value;
    count = 0;
    if (A::IsNull(*value)) return true;
    if (!A::IsArray(*value)) {
        Fail(key, "expected an array" + Convert<Value>::Found(*value));
        return false;
    }
    count = A::Size(*value);
    return true;
}

// Goes with TakeList(): `i` has to be below the count it gave.
template <class Value>
const Value& BasicJsonReader<Value>::Element(const Value& list, std::size_t i) {
    return Access<Value>::At(list, i);
}

template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, bool& out) {
    return TakeScalar(key, out, &Convert<Value>::ToBool);
}
// Only numbers written as integers pass: 1.0 is refused even though its value is whole.
template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, std::int32_t& out) {
    return TakeScalar(key, out, &Convert<Value>::ToInt32);
}
template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, std::int64_t& out) {
    return TakeScalar(key, out, &Convert<Value>::ToInt64);
}
template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, std::uint64_t& out) {
    return TakeScalar(key, out, &Convert<Value>::ToUInt64);
}
// Accepts integers too and rounds to the nearest float, so 16777217 becomes 16777216.
template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, float& out) {
    return TakeScalar(key, out, &Convert<Value>::ToFloat);
}
template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, std::string& out) {
    return TakeScalar(key, out, &Convert<Value>::ToText);
}
template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, std::vector<std::int32_t>& out) {
    return TakeArray(key, out, &Convert<Value>::ToInt32);
}
template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, std::vector<float>& out) {
    return TakeArray(key, out, &Convert<Value>::ToFloat);
}
// A null entry becomes an empty text, as it does for a single text.
template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, std::vector<std::string>& out) {
    return TakeArray(key, out, &Convert<Value>::ToText);
}

template <class Value>
bool BasicJsonReader<Value>::Take(const char* key, std::vector<bool>& out) {
    // Read as chars first and copied over only when every entry was good, so a bad one leaves
    // `out` untouched.
    std::vector<char> flags;
    if (!TakeArray(key, flags, &Convert<Value>::ToFlag)) return false;
    out.assign(flags.begin(), flags.end());
    return true;
}

// Copies a whole subtree as it is, for fields whose shape the reader does not check beyond their
// depth.
template <>
bool BasicJsonReader<Json>::Take(const char* key, Json& out) {
    return TakeScalar(key, out, [](const Json& value, Json& copy, std::string& problem) {
        // Tested before the assignment below, because copying a Json recurses once per level and a
        // very deep value could run out of stack.
        if (!DepthWithin(value, JsonLimits{}.maxDepth)) {
            problem = "nested deeper than " + std::to_string(JsonLimits{}.maxDepth) + " levels";
            return false;
        }
        copy = value;
        return true;
    });
}

// The method bodies are in a .cpp, so these two lines make the code other sources link against. A
// third document type would need its own Access and a line here.
template class BasicJsonReader<Json>;
template class BasicJsonReader<rapidjson::Value>;

}  // namespace platform
