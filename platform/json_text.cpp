#include "platform/json_text.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/utf8.h"

namespace platform {
namespace {

constexpr JsonLimits kLimits;

// Hands the parser's events to `Inner`, refusing nesting deeper than the limit.
template <class Inner>
class DepthLimit {
  public:
    explicit DepthLimit(Inner& inner) : inner_(inner) {}
    bool tooDeep() const { return tooDeep_; }

    bool Null() { return inner_.Null(); }
    bool Bool(bool b) { return inner_.Bool(b); }
    bool Int(int i) { return inner_.Int(i); }
    bool Uint(unsigned u) { return inner_.Uint(u); }
    bool Int64(int64_t i) { return inner_.Int64(i); }
    bool Uint64(uint64_t u) { return inner_.Uint64(u); }
    bool Double(double d) { return inner_.Double(d); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return inner_.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return inner_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return inner_.Key(text, length, copy);
    }
    bool StartObject() { return Enter() && inner_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return --depth_, inner_.EndObject(members); }
    bool StartArray() { return Enter() && inner_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return --depth_, inner_.EndArray(elements); }

  private:
    bool Enter() {
        tooDeep_ = ++depth_ > kLimits.maxDepth;
        return !tooDeep_;
    }

    Inner& inner_;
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

// Copies the text into `copy` and parses it there into `handler`, within the limits.
template <class Handler>
Status ParseCopy(std::string_view text, const std::string& context, std::string& copy, Handler& handler) {
    if (text.size() > kLimits.maxBytes) {
        return Fail(context + ": JSON text of " + std::to_string(text.size()) +
                    " bytes is longer than the limit of " + std::to_string(kLimits.maxBytes));
    }
    // The copy is parsed in place and ends at its terminating NUL, so a NUL inside the text is refused
    // here as the JSON library refuses it.
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        return Fail(context + ": JSON parse error at byte " +
                    std::to_string(static_cast<const char*>(nul) - text.data()) + ": invalid character");
    }
    copy.assign(text);
    // The UTF-8 check takes a character's continuation bytes before it looks at them, up to three past
    // a lead byte at the very end: they must be NULs of the copy, not bytes beyond it.
    copy.append(3, '\0');
    // The handler refuses nesting past the limit before the parser goes a level deeper.
    // Numbers at the library's normal precision (within 3 units in the last place of a double): every
    // number the record keeps is a float or an integer, which that reads exactly, and its full-precision
    // path is unsound in this release for a zero with an exponent ("0E200").
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag;
    rapidjson::Reader reader;
    rapidjson::InsituStringStream bytes(copy.data());
    DepthLimit<Handler> limit(handler);
    // Checking UTF-8 costs a fifth of the parse; a text of plain ASCII (most records) needs none.
    if (IsAscii(text)) {
        reader.Parse<kFlags>(bytes, limit);
    } else {
        reader.Parse<kFlags | rapidjson::kParseValidateEncodingFlag>(bytes, limit);
    }
    const size_t at = reader.GetErrorOffset();
    if (limit.tooDeep()) {
        return Fail(context + ": JSON parse error at byte " + std::to_string(at) + ": nested deeper than " +
                    std::to_string(kLimits.maxDepth) + " levels");
    }
    if (reader.HasParseError()) {
        return Fail(context + ": JSON parse error at byte " + std::to_string(at) + ": " +
                    rapidjson::GetParseError_En(reader.GetParseErrorCode()));
    }
    return {};
}

// Keeps the values of the named top-level members; texts and keys whose escapes decode to what is
// not UTF-8 (a lone surrogate) stop the parse, as they stop the JSON library's.
class MemberPicker {
  public:
    using Value = JsonObjectMembers::Value;

    MemberPicker(std::span<const std::string_view> names, std::span<Value> values)
        : names_(names), values_(values), named_(names.size()) {}
    bool rootIsObject() const { return rootIsObject_; }

    bool Null() { return Other(); }
    bool Bool(bool) { return Other(); }
    bool Int(int i) { return Int64(i); }
    bool Int64(int64_t i) {
        Put(Value::Kind::Signed).signedValue = i;
        return true;
    }
    bool Uint(unsigned u) { return Uint64(u); }
    bool Uint64(uint64_t u) {
        Put(Value::Kind::Unsigned).unsignedValue = u;
        return true;
    }
    // The JSON library refuses a number too big for a double; this parser would read it as infinite.
    bool Double(double d) { return std::isfinite(d) && Other(); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return Other(); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view value(text, length);
        if (!IsValidUtf8(value)) return false;
        Put(Value::Kind::Text).text = value;
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view key(text, length);
        if (!IsValidUtf8(key)) return false;
        if (depth_ == 1) {
            named_ = names_.size();
            for (size_t i = 0; i < names_.size(); ++i) {
                if (names_[i] == key) named_ = i;
            }
        }
        return true;
    }
    bool StartObject() {
        if (depth_ == 0) rootIsObject_ = true;
        return Enter();
    }
    bool EndObject(rapidjson::SizeType) { return --depth_, true; }
    bool StartArray() { return Enter(); }
    bool EndArray(rapidjson::SizeType) { return --depth_, true; }

  private:
    bool Other() {
        Put(Value::Kind::Other);
        return true;
    }
    bool Enter() {
        if (depth_ > 0) Put(Value::Kind::Other);
        ++depth_;
        return true;
    }
    // A value at the top level of the object, under a key that was asked for, is kept; any other
    // goes to a scratch value.
    Value& Put(Value::Kind kind) {
        Value& value = depth_ == 1 && named_ < names_.size() ? values_[named_] : scratch_;
        value = Value();
        value.kind = kind;
        return value;
    }

    std::span<const std::string_view> names_;
    std::span<Value> values_;
    size_t depth_ = 0;
    Value scratch_;
    size_t named_;  // the index of the key just read among the names, or their count
    bool rootIsObject_ = false;
};

}  // namespace

Status ParseJsonText(std::string_view text, const std::string& context, JsonText& parsed) {
    Status status;
    auto parse = [&](rapidjson::Document& document) {
        status = ParseCopy(text, context, parsed.text, document);
        return status.Ok();
    };
    parsed.document.Populate(parse);
    return status;
}

Status JsonObjectMembers::Parse(std::string_view text, std::span<const std::string_view> names,
                                const std::string& context) {
    assert(names.size() <= kMostNames);
    // As the JSON library reads a text: a byte order mark before it is passed over, and a NUL ends it.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    text = text.substr(0, text.find('\0'));
    values_.fill({});
    MemberPicker picker(names.first(std::min(names.size(), kMostNames)), values_);
    if (auto status = ParseCopy(text, context, copy_, picker); !status) return status;
    if (!picker.rootIsObject()) return Fail(context + ": not a JSON object");
    return {};
}

}  // namespace platform
