#pragma once
// Reads the server link's settings: the settings file first, then IDLETHROW_SERVER, then the
// command line's server address. Errors name the field, never its value.

#include <string>
#include <string_view>

#include "platform/device.h"
#include "platform/result.h"
#include "server/link_settings.h"

class LinkSettingsReader {
  public:
    static constexpr std::string_view kResourceName = "settings.json";

    // The settings of a settings.json text: every field required and of the right shape.
    static platform::Result<LinkSettings> FromText(std::string_view text);
    // The text's settings with the environment's base address over the configured kind's address,
    // and `serverUrlFlag` (when not empty) over both.
    static platform::Result<LinkSettings> Resolve(
        std::string_view text, const std::string& serverUrlFlag = {},
        const platform::EnvironmentLookup& environment = platform::Device::ProcessEnvironment);
    // Resolve over the "settings.json" resource of the data folder.
    static platform::Result<LinkSettings> Load(
        const std::string& serverUrlFlag = {},
        const platform::EnvironmentLookup& environment = platform::Device::ProcessEnvironment);

    // The address with a "/" added when it lacks one (paths are appended without a separator).
    static std::string WithTrailingSlash(std::string url);
};
