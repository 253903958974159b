// The server link's settings: the file, then IDLETHROW_SERVER, then the command line; bad fields named.

#include <gtest/gtest.h>

#include <map>

#include "engine/resources.h"
#include "server/link_settings_reader.h"

namespace {

// The live address has no closing slash and the test address is empty, so the cases can show both
// the slash being added and an empty address staying empty.
constexpr const char* kFile = R"({"allowedkey":"ABCDEFGHIJK","procedure_script":"script","aes_key":"abcd",
    "server_url_live":"http://live.example","server_url_test":"","server_type":"Test","http_timeout_seconds":15})";

// Builds a lookup over a fixed map, so the real environment cannot affect a test. The map is
// captured by value because the lookup outlives the parameter. A missing name gives nullopt, while
// a name set to nothing gives an empty string.
platform::EnvironmentLookup Environment(std::map<std::string, std::string> values) {
    return [values](std::string_view name) -> std::optional<std::string> {
        const auto it = values.find(std::string(name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(LinkSettings, TheEnvironmentAndThenTheCommandLineOverTheFile) {
    // In order: the file alone; a server from the environment, which replaces only the test
    // address; an empty variable, which counts as unset; and a command line address, which beats
    // the environment and replaces both addresses. Each address that is not empty ends in exactly
    // one slash.
    const struct {
        std::map<std::string, std::string> environment;
        std::string flag;
        std::string live, test;
    } cases[] = {
        {{}, "", "http://live.example/", ""},
        {{{"IDLETHROW_SERVER", "http://env.example:8080"}},
         "",
         "http://live.example/",
         "http://env.example:8080/"},
        {{{"IDLETHROW_SERVER", ""}}, "", "http://live.example/", ""},
        {{{"IDLETHROW_SERVER", "http://env.example/"}},
         "http://flag.example",
         "http://flag.example/",
         "http://flag.example/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        const auto settings = LinkSettingsReader::Resolve(kFile, c.flag, Environment(c.environment));
        ASSERT_TRUE(settings.Ok()) << settings.Error();
        EXPECT_EQ(settings.Value().server_url_live, c.live);
        EXPECT_EQ(settings.Value().server_url_test, c.test);
        // Overriding the server must leave the file's other fields as they were.
        EXPECT_EQ(settings.Value().allowedkey, "ABCDEFGHIJK");
        EXPECT_EQ(settings.Value().server_type, ServerType::Test);
    }
}

TEST(LinkSettings, ABadFieldIsNamedWithoutItsValue) {
    // Each object spoils one field: a missing access word, an unknown server type, an empty key, a
    // timeout of zero. Empty addresses appear in all four and are not what gets reported. The last
    // text is not complete JSON, so there is no field to blame and the error speaks of the
    // settings.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"procedure_script":"s","aes_key":"a","server_url_live":"","server_url_test":"",
            "server_type":"Test","http_timeout_seconds":15})",
         "allowedkey"},
        {R"({"allowedkey":"SECRETWORDX","procedure_script":"s","aes_key":"a","server_url_live":"",
            "server_url_test":"","server_type":"Production","http_timeout_seconds":15})",
         "server_type"},
        {R"({"allowedkey":"SECRETWORDX","procedure_script":"s","aes_key":"","server_url_live":"",
            "server_url_test":"","server_type":"Live","http_timeout_seconds":15})",
         "aes_key"},
        {R"({"allowedkey":"SECRETWORDX","procedure_script":"s","aes_key":"a","server_url_live":"",
            "server_url_test":"","server_type":"Live","http_timeout_seconds":0})",
         "http_timeout_seconds"},
        {"[1, 2", "settings"},
    };
    for (const auto& c : cases) {
        const auto settings = LinkSettingsReader::FromText(c.text);
        ASSERT_FALSE(settings.Ok()) << c.field;
        EXPECT_NE(settings.Error().find(c.field), std::string::npos) << settings.Error();
        // The access word must stay out of error messages, which may end up in logs.
        EXPECT_EQ(settings.Error().find("SECRETWORDX"), std::string::npos);
    }
}

TEST(LinkSettings, TheShippedFileReadsAndLeavesTheServerToTheLocalOne) {
    // The path is built from the source folder, so the test does not depend on the directory it is
    // started in.
    engine::Resources::SetFolder(std::string(IDLETHROW_SOURCE_DIR) + "/data");
    // No command line address and an empty environment, so what is checked comes from the file
    // alone.
    const auto settings = LinkSettingsReader::Load({}, Environment({}));
    ASSERT_TRUE(settings.Ok()) << settings.Error();
    EXPECT_TRUE(settings.Value().BaseUrl().empty());
    // Only the lengths are compared, so a failure prints a number and not the word or the key.
    EXPECT_EQ(settings.Value().allowedkey.size(), 11u);
    EXPECT_EQ(settings.Value().aes_key.size(), 16u);
}

}  // namespace
