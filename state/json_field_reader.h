#pragma once
// Reads typed fields of one JSON object onto a record, checking every type and range. The first
// bad field stops the reading and gives an error naming the context and the field; a missing key
// keeps the record's value and is listed.

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/table_enums.h"

class JsonFieldReader {
  public:
    using Json = nlohmann::ordered_json;

    // `context` starts every error, e.g. "EQUIP_ITEM row 3" or "save record"; `path` is the
    // field path of a nested object ("List_ability[1].").
    JsonFieldReader(const Json& object, std::string context, std::string path = "");

    void Read(const char* key, bool& out);
    void Read(const char* key, int32_t& out);
    void Read(const char* key, uint64_t& out);
    void Read(const char* key, float& out);
    void Read(const char* key, std::string& out);
    void Read(const char* key, std::vector<bool>& out);
    void Read(const char* key, std::vector<int32_t>& out);
    void Read(const char* key, std::vector<float>& out);
    void Read(const char* key, std::vector<std::string>& out);
    template <size_t N>
    void Read(const char* key, std::array<float, N>& out);

    // An enumeration stored as its integer value, which must be a value of the enumeration.
    template <class E>
    void ReadEnum(const char* key, E& out);

    // A nested object, read by `read` with a reader whose context names the field.
    void ReadObject(const char* key, const std::function<void(JsonFieldReader&)>& read);
    // An array of objects: `read` gets a reader per element and the element's position. True
    // when the key was present and read (null counts as an empty array).
    bool ReadObjects(const char* key, const std::function<void(JsonFieldReader&, size_t)>& read);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::vector<std::string>& MissingKeys() const { return missing_; }
    // The missing keys joined by ", ".
    std::string MissingKeysText() const;

    // Reports a fault found by the caller, in the reader's words.
    void Fail(std::string_view key, const std::string& problem);

  private:
    // Converts one JSON value; on failure gives false and the problem, built only then.
    template <class T>
    using Converter = bool (*)(const Json& value, T& out, std::string& problem);

    // The member to read, or null when the key is absent or reading has already failed.
    const Json* Member(const char* key);
    // Adopts a nested reader's error and missing keys.
    void TakeResult(const JsonFieldReader& inner);
    template <class T>
    void ReadScalar(const char* key, T& out, Converter<T> convert);
    template <class T>
    void ReadArray(const char* key, std::vector<T>& out, Converter<T> convert);

    const Json& object_;
    size_t next_ = 0;  // where the next key is looked for first: records are read in their order
    std::string context_;
    std::string path_;
    std::string error_;
    std::vector<std::string> missing_;
};

template <size_t N>
void JsonFieldReader::Read(const char* key, std::array<float, N>& out) {
    std::vector<float> values;
    Read(key, values);
    if (!Ok() || !object_.contains(key)) return;
    if (values.size() != N) {
        Fail(key, "expected " + std::to_string(N) + " numbers, found " + std::to_string(values.size()));
        return;
    }
    std::copy(values.begin(), values.end(), out.begin());
}

template <class E>
void JsonFieldReader::ReadEnum(const char* key, E& out) {
    int32_t number = -1;
    Read(key, number);
    if (!Ok() || !object_.contains(key)) return;
    if (number < 0 || number >= kEnumCount<E>) {
        Fail(key, "value " + std::to_string(number) + " is outside 0.." + std::to_string(kEnumCount<E> - 1));
        return;
    }
    out = static_cast<E>(number);
}
