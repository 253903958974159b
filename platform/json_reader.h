#pragma once
// Reads typed fields of one JSON object onto variables, checking every type and range, for records,
// tables, scene values, settings and replies alike:
//     JsonReader in(json, "save record");
//     in.Read("UserID", record.UserID).Required("stage", record.stage);
//     if (!in.Ok()) ... in.Error() ...
// The first bad field stops the reading with an error naming the context and the field
// ("save record field \"stage\": expected an integer, found string"); a field that is absent or bad
// keeps its variable's value. Read lists an absent key in MissingKeys; Required makes it an error.
// A null text reads as empty and a null list as an empty list (the record writes what was never set
// so). One set of rules over two documents: JsonReader over platform::Json, JsonTextReader
// (platform/json_text.h) over the fast parser's document of the save record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json.h"

namespace platform {

template <class Value>
class BasicJsonReader {
  public:
    // `context` starts every error, e.g. "EQUIP_ITEM row 3" or "save record".
    BasicJsonReader(const Value& object, std::string context);
    BasicJsonReader(const BasicJsonReader&) = delete;
    BasicJsonReader& operator=(const BasicJsonReader&) = delete;

    // Reads the field when present: bool, int32_t, int64_t, uint64_t, float, std::string, lists of
    // bool, int32_t, float and std::string, std::array<float, N> (exactly N numbers) and, over
    // platform::Json, a nested Json within the parse depth limit.
    template <class T>
    BasicJsonReader& Read(const char* key, T& out) {
        Take(key, out);
        return *this;
    }
    // Reads the field; an absent one is an error ("field \"key\": missing").
    template <class T>
    BasicJsonReader& Required(const char* key, T& out) {
        const std::size_t missing = missing_.size();
        Take(key, out);
        if (missing_.size() > missing) Fail(key, "missing");
        return *this;
    }
    // An enumeration stored as its integer value, which must lie in 0..count-1.
    template <class E>
    BasicJsonReader& ReadEnum(const char* key, E& out, std::int32_t count) {
        std::int32_t number = -1;
        if (!Take(key, number)) return *this;
        if (number < 0 || number >= count) {
            Fail(key, "value " + std::to_string(number) + " is outside 0.." + std::to_string(count - 1));
        } else {
            out = static_cast<E>(number);
        }
        return *this;
    }

    // A nested object, read by `read(BasicJsonReader&)` with a reader whose errors name the field.
    template <class ReadObjectFields>
    void ReadObject(const char* key, ReadObjectFields&& read) {
        const Value* value = Member(key);
        if (value == nullptr) return;
        BasicJsonReader inner(*value, *this, path_ + key + ".");
        if (inner.Ok()) read(inner);
        TakeResult(inner);
    }
    // An array of objects: `read(BasicJsonReader&, std::size_t)` gets a reader per element and its
    // position. True when the key was present and read (null counts as an empty array).
    template <class ReadElement>
    bool ReadObjects(const char* key, ReadElement&& read) {
        const Value* list = nullptr;
        std::size_t count = 0;
        if (!TakeList(key, list, count)) return false;
        for (std::size_t i = 0; i < count && Ok(); ++i) {
            BasicJsonReader inner(Element(*list, i), *this, path_ + key + "[" + std::to_string(i) + "].");
            if (inner.Ok()) read(inner, i);
            TakeResult(inner);
        }
        return Ok();
    }

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::vector<std::string>& MissingKeys() const { return missing_; }
    // The missing keys joined by ", ".
    std::string MissingKeysText() const;

    // Reports a fault found by the caller, in the reader's words; only the first fault is kept.
    void Fail(std::string_view key, const std::string& problem);

  private:
    // A nested object's reader: it shares the top reader's context.
    BasicJsonReader(const Value& object, const BasicJsonReader& parent, std::string path);

    // Each gives true when the key was present and its value read.
    bool Take(const char* key, bool& out);
    bool Take(const char* key, std::int32_t& out);
    bool Take(const char* key, std::int64_t& out);
    bool Take(const char* key, std::uint64_t& out);
    bool Take(const char* key, float& out);
    bool Take(const char* key, std::string& out);
    bool Take(const char* key, std::vector<bool>& out);
    bool Take(const char* key, std::vector<std::int32_t>& out);
    bool Take(const char* key, std::vector<float>& out);
    bool Take(const char* key, std::vector<std::string>& out);
    // Over platform::Json only.
    bool Take(const char* key, Json& out);
    template <std::size_t N>
    bool Take(const char* key, std::array<float, N>& out) {
        std::vector<float> values;
        if (!Take(key, values)) return false;
        if (values.size() != N) {
            Fail(key, "expected " + std::to_string(N) + " numbers, found " + std::to_string(values.size()));
            return false;
        }
        std::copy(values.begin(), values.end(), out.begin());
        return true;
    }
    // The list under `key` and its length (0 for null); false when absent or not a list.
    bool TakeList(const char* key, const Value*& list, std::size_t& count);
    static const Value& Element(const Value& list, std::size_t i);

    // The member to read, or null when the key is absent (listed) or reading has already failed.
    const Value* Member(const char* key);
    // Adopts a nested reader's error and missing keys.
    void TakeResult(const BasicJsonReader& inner);
    template <class T, class Convert>
    bool TakeScalar(const char* key, T& out, Convert convert);
    template <class T, class Convert>
    bool TakeArray(const char* key, std::vector<T>& out, Convert convert);

    const Value& object_;
    std::size_t next_ = 0;  // where the next key is looked for first: records are read in their order
    std::string ownContext_;
    const std::string* context_;  // the top reader's
    std::string path_;            // of a nested object: "List_ability[1]."
    std::string error_;
    std::vector<std::string> missing_;
};

template <>
bool BasicJsonReader<Json>::Take(const char* key, Json& out);

using JsonReader = BasicJsonReader<Json>;
extern template class BasicJsonReader<Json>;

}  // namespace platform
