#pragma once
// The fast parse of a whole JSON text, for the save record: ParseJsonText reads it within the
// limits of ParseJson, and JsonTextReader reads its fields by the rules of JsonReader
// (platform/json_reader.h), with the same errors.

#include <rapidjson/document.h>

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

using JsonTextReader = BasicJsonReader<rapidjson::Value>;
extern template class BasicJsonReader<rapidjson::Value>;

}  // namespace platform
