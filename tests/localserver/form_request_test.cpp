/*
 * Checks how a URL-encoded body is split and decoded into named fields, and how the stricter reads
 * throw BadRequest. Value is lenient and gives an empty string for a missing field, Has tells
 * whether a field was sent, and Required and RequiredInteger refuse what is missing or empty.
 */
#include "localserver/form_request.h"

#include <gtest/gtest.h>

namespace localserver_test {
namespace {

using localserver::BadRequest;
using localserver::FormRequest;

// A malformed escape stays as it was sent, a name without "=" has an empty value, and the first of
// two equal names wins.
TEST(FormRequestTest, ReadsFieldsTheWayClientsEncodeThem) {
    const struct {
        const char* body;
        const char* name;
        const char* value;
    } cases[] = {
        {"AES_UserID=q%2Bw%2Fe%3D%3D", "AES_UserID", "q+w/e=="},
        {"AES_UserID=qwe==", "AES_UserID", "qwe=="},  // "=" left unescaped
        {"TotalSales+Count=1", "TotalSales Count", "1"},
        {"TotalSales%20Count=1", "TotalSales Count", "1"},
        {"body=a%0Ab%0D%0A", "body", "a\nb\r\n"},
        {"body=100%25+sure", "body", "100% sure"},
        {"body=%zz%4", "body", "%zz%4"},
        {"body=%E2%82%AC", "body", "\xE2\x82\xAC"},
        {"&&body=x&&", "body", "x"},
        {"body=", "body", ""},
        {"body", "body", ""},
        {"body=first&body=second", "body", "first"},
    };
    for (const auto& c : cases) {
        FormRequest form = FormRequest::FromBody(c.body);
        EXPECT_TRUE(form.Has(c.name)) << c.body;
        EXPECT_EQ(form.Value(c.name), c.value) << c.body;
    }
    // An empty body holds no fields, not one field with an empty name.
    EXPECT_FALSE(FormRequest::FromBody("").Has(""));
    EXPECT_EQ(FormRequest::FromBody("a=1").Value("b"), "");
}

// Plain runs are copied a word at a time: an escape at any place of the word, or next to another
// escape, decodes the same.
TEST(FormRequestTest, EscapesDecodeAtEveryPlaceOfALongValue) {
    // A hex digit here would complete the cut-off escapes: "%4" followed by "1" would decode to
    // "A".
    const std::string plain = "ghijklmnopqrstuvwxyzGHIJ";  // no hex digits
    const struct {
        const char* encoded;
        const char* decoded;
    } escapes[] = {{"%41", "A"}, {"+", " "}, {"%zz", "%zz"}, {"%20+%2b", "  +"}, {"%", "%"}, {"%4", "%4"}};
    for (const auto& escape : escapes) {
        // The 24 letters give 25 places, the very start and the very end included.
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string body = "v=" + plain.substr(0, at) + escape.encoded + plain.substr(at);
            std::string expected = plain.substr(0, at) + escape.decoded + plain.substr(at);
            EXPECT_EQ(FormRequest::FromBody(body).Value("v"), expected) << body;
        }
    }
}

TEST(FormRequestTest, RequiredFieldsAndIntegers) {
    FormRequest form = FormRequest::FromBody("empty=&count=12&negative=-3&big=99999999999999999999&text=1x");
    EXPECT_THROW(form.Required("missing"), BadRequest);
    EXPECT_THROW(form.Required("empty"), BadRequest);
    EXPECT_EQ(form.RequiredInteger("count", 0, 100), 12);
    EXPECT_EQ(form.RequiredInteger("negative", -5, 0), -3);
    // In turn: below the minimum, too large, trailing text, no digits, not sent.
    for (const char* name : {"negative", "big", "text", "empty", "missing"}) {
        EXPECT_THROW(form.RequiredInteger(name, 0, 100), BadRequest) << name;
    }
    EXPECT_THROW(form.RequiredInteger("count", 0, 11), BadRequest);
}

}  // namespace
}  // namespace localserver_test
