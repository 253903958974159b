/*
 * Reads the settings file into a ServerSettings and stops at the first problem with an exception,
 * so an object that is returned holds three non-empty texts.
 */
#include "localserver/server_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace localserver {

namespace {

std::string RequiredText(const nlohmann::json& settings, const char* name, const std::string& path) {
    auto it = settings.find(name);
    if (it == settings.end() || !it->is_string() || it->get<std::string>().empty()) {
        throw std::runtime_error(path + ": \"" + name + "\" must be a non-empty text");
    }
    return it->get<std::string>();
}

// The script name becomes part of a URL path: letters, digits and "_" only.
bool IsPlainName(const std::string& name) {
    // An empty name would pass here, but RequiredText has refused it before. Taking unsigned char
    // keeps bytes above 127 within the range std::isalnum accepts.
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

}  // namespace

ServerSettings ServerSettings::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot open the settings file");
    // With exceptions turned off, broken JSON gives a discarded value, which is no object and so
    // fails the check below.
    nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
    if (!settings.is_object()) throw std::runtime_error(path + ": the settings file is not a JSON object");

    ServerSettings result{RequiredText(settings, "allowedkey", path),
                          RequiredText(settings, "procedure_script", path),
                          RequiredText(settings, "aes_key", path)};
    if (!IsPlainName(result.procedure_script)) {
        throw std::runtime_error(path + ": \"procedure_script\" may hold only letters, digits and _");
    }
    return result;
}

}  // namespace localserver
