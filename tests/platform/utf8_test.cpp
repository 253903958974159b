#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8Test, IllFormedSequencesBecomeReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"plain ascii", "plain ascii"},
        {"보상 🗡 é", "보상 🗡 é"},
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF, the last code point
        {"a\xFFz", "a" + r + "z"},                 // never a UTF-8 byte
        {"\xC0\x80", r + r},                       // overlong NUL
        {"\xE0\x80\xAF", r + r + r},               // overlong slash
        {"\xED\xA0\x80", r + r + r},               // a surrogate half
        {"\xF4\x90\x80\x80", r + r + r + r},       // past U+10FFFF
        {"\xE4\xBD", r + r},                       // cut short at the end
        {"\xE4\xBD"
         "a",
         r + r + "a"},                                     // cut short before ASCII
        {"\x80\xBF", r + r},                               // lone continuation bytes
        {std::string("a\0b", 3), std::string("a\0b", 3)},  // NUL is a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.bytes == c.text) << c.bytes;
        EXPECT_EQ(ToValidUtf8(c.bytes), c.text) << c.bytes;
        EXPECT_TRUE(IsValidUtf8(ToValidUtf8(c.bytes))) << c.bytes;
    }
}

}  // namespace
}  // namespace platform
