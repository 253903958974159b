#include "state/rapid_json_field_reader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/json.h"

namespace {

using Value = rapidjson::Value;

constexpr platform::JsonLimits kLimits;
// Room for the JSON library's text of any double.
constexpr size_t kDoubleTextSize = 64;

// The JSON library's name of the value's type, so errors read the same from both readers.
const char* TypeName(const Value& value) {
    switch (value.GetType()) {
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

bool IsInteger(const Value& value) {
    return value.IsInt64() || value.IsUint64();
}

// The number as the JSON library writes it.
std::string NumberText(const Value& value) {
    if (value.IsUint64()) return std::to_string(value.GetUint64());
    if (value.IsInt64()) return std::to_string(value.GetInt64());
    char text[kDoubleTextSize];
    return std::string(text, nlohmann::detail::to_chars(text, text + sizeof text, value.GetDouble()));
}

// Hands the parser's events to the document, refusing nesting deeper than the limit.
class DepthLimit {
  public:
    explicit DepthLimit(rapidjson::Document& document) : document_(document) {}
    bool tooDeep() const { return tooDeep_; }

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(int64_t i) { return document_.Int64(i); }
    bool Uint64(uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.Key(text, length, copy);
    }
    bool StartObject() { return Enter() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return --depth_, document_.EndObject(members); }
    bool StartArray() { return Enter() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return --depth_, document_.EndArray(elements); }

  private:
    bool Enter() {
        tooDeep_ = ++depth_ > kLimits.maxDepth;
        return !tooDeep_;
    }

    rapidjson::Document& document_;
    size_t depth_ = 0;
    bool tooDeep_ = false;
};

bool IsAscii(std::string_view text) {
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= text.size(); i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & kHighBits) return false;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
}

}  // namespace

RapidJsonFieldReader::RapidJsonFieldReader(const Value& object, const std::string& context, std::string path)
    : object_(object), context_(context), path_(std::move(path)) {
    if (object_.IsObject()) return;
    error_ = context_ + (path_.empty() ? "" : " field \"" + path_.substr(0, path_.size() - 1) + "\"") +
             ": expected a JSON object, found " + TypeName(object_);
}

platform::Status RapidJsonFieldReader::Parse(std::string_view text, const std::string& context,
                                             ParsedText& parsed) {
    if (text.size() > kLimits.maxBytes) {
        return platform::Fail(context + ": JSON text of " + std::to_string(text.size()) +
                              " bytes is longer than the limit of " + std::to_string(kLimits.maxBytes));
    }
    // The copy is parsed in place and ends at its terminating NUL, so a NUL inside the text is refused
    // here as the JSON library refuses it.
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        return platform::Fail(context + ": JSON parse error at byte " +
                              std::to_string(static_cast<const char*>(nul) - text.data()) +
                              ": invalid character");
    }
    parsed.text.assign(text);
    // The UTF-8 check takes a character's continuation bytes before it looks at them, up to three past
    // a lead byte at the very end: they must be NULs of the copy, not bytes beyond it.
    parsed.text.append(3, '\0');
    // The handler refuses nesting past the limit before the parser goes a level deeper.
    // Numbers at the library's normal precision (within 3 units in the last place of a double): every
    // number the record keeps is a float or an integer, which that reads exactly, and its full-precision
    // path is unsound in this release for a zero with an exponent ("0E200").
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag;
    rapidjson::Reader reader;
    rapidjson::InsituStringStream bytes(parsed.text.data());
    bool tooDeep = false;
    auto parse = [&](rapidjson::Document& into) {
        DepthLimit limit(into);
        // Checking UTF-8 costs a fifth of the parse; a text of plain ASCII (most records) needs none.
        const bool ok =
            IsAscii(text)
                ? !reader.Parse<kFlags>(bytes, limit).IsError()
                : !reader.Parse<kFlags | rapidjson::kParseValidateEncodingFlag>(bytes, limit).IsError();
        tooDeep = limit.tooDeep();
        return ok;
    };
    parsed.document.Populate(parse);
    const size_t at = reader.GetErrorOffset();
    if (tooDeep) {
        return platform::Fail(context + ": JSON parse error at byte " + std::to_string(at) +
                              ": nested deeper than " + std::to_string(kLimits.maxDepth) + " levels");
    }
    if (reader.HasParseError()) {
        return platform::Fail(context + ": JSON parse error at byte " + std::to_string(at) + ": " +
                              rapidjson::GetParseError_En(reader.GetParseErrorCode()));
    }
    return {};
}

std::string RapidJsonFieldReader::Found(const Value& value) {
    return std::string(", found ") + TypeName(value);
}

bool RapidJsonFieldReader::ToBool(const Value& value, bool& out, std::string& problem) {
    if (!value.IsBool()) {
        problem = "expected true or false" + Found(value);
        return false;
    }
    out = value.GetBool();
    return true;
}

bool RapidJsonFieldReader::ToFlag(const Value& value, char& out, std::string& problem) {
    bool flag = false;
    if (!ToBool(value, flag, problem)) return false;
    out = flag ? 1 : 0;
    return true;
}

bool RapidJsonFieldReader::ToUInt64(const Value& value, uint64_t& out, std::string& problem) {
    if (value.IsUint64()) {
        out = value.GetUint64();
        return true;
    }
    problem = value.IsNumber() ? "number " + NumberText(value) + " is not an unsigned 64-bit integer"
                               : "expected an unsigned integer" + Found(value);
    return false;
}

bool RapidJsonFieldReader::ToFloat(const Value& value, float& out, std::string& problem) {
    if (!value.IsNumber()) {
        problem = "expected a number" + Found(value);
        return false;
    }
    const double number = value.GetDouble();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        problem = "number " + NumberText(value) + " is outside the single-precision range";
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool RapidJsonFieldReader::ToText(const Value& value, std::string& out, std::string& problem) {
    if (value.IsNull()) {
        out.clear();
    } else if (value.IsString()) {
        out.assign(value.GetString(), value.GetStringLength());
    } else {
        problem = "expected a text" + Found(value);
        return false;
    }
    return true;
}

bool RapidJsonFieldReader::ToInt32(const Value& value, int32_t& out, std::string& problem) {
    if (!IsInteger(value)) {
        problem = "expected an integer" + Found(value);
        return false;
    }
    if (!value.IsInt()) {
        problem = "integer " + NumberText(value) + " is outside the 32-bit range";
        return false;
    }
    out = value.GetInt();
    return true;
}

void RapidJsonFieldReader::Read(const char* key, std::vector<bool>& out) {
    std::vector<char> flags;
    if (ReadArray(key, flags, &ToFlag)) out.assign(flags.begin(), flags.end());
}

std::string RapidJsonFieldReader::MissingKeysText() const {
    std::string text;
    for (const std::string& key : missing_) text += (text.empty() ? "" : ", ") + key;
    return text;
}

void RapidJsonFieldReader::Fail(std::string_view key, const std::string& problem) {
    if (error_.empty()) error_ = context_ + " field \"" + path_ + std::string(key) + "\": " + problem;
}

// Records are read in their order, so the next member is looked at first.
const Value* RapidJsonFieldReader::Member(const char* key) {
    if (!Ok()) return nullptr;
    const auto begin = object_.MemberBegin();
    const auto count = static_cast<size_t>(object_.MemberEnd() - begin);
    const size_t keyLength = std::strlen(key);
    auto matches = [key, keyLength](const Value::Member& member) {
        return member.name.GetStringLength() == keyLength &&
               std::memcmp(member.name.GetString(), key, keyLength) == 0;
    };
    if (next_ < count && matches(begin[static_cast<ptrdiff_t>(next_)])) {
        return &begin[static_cast<ptrdiff_t>(next_++)].value;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!matches(begin[static_cast<ptrdiff_t>(i)])) continue;
        next_ = i + 1;
        return &begin[static_cast<ptrdiff_t>(i)].value;
    }
    missing_.push_back(path_ + key);
    return nullptr;
}

void RapidJsonFieldReader::TakeResult(const RapidJsonFieldReader& inner) {
    if (!inner.Ok()) error_ = inner.Error();
    missing_.insert(missing_.end(), inner.missing_.begin(), inner.missing_.end());
}
