#include "platform/json_string.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace platform_test {
namespace {

// Texts written by hand (the server's replies, the save record) must read byte for byte as the JSON
// library would have written them.
TEST(JsonStringTest, QuotesTextAsTheJsonLibraryDumpsIt) {
    std::string every_control;
    for (int byte = 0; byte < 0x20; ++byte) every_control += static_cast<char>(byte);
    const std::string cases[] = {
        "",
        "12/30/2026 09:15:00",
        "say \"hi\" \\ back\\",
        every_control,
        "\x7F delete stays",
        "\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80 \xC3\xA9",
        "/ slash stays",
        std::string("nul\0inside", 10),
        "\"",
        "tail\n",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(platform::JsonString(text), nlohmann::json(text).dump()) << text;
    }
    std::string out = "{\"a\":";
    platform::AppendJsonString(out, "b\tc");
    EXPECT_EQ(out, "{\"a\":\"b\\tc\"");
}

}  // namespace
}  // namespace platform_test
