#pragma once
// The device's unique identifier: made once from random bytes and kept in two places, the id file in
// the data folder and a copy the caller keeps (the game's preferences), so the same machine gives the
// same id on every run and one damaged or lost place is restored from the other.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

class DeviceId {
  public:
    static constexpr const char* kFileName = "device_id";

    // The second place of the id. `read` gives "" when it holds none; `write` is false when the id
    // could not be kept there. Without one, the id file is the only place.
    struct Copy {
        std::function<std::string()> read;
        std::function<bool(const std::string&)> write;
    };

    // Reads the id kept in `folder` (created when missing) and in `copy`. A missing or damaged place
    // (truncated, upper-cased, garbage) is rewritten from the other; Warning() says so. Only when
    // neither holds an id is a new one made (Made()). Fails when the system gives no random bytes, or
    // when a new id could be kept in neither place: a game started on it would be a new user at every
    // start.
    static Result<DeviceId> Open(const std::filesystem::path& folder, const Copy& copy = {});

    // 36 characters: lowercase hex in the groups 8-4-4-4-12.
    const std::string& Value() const { return value_; }
    // What was restored, or which place could not be written; empty when all went well.
    const std::string& Warning() const { return warning_; }
    // True when no place held an id and this one is new: the device starts as a new player.
    bool Made() const { return made_; }

    static bool IsWellFormed(std::string_view id);

  private:
    struct Kept;
    static Kept ReadFile(const std::filesystem::path& path);
    static Kept ReadCopy(const Copy& copy);

    DeviceId(std::string value, std::string warning, bool made)
        : value_(std::move(value)), warning_(std::move(warning)), made_(made) {}

    std::string value_;
    std::string warning_;
    bool made_ = false;
};

}  // namespace platform
