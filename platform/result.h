#pragma once
// A value or an error text: how the adapters report failures of outside data and services.

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The error half of a Result; `return Fail("...")` converts to any Result type.
struct Failure {
    std::string message;
};

inline Failure Fail(std::string message) {
    return Failure{std::move(message)};
}

template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit, so `return value;` reads plainly
    Result(Failure failure) : error_(std::move(failure.message)) {}  // NOLINT

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& {
        assert(Ok());
        return *value_;
    }
    T& Value() & {
        assert(Ok());
        return *value_;
    }
    T&& Value() && {
        assert(Ok());
        return std::move(*value_);
    }
    // The value, or `fallback` when this holds an error.
    T ValueOr(T fallback) const& { return Ok() ? *value_ : std::move(fallback); }

    // Empty when Ok().
    const std::string& Error() const { return error_; }

  private:
    std::optional<T> value_;
    std::string error_;
};

// Success or an error text, for operations that give nothing back.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : failed_(true), error_(std::move(failure.message)) {}  // NOLINT

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return error_; }

  private:
    bool failed_ = false;
    std::string error_;
};

using Status = Result<void>;

}  // namespace platform
