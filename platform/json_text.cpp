#include "platform/json_text.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

constexpr JsonLimits kLimits;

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

Status ParseJsonText(std::string_view text, const std::string& context, JsonText& parsed) {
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
        return Fail(context + ": JSON parse error at byte " + std::to_string(at) + ": nested deeper than " +
                    std::to_string(kLimits.maxDepth) + " levels");
    }
    if (reader.HasParseError()) {
        return Fail(context + ": JSON parse error at byte " + std::to_string(at) + ": " +
                    rapidjson::GetParseError_En(reader.GetParseErrorCode()));
    }
    return {};
}

}  // namespace platform
