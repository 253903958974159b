#include "localserver/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace localserver_test {
namespace {

// ASCII is stepped over 32 and 8 bytes at a time: a sequence reads the same at every place of a
// long text, across the edges of those steps and at its very end.
TEST(Utf8TextTest, SequencesReadTheSameAtEveryPlaceOfALongText) {
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\x80", false},              // a continuation byte alone
        {"\xC0\x80", false},          // overlong
        {"\xE0\x80\x80", false},      // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"\xE2\x82", false},  // cut short
    };
    const std::string ascii(80, 'a');
    for (const auto& c : cases) {
        for (std::size_t at = 0; at <= ascii.size(); ++at) {
            std::string text = ascii.substr(0, at) + c.bytes + ascii.substr(at);
            EXPECT_EQ(localserver::IsUtf8(text), c.valid) << "case " << &c - cases << " at " << at;
            EXPECT_EQ(localserver::IsUtf8(ascii.substr(0, at) + c.bytes), c.valid) << "case " << &c - cases;
        }
    }
    EXPECT_TRUE(localserver::IsUtf8(""));
}

}  // namespace
}  // namespace localserver_test
