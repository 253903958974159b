#pragma once
// The device's unique identifier: made once from random bytes and kept in the data folder, so the
// same machine gives the same id on every run.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/result.h"

namespace platform {

class DeviceId {
  public:
    static constexpr const char* kFileName = "device_id";

    // Reads the id kept in `folder`, creating the folder and the id on first use. A damaged file
    // gives a fresh id that replaces it; Warning() then says so for the caller's log. Fails only
    // when the system gives no random bytes.
    static Result<DeviceId> Open(const std::filesystem::path& folder);

    // 36 characters: lowercase hex in the groups 8-4-4-4-12.
    const std::string& Value() const { return value_; }
    // Why the kept id was not used or the new one could not be kept; empty when all went well.
    const std::string& Warning() const { return warning_; }

    static bool IsWellFormed(std::string_view id);

  private:
    static std::optional<std::string> ReadKept(const std::filesystem::path& path, std::string& warning);

    DeviceId(std::string value, std::string warning)
        : value_(std::move(value)), warning_(std::move(warning)) {}

    std::string value_;
    std::string warning_;
};

}  // namespace platform
