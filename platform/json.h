#pragma once
// JSON for records and replies: keys keep their order, integers cover the full uint64 range, and
// parsing or reading outside data reports errors instead of throwing.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

using Json = nlohmann::ordered_json;

// What outside JSON may be: deeper nesting or a longer text is refused before it is parsed, so no
// copy, dump or comparison of a parsed value can run out of stack or memory.
struct JsonLimits {
    std::size_t maxDepth = 64;
    std::size_t maxBytes = 16 * 1024 * 1024;
};

// Parses a whole text; the error names the byte position and what was wrong there.
Result<Json> ParseJson(std::string_view text, JsonLimits limits = {});

// Compact (indent < 0) or pretty text; bytes that are not UTF-8 become U+FFFD instead of throwing.
std::string DumpJson(const Json& json, int indent = -1);

// Reads the fields of one JSON object into typed variables and collects "field X: expected Y"
// errors, so a caller checks outside data in a few lines and tests Ok() once:
//     JsonReader reader(json);
//     reader.Optional("Level_dmg", record.Level_dmg);
//     reader.Required("UserID", record.UserID);
//     if (!reader.Ok()) ... reader.Error() ...
// A field that is absent or has the wrong type leaves its variable unchanged.
class JsonReader {
  public:
    // `path` prefixes field names in errors ("data.Level_dmg"); a non-object gives an error at once.
    explicit JsonReader(const Json& json, std::string path = "");

    // Reads the field when present; a wrong type is an error.
    template <typename T>
    JsonReader& Optional(std::string_view key, T& out) {
        if (const Json* field = Find(key)) Read(*field, FieldName(key), out);
        return *this;
    }
    // Reads the field; a missing one is an error too.
    template <typename T>
    JsonReader& Required(std::string_view key, T& out) {
        if (const Json* field = Find(key)) {
            Read(*field, FieldName(key), out);
        } else {
            AddError("field " + FieldName(key) + ": missing");
        }
        return *this;
    }
    // A reader of a nested object that reports its errors into this one.
    JsonReader Object(std::string_view key);

    bool Ok() const { return errors_->empty(); }
    // Every error, joined by "; ".
    std::string Error() const;
    const std::vector<std::string>& Errors() const { return *errors_; }

  private:
    JsonReader(const Json* json, std::string path, std::shared_ptr<std::vector<std::string>> errors);

    const Json* Find(std::string_view key) const;
    std::string FieldName(std::string_view key) const;
    void AddError(std::string error) { errors_->push_back(std::move(error)); }

    void Read(const Json& value, const std::string& name, bool& out);
    void Read(const Json& value, const std::string& name, std::int32_t& out);
    void Read(const Json& value, const std::string& name, std::int64_t& out);
    void Read(const Json& value, const std::string& name, std::uint64_t& out);
    void Read(const Json& value, const std::string& name, float& out);
    void Read(const Json& value, const std::string& name, double& out);
    void Read(const Json& value, const std::string& name, std::string& out);
    // A nested value is copied only within the parse depth limit.
    void Read(const Json& value, const std::string& name, Json& out);
    template <typename T>
    void Read(const Json& value, const std::string& name, std::vector<T>& out) {
        if (!value.is_array()) {
            AddError("field " + name + ": expected array");
            return;
        }
        const std::size_t before = errors_->size();
        std::vector<T> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            T item{};
            Read(value[i], name + "[" + std::to_string(i) + "]", item);
            items.push_back(std::move(item));
        }
        // One bad entry leaves the whole list as it was, so a list never ends up half read.
        if (errors_->size() == before) out = std::move(items);
    }

    const Json* json_;
    std::string path_;
    std::shared_ptr<std::vector<std::string>> errors_;
};

}  // namespace platform
