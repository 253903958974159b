// Reading a few members of a short JSON object with the fast parser, reply after reply.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/json_text.h"

namespace platform {
namespace {

using Kind = JsonObjectMembers::Value::Kind;
// The position in this list is the index used to read the result: members[0] is "a" and members[1]
// is "b", whatever order the text has them in.
constexpr std::array<std::string_view, 2> kNames = {"a", "b"};

// What a member's value reads as, in a few words.
std::string Shown(const JsonObjectMembers::Value& value) {
    // Putting the kind in front of the value lets one string comparison check both, so 7 read as
    // signed would not pass for "unsigned 7".
    switch (value.kind) {
        case Kind::Absent:
            return "absent";
        case Kind::Text:
            return "text " + std::string(value.text);
        case Kind::Signed:
            return "signed " + std::to_string(value.signedValue);
        case Kind::Unsigned:
            return "unsigned " + std::to_string(value.unsignedValue);
        case Kind::Other:
            return "other";
    }
    return {};
}

// Integers keep their exact value while they fit 64 bits: 18446744073709551615 is the largest
// unsigned one, and one more turns into "other". Of a repeated key the last value counts, and an
// "a" inside a nested object is not taken for the top-level one.
TEST(JsonObjectMembers, TheNamedTopLevelMembersAreReadAsTheJsonLibraryReadsThem) {
    const struct {
        std::string text;
        std::string a, b;
    } cases[] = {
        {R"({"a":"x\"y\u00e9","b":7})", "text x\"y\xc3\xa9", "unsigned 7"},
        {R"({"b":-7, "a":3.5})", "other", "signed -7"},
        {R"({"a":-0,"b":18446744073709551615})", "signed 0", "unsigned 18446744073709551615"},
        {R"({"a":-9223372036854775808,"b":18446744073709551616})", "signed -9223372036854775808", "other"},
        {R"({"a":1,"a":"last","c":2})", "text last", "absent"},
        {R"({"x":{"a":1,"b":[2]},"b":[{"a":2}],"a":null})", "other", "other"},
        {R"({"a":true,"b":{}})", "other", "other"},
        {"{}", "absent", "absent"},
        // A byte order mark before the text is passed over and a NUL after it ends the text.
        {std::string("\xEF\xBB\xBF{\"a\":\"x\"}\0 garbage", 22), "text x", "absent"},
    };
    // One object parses every case in turn, so a value left over from the case before would show
    // up as a wrong "absent".
    JsonObjectMembers members;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = members.Parse(c.text, kNames, "reply");
        ASSERT_TRUE(parsed.Ok()) << parsed.Error();
        EXPECT_EQ(Shown(members[0]), c.a);
        EXPECT_EQ(Shown(members[1]), c.b);
    }
}

TEST(JsonObjectMembers, TextsThatAreNotOneObjectWithinTheLimitsAreRefused) {
    // The outer object counts as a level: with 64 arrays inside it the text is 65 deep and
    // refused, while the 63 arrays further down make exactly 64 and pass.
    const std::string deep = "{\"a\":" + std::string(64, '[') + std::string(64, ']') + "}";
    // The explicit lengths 11 and 8 keep the NUL bytes in the strings. A NUL before the object is
    // closed is refused, unlike one that follows a complete object.
    for (const std::string& text :
         {std::string("[]"), std::string("5"), std::string("\"a\""), std::string(""), std::string("{"),
          std::string("{}x"), std::string("{\"a\":1,}"), std::string(R"({"a":"\uDC00"})"),
          std::string("{\"\xff\":1}"), std::string(R"({"a":1.8e308})"), std::string("{\"a\":\"x\0y\"}", 11),
          std::string("{\"a\":1\0}", 8), deep}) {
        SCOPED_TRACE(text);
        const auto parsed = JsonObjectMembers().Parse(text, kNames, "reply");
        ASSERT_FALSE(parsed.Ok());
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // error begins with the name given to Parse.
        EXPECT_EQ(parsed.Error().rfind("reply: ", 0), 0u) << parsed.Error();
    }
    const std::string deepest = "{\"a\":" + std::string(63, '[') + std::string(63, ']') + "}";
    EXPECT_TRUE(JsonObjectMembers().Parse(deepest, kNames, "reply").Ok());
}

TEST(JsonObjectMembers, AShortTextAfterALongOneReadsOnlyItsOwnMembers) {
    JsonObjectMembers members;
    // The long text also sets "b", so the second parse has to clear that member as well as replace
    // the 5000-character one.
    ASSERT_TRUE(members.Parse("{\"a\":\"" + std::string(5000, 'x') + "\",\"b\":1}", kNames, "reply").Ok());
    ASSERT_TRUE(members.Parse(R"({"a":"y"})", kNames, "reply").Ok());
    EXPECT_EQ(Shown(members[0]), "text y");
    EXPECT_EQ(Shown(members[1]), "absent");
}

}  // namespace
}  // namespace platform
