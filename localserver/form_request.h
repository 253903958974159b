#pragma once
// The fields of one posted form, read from the body only (never from the URL's query).

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace localserver {

// Thrown for a form that lacks a field or holds one that does not read; answered with HTTP 400.
class BadRequest : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FormRequest {
  public:
    // Parses an "application/x-www-form-urlencoded" body.
    static FormRequest FromBody(const std::string& body);
    explicit FormRequest(std::multimap<std::string, std::string> fields) : fields_(std::move(fields)) {}

    bool Has(const std::string& name) const { return fields_.count(name) > 0; }
    // The first value of the field, or empty text when it is absent.
    std::string Value(const std::string& name) const;
    // The first value of the field; throws BadRequest when it is absent or empty.
    const std::string& Required(const std::string& name) const;
    // The field as a decimal integer within [min, max]; throws BadRequest otherwise.
    std::int64_t RequiredInteger(const std::string& name, std::int64_t min, std::int64_t max) const;
    const std::multimap<std::string, std::string>& Fields() const { return fields_; }
    // True when every field name and value is well-formed UTF-8.
    bool IsUtf8() const;

  private:
    // Undoes "%XX" and "+" escapes; a "%" not followed by two hex digits stays as it is.
    static std::string Decode(std::string_view text);

    std::multimap<std::string, std::string> fields_;
};

}  // namespace localserver
