#pragma once
// JsonFieldReader's rules and words over a RapidJSON object, for the save record's fast reader: the
// first bad field stops the reading with an error naming it, a missing key keeps the record's value
// and is listed. Parse reads a whole text within the general JSON reader's limits.

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

class RapidJsonFieldReader {
  public:
    // `context` starts every error ("save record"); `path` is the field path of a nested object.
    RapidJsonFieldReader(const rapidjson::Value& object, const std::string& context, std::string path = "");

    // A parsed text: the document's strings point into its own copy of the text.
    struct ParsedText {
        std::string text;
        rapidjson::Document document;
    };
    // The whole text into `parsed`: UTF-8 checked, floats and integers read exactly; a text longer or deeper than
    // platform::JsonLimits allows is refused.
    static platform::Status Parse(std::string_view text, const std::string& context, ParsedText& parsed);

    void Read(const char* key, bool& out) { ReadScalar(key, out, &ToBool); }
    void Read(const char* key, int32_t& out) { ReadScalar(key, out, &ToInt32); }
    void Read(const char* key, uint64_t& out) { ReadScalar(key, out, &ToUInt64); }
    void Read(const char* key, float& out) { ReadScalar(key, out, &ToFloat); }
    void Read(const char* key, std::string& out) { ReadScalar(key, out, &ToText); }
    void Read(const char* key, std::vector<int32_t>& out) { ReadArray(key, out, &ToInt32); }
    void Read(const char* key, std::vector<float>& out) { ReadArray(key, out, &ToFloat); }
    void Read(const char* key, std::vector<std::string>& out) { ReadArray(key, out, &ToText); }
    void Read(const char* key, std::vector<bool>& out);
    template <size_t N>
    void Read(const char* key, std::array<float, N>& out) {
        std::vector<float> values;
        if (!ReadArray(key, values, &ToFloat)) return;
        if (values.size() != N) {
            Fail(key, "expected " + std::to_string(N) + " numbers, found " + std::to_string(values.size()));
            return;
        }
        std::copy(values.begin(), values.end(), out.begin());
    }

    template <class Read>
    void ReadObject(const char* key, Read&& read) {
        const rapidjson::Value* value = Member(key);
        if (value == nullptr) return;
        RapidJsonFieldReader inner(*value, context_, path_ + key + ".");
        if (inner.Ok()) read(inner);
        TakeResult(inner);
    }
    // True when the key was present and read (null counts as an empty array).
    template <class Read>
    bool ReadObjects(const char* key, Read&& read) {
        const rapidjson::Value* value = Member(key);
        if (value == nullptr) return false;
        if (value->IsNull()) return true;
        if (!value->IsArray()) {
            Fail(key, "expected an array" + Found(*value));
            return false;
        }
        for (rapidjson::SizeType i = 0; i < value->Size() && Ok(); ++i) {
            RapidJsonFieldReader inner((*value)[i], context_, path_ + key + "[" + std::to_string(i) + "].");
            if (inner.Ok()) read(inner, i);
            TakeResult(inner);
        }
        return Ok();
    }

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::vector<std::string>& MissingKeys() const { return missing_; }
    std::string MissingKeysText() const;

  private:
    template <class T>
    using Converter = bool (*)(const rapidjson::Value& value, T& out, std::string& problem);

    static bool ToBool(const rapidjson::Value& value, bool& out, std::string& problem);
    static bool ToFlag(const rapidjson::Value& value, char& out, std::string& problem);
    static bool ToInt32(const rapidjson::Value& value, int32_t& out, std::string& problem);
    static bool ToUInt64(const rapidjson::Value& value, uint64_t& out, std::string& problem);
    static bool ToFloat(const rapidjson::Value& value, float& out, std::string& problem);
    // A text that was never set travels as null.
    static bool ToText(const rapidjson::Value& value, std::string& out, std::string& problem);
    // ", found <the JSON library's name of the value's type>".
    static std::string Found(const rapidjson::Value& value);

    void Fail(std::string_view key, const std::string& problem);
    // The member to read, or null when the key is absent (listed) or reading has already failed.
    const rapidjson::Value* Member(const char* key);
    void TakeResult(const RapidJsonFieldReader& inner);

    template <class T>
    void ReadScalar(const char* key, T& out, Converter<T> convert) {
        const rapidjson::Value* value = Member(key);
        std::string problem;
        if (value != nullptr && !convert(*value, out, problem)) Fail(key, problem);
    }

    // A list that was never made travels as null. One bad entry leaves the list as it was. True when
    // the key was present and read.
    template <class T>
    bool ReadArray(const char* key, std::vector<T>& out, Converter<T> convert) {
        const rapidjson::Value* value = Member(key);
        if (value == nullptr) return false;
        if (value->IsNull()) {
            out.clear();
            return true;
        }
        if (!value->IsArray()) {
            Fail(key, "expected an array" + Found(*value));
            return false;
        }
        std::vector<T> result(value->Size());
        std::string problem;
        for (rapidjson::SizeType i = 0; i < value->Size(); ++i) {
            if (!convert((*value)[i], result[i], problem)) {
                Fail(std::string(key) + "[" + std::to_string(i) + "]", problem);
                return false;
            }
        }
        out = std::move(result);
        return true;
    }

    const rapidjson::Value& object_;
    size_t next_ = 0;
    const std::string& context_;
    std::string path_;
    std::string error_;
    std::vector<std::string> missing_;
};
