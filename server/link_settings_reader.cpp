#include "server/link_settings_reader.h"

#include "engine/resources.h"
#include "platform/json.h"
#include "platform/json_reader.h"

platform::Result<LinkSettings> LinkSettingsReader::FromText(std::string_view text) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail("settings: " + json.Error());
    LinkSettings settings;
    std::string serverType;
    platform::JsonReader reader(json.Value(), "settings");
    reader.Required("allowedkey", settings.allowedkey)
        .Required("procedure_script", settings.procedure_script)
        .Required("aes_key", settings.aes_key)
        .Required("server_url_live", settings.server_url_live)
        .Required("server_url_test", settings.server_url_test)
        .Required("server_type", serverType)
        .Required("http_timeout_seconds", settings.http_timeout_seconds);
    if (!reader.Ok()) return platform::Fail(reader.Error());
    for (const auto& [name, value] :
         {std::pair<const char*, const std::string*>{"allowedkey", &settings.allowedkey},
          {"procedure_script", &settings.procedure_script},
          {"aes_key", &settings.aes_key}}) {
        if (value->empty()) return platform::Fail(std::string("settings: field ") + name + ": empty");
    }
    const auto type = ParseServerType(serverType);
    if (!type) return platform::Fail("settings: field server_type: expected \"Test\" or \"Live\"");
    settings.server_type = *type;
    if (settings.http_timeout_seconds <= 0) {
        return platform::Fail("settings: field http_timeout_seconds: expected a positive number");
    }
    for (std::string* url : {&settings.server_url_live, &settings.server_url_test}) {
        if (!url->empty()) *url = WithTrailingSlash(*url);
    }
    return settings;
}

platform::Result<LinkSettings> LinkSettingsReader::Resolve(std::string_view text,
                                                           const std::string& serverUrlFlag,
                                                           const platform::EnvironmentLookup& environment) {
    auto settings = FromText(text);
    if (!settings) return settings;
    LinkSettings& value = settings.Value();
    if (const auto fromEnvironment = environment(LinkSettings::kServerUrlVariable);
        fromEnvironment && !fromEnvironment->empty()) {
        value.BaseUrl() = WithTrailingSlash(*fromEnvironment);
    }
    if (!serverUrlFlag.empty()) {
        value.server_url_live = value.server_url_test = WithTrailingSlash(serverUrlFlag);
    }
    return settings;
}

platform::Result<LinkSettings> LinkSettingsReader::Load(const std::string& serverUrlFlag,
                                                        const platform::EnvironmentLookup& environment) {
    const auto text = engine::Resources::LoadText(kResourceName);
    if (!text) return platform::Fail("settings: no " + std::string(kResourceName) + " in the data folder");
    return Resolve(*text, serverUrlFlag, environment);
}

std::string LinkSettingsReader::WithTrailingSlash(std::string url) {
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}
