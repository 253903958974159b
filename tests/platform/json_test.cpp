/*
 * Checks parsing and dumping of JSON values: exact 64-bit integers, key order, error positions,
 * and limits on nesting and size. ParseJson reports bad text through its Result, with a byte
 * position counted from 1 for syntax and depth errors. DumpJson writes compact text and keeps the
 * keys in the order they were added.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(JsonTest, Uint64MaxAndKeyOrderSurviveARoundTrip) {
    const std::string text = R"({"zeta":18446744073709551615,"alpha":-9223372036854775808,"mid":[1,2]})";
    const Result<Json> parsed = ParseJson(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Value()["zeta"].get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(DumpJson(parsed.Value()), text);

    // A value that starts as null becomes an object with the first key assignment.
    Json built;
    built["b"] = 1;
    built["a"] = 2;
    EXPECT_EQ(DumpJson(built), R"({"b":1,"a":2})");
}

TEST(JsonTest, ParseErrorsNameThePositionAndDoNotThrow) {
    struct Case {
        std::string text;
        std::string position;
    };
    // In {"a":1,} the brace after the comma is the eighth byte, so the error says byte 8. Text
    // that ends too soon is reported one past its end: "[1,2" has four bytes and gives byte 5.
    const std::vector<Case> cases = {
        {"", "byte 1"},     {R"({"a":1,})", "byte 8"},      {R"({"a":tru})", "byte 9"},
        {"[1,2", "byte 5"}, {"{\"a\":\"\xFF\"}", "byte 7"}, {"{} trailing", "byte 6"},
    };
    for (const Case& c : cases) {
        const Result<Json> parsed = ParseJson(c.text);
        EXPECT_FALSE(parsed.Ok()) << c.text;
        EXPECT_NE(parsed.Error().find(c.position), std::string::npos) << c.text << " -> " << parsed.Error();
    }
}

// Nesting and length are checked before parsing; brackets inside strings do not count.
TEST(JsonTest, TextsPastTheDepthOrSizeLimitAreRefused) {
    const JsonLimits limits{.maxDepth = 3, .maxBytes = 64};
    struct Case {
        std::string text;
        bool ok;
        std::string error;
    };
    // Arrays and objects count alike, and the position is that of the bracket that goes too deep:
    // byte 4 in "[[[[1]]]]". An escaped quote must not end a string, or the brackets after it
    // would be counted. Unmatched closing brackets pass the depth check and are left to the parser
    // to refuse.
    const std::vector<Case> cases = {
        {"[[[1]]]", true, ""},
        {R"({"a":{"b":[2]}})", true, ""},
        {"[[[[1]]]]", false, "byte 4: nested deeper than 3 levels"},
        {R"({"a":{"b":{"c":{}}}})", false, "byte 16: nested deeper than 3 levels"},
        {R"(["[[[[", "\"[[[["])", true, ""},
        {std::string(65, ' '), false, "65 bytes is longer than the limit of 64"},
        {"]]]]", false, "JSON parse error"},
    };
    for (const Case& c : cases) {
        const Result<Json> parsed = ParseJson(c.text, limits);
        EXPECT_EQ(parsed.Ok(), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_NE(parsed.Error().find(c.error), std::string::npos) << c.text << " -> " << parsed.Error();
        }
    }

    constexpr std::size_t kDepth = 100'000;
    // With the default limits this must come back as an ordinary error, without recursing 100,000
    // levels.
    const Result<Json> deep = ParseJson(std::string(kDepth, '[') + std::string(kDepth, ']'));
    ASSERT_FALSE(deep.Ok());
    EXPECT_NE(deep.Error().find("nested deeper than 64 levels"), std::string::npos) << deep.Error();
}

TEST(JsonTest, DumpReplacesBytesThatAreNotUtf8) {
    Json json = {{"name", std::string("a\xFFz")}};
    // The invalid byte becomes U+FFFD, three bytes in UTF-8, whereas ParseJson refuses the same
    // byte in a text.
    EXPECT_EQ(DumpJson(json), "{\"name\":\"a\xEF\xBF\xBDz\"}");
}

}  // namespace
}  // namespace platform
