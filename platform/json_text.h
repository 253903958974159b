#pragma once
// The fast parse of a whole JSON text, for the save record: ParseJsonText reads it within the
// limits of ParseJson, and JsonTextReader reads its fields by the rules of JsonReader
// (platform/json_reader.h), with the same errors. JsonObjectMembers reads a few members of a short
// object, such as a reply, with no document at all.

#include <rapidjson/document.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/json_reader.h"
#include "platform/result.h"

namespace platform {

// A parsed text: the document's strings point into its own copy of the text.
struct JsonText {
    std::string text;
    rapidjson::Document document;
};

// The whole text into `parsed`, UTF-8 checked; a text longer or deeper than JsonLimits allows is
// refused. Errors start with `context`.
Status ParseJsonText(std::string_view text, const std::string& context, JsonText& parsed);

// The top-level members of a JSON object that the caller names, parsed as ParseJsonText parses (the
// same limits and checks) into a copy of the text that the next parse reuses, so reading reply after
// reply allocates nothing once the copy has room. Values nested deeper are checked and passed over.
// A name the object has twice takes its last value, as ParseJson does.
//   JsonObjectMembers members;
//   if (members.Parse(text, {{"ServerTime", "MailboxCount"}}, "save reply") && members[0].kind == ...)
class JsonObjectMembers {
  public:
    static constexpr std::size_t kMostNames = 8;

    struct Value {
        enum class Kind {
            Absent,
            Text,
            Signed,    // an integer written with a minus sign, within int64
            Unsigned,  // an integer without one, within uint64
            Other,     // null, true, false, a number with a fraction or an exponent, a list or an object
        };
        Kind kind = Kind::Absent;
        std::string_view text;  // a Text's characters, inside the copy: valid until the next Parse
        std::int64_t signedValue = 0;
        std::uint64_t unsignedValue = 0;
    };

    // Fails when the text is not one JSON object within the limits; errors start with `context`.
    // At most kMostNames names.
    Status Parse(std::string_view text, std::span<const std::string_view> names, const std::string& context);
    // The value of names[i] in the last text parsed.
    const Value& operator[](std::size_t i) const { return values_[i]; }

  private:
    std::string copy_;
    std::array<Value, kMostNames> values_;
};

using JsonTextReader = BasicJsonReader<rapidjson::Value>;
extern template class BasicJsonReader<rapidjson::Value>;

}  // namespace platform
