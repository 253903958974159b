#pragma once
// Which game server the build talks to: it picks the base address and is sent as "servertype".

#include <cstdint>
#include <optional>
#include <string_view>

enum class ServerType : int32_t { Test, Live };

// "Test" or "Live".
constexpr std::string_view ServerTypeName(ServerType type) {
    return type == ServerType::Live ? "Live" : "Test";
}

// The type of a name, exactly as ServerTypeName writes it; nothing for any other text.
constexpr std::optional<ServerType> ParseServerType(std::string_view name) {
    if (name == "Live") return ServerType::Live;
    if (name == "Test") return ServerType::Test;
    return std::nullopt;
}
