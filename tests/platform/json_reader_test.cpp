/*
 * Checks that the two JSON readers, one over a Json value and one over a parsed text, fill
 * variables and report problems in the same way. The typed tests run once per document type: its
 * Parse yields the JSON, its Reader reads it, and ReadRecord drives that reader over a Record.
 * Absent keys are collected, while a wrong value sets an error that names the path to the field. A
 * last test covers copying deeply nested values, for the Json reader alone.
 */
#include "platform/json_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "platform/json_text.h"

namespace platform {
namespace {

// Both documents the reader reads: each case runs over each and must come out the same.
struct JsonDocument {
    using Reader = JsonReader;
    // Parse returns a reference into this member, so the document object has to outlive the
    // reading, and another Parse replaces what the first one returned.
    Json json;
    const Json& Parse(const std::string& text) {
        json = ParseJson(text).Value();
        return json;
    }
};
struct TextDocument {
    using Reader = JsonTextReader;
    // Holds the document that the returned reference points into, so it must stay alive as long as
    // the reader is used.
    JsonText parsed;
    const rapidjson::Value& Parse(const std::string& text) {
        EXPECT_TRUE(ParseJsonText(text, "test", parsed).Ok()) << text;
        return parsed.document;
    }
};

// The values run from 0 to 2, matching the count 3 that ReadRecord passes to ReadEnum; a new
// enumerator needs that count raised too.
enum class Kind : std::int32_t { first, second, third };

// The defaults are chosen to differ from what the successful case reads, so a field that was never
// written can be told from one that was. The failing cases compare against the same defaults.
struct Record {
    bool isTutorial = false;
    std::int32_t Level_dmg = 1;
    std::int64_t offset = 0;
    std::uint64_t gold = 0;
    float rate = 0;
    std::string UserID = "keep";
    std::vector<std::int32_t> EquipArray = {7};
    std::vector<bool> flags = {true};
    std::vector<std::string> Log = {"keep"};
    std::array<float, 3> position = {9, 9, 9};
    Kind kind = Kind::second;
    std::int32_t nested = 9;
    std::vector<std::int32_t> items;
};

// Reads every field in another order than the cases write them.
template <class Reader>
void ReadRecord(Reader& in, Record& r) {
    in.Read("gold", r.gold).Read("isTutorial", r.isTutorial).Read("Level_dmg", r.Level_dmg);
    in.Read("offset", r.offset)
        .Read("rate", r.rate)
        .Read("UserID", r.UserID)
        .Read("EquipArray", r.EquipArray);
    in.Read("flags", r.flags).Read("Log", r.Log).Read("position", r.position).ReadEnum("kind", r.kind, 3);
    // The callback gets a reader for the inner object, and errors or missing keys found there
    // carry the outer name, as in "data.nested".
    in.ReadObject("data", [&r](Reader& data) { data.Read("nested", r.nested); });
    // Items are gathered in a local list and handed over only when the whole array was read.
    // emplace_back adds an element before its value is known, so for items 1 and "x" the local
    // list already holds two entries when the second fails; reading straight into r.items would
    // leave them there.
    std::vector<std::int32_t> items;
    if (in.ReadObjects("items",
                       [&items](Reader& item, std::size_t) { item.Read("nested", items.emplace_back()); }))
        r.items = items;
}

template <class Document>
class JsonReaderTest : public testing::Test {};
using Documents = testing::Types<JsonDocument, TextDocument>;
TYPED_TEST_SUITE(JsonReaderTest, Documents);

TYPED_TEST(JsonReaderTest, ReadsEveryTypeItKnows) {
    TypeParam document;
    const auto& json =
        document.Parse(R"({"isTutorial":true,"Level_dmg":-2147483648,"offset":-9223372036854775808,
        "gold":18446744073709551615,"rate":2.5,"UserID":"u1","EquipArray":[1,2,3],"flags":[true,false],
        "Log":null,"position":[1,2.5,-3],"kind":2,"data":{"nested":4},"items":[{"nested":5},{"nested":6}]})");
    Record r;
    typename TypeParam::Reader in(json, "record");
    ReadRecord(in, r);
    ASSERT_TRUE(in.Ok()) << in.Error();
    EXPECT_TRUE(in.MissingKeys().empty()) << in.MissingKeysText();
    EXPECT_TRUE(r.isTutorial);
    EXPECT_EQ(r.Level_dmg, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.offset, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.gold, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(r.rate, 2.5f);
    EXPECT_EQ(r.UserID, "u1");
    EXPECT_EQ(r.EquipArray, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(r.flags, (std::vector<bool>{true, false}));
    // Log starts out as {"keep"}, so an empty list proves that null cleared it and was not passed
    // over as if the key were absent.
    EXPECT_TRUE(r.Log.empty()) << "a list that was never made travels as null";
    EXPECT_EQ(r.position, (std::array<float, 3>{1, 2.5f, -3}));
    EXPECT_EQ(r.kind, Kind::third);
    EXPECT_EQ(r.nested, 4);
    EXPECT_EQ(r.items, (std::vector<std::int32_t>{5, 6}));
}

// The first bad field stops the reading, names the field and leaves every variable as it was.
TYPED_TEST(JsonReaderTest, AWrongTypeOrRangeIsNamedAndLeavesTheDefaults) {
    struct Case {
        std::string json;
        std::string error;
    };
    // The numbers sit just past what each type holds: 2147483648 is one above the 32-bit maximum
    // and 9223372036854775808 one above the 64-bit one. 1e3 is refused for gold although its value
    // is whole, because it is written as a floating-point number. For lists the error gives the
    // index from zero, so the "x" in [1,"x",3] is EquipArray[1].
    const std::vector<Case> cases = {
        {R"({"isTutorial":1})", R"(record field "isTutorial": expected true or false, found number)"},
        {R"({"Level_dmg":2147483648})",
         R"(record field "Level_dmg": integer 2147483648 is outside the 32-bit range)"},
        {R"({"Level_dmg":1.5})", R"(record field "Level_dmg": expected an integer, found number)"},
        {R"({"Level_dmg":"5"})", R"(record field "Level_dmg": expected an integer, found string)"},
        {R"({"offset":9223372036854775808})",
         R"(record field "offset": integer 9223372036854775808 is outside the 64-bit range)"},
        {R"({"gold":-1})", R"(record field "gold": number -1 is not an unsigned 64-bit integer)"},
        {R"({"gold":1e3})", R"(record field "gold": number 1000.0 is not an unsigned 64-bit integer)"},
        {R"({"gold":"1"})", R"(record field "gold": expected an unsigned integer, found string)"},
        {R"({"rate":1e39})", R"(record field "rate": number 1e+39 is outside the single-precision range)"},
        {R"({"UserID":7})", R"(record field "UserID": expected a text, found number)"},
        {R"({"EquipArray":{}})", R"(record field "EquipArray": expected an array, found object)"},
        {R"({"EquipArray":[1,"x",3]})", R"(record field "EquipArray[1]": expected an integer, found string)"},
        {R"({"position":[1,2]})", R"(record field "position": expected 3 numbers, found 2)"},
        {R"({"kind":3})", R"(record field "kind": value 3 is outside 0..2)"},
        {R"({"data":[]})", R"(record field "data": expected a JSON object, found array)"},
        {R"({"data":{"nested":true}})", R"(record field "data.nested": expected an integer, found boolean)"},
        {R"({"items":[{"nested":1},{"nested":"x"}]})",
         R"(record field "items[1].nested": expected an integer, found string)"},
        {R"({"Level_dmg":"5","UserID":7})", R"(record field "Level_dmg": expected an integer, found string)"},
    };
    for (const Case& c : cases) {
        TypeParam document;
        const auto& json = document.Parse(c.json);
        Record r;
        // The name passed here opens each error text, in front of the word field and the path.
        typename TypeParam::Reader in(json, "record");
        ReadRecord(in, r);
        EXPECT_EQ(in.Error(), c.error) << c.json;
        const Record defaults;
        EXPECT_EQ(r.Level_dmg, defaults.Level_dmg) << c.json;
        EXPECT_EQ(r.gold, defaults.gold) << c.json;
        EXPECT_EQ(r.UserID, defaults.UserID) << c.json;
        // With [1,"x",3] the first element is valid, so finding the default {7} here shows that a
        // half-read list is not kept.
        EXPECT_EQ(r.EquipArray, defaults.EquipArray) << c.json;
        EXPECT_EQ(r.position, defaults.position) << c.json;
        EXPECT_EQ(r.kind, defaults.kind) << c.json;
        EXPECT_EQ(r.nested, defaults.nested) << c.json;
        EXPECT_TRUE(r.items.empty()) << c.json;
    }
}

TYPED_TEST(JsonReaderTest, AbsentKeysAreListedAndAreErrorsOnlyWhenRequired) {
    TypeParam document;
    const auto& json = document.Parse(R"({"other":1,"data":{}})");
    std::string id = "keep";
    std::int32_t level = 3;
    typename TypeParam::Reader in(json, "record");
    // Neither key is present, yet reading goes on and both variables keep their values. The unread
    // key "other" does not count as an error either.
    in.Read("UserID", id).ReadObject("data", [&level](auto& data) { data.Read("nested", level); });
    EXPECT_TRUE(in.Ok()) << in.Error();
    EXPECT_EQ(in.MissingKeysText(), "UserID, data.nested");
    // Both keys are absent, but only the first failure is kept: the error names Level_dmg and the
    // later Required does not overwrite it.
    in.Required("Level_dmg", level).Required("stage", level);
    EXPECT_EQ(in.Error(), R"(record field "Level_dmg": missing)");
    EXPECT_EQ(id, "keep");
    EXPECT_EQ(level, 3);

    TypeParam array;
    // An array at the top is an error as soon as the reader is constructed, before anything is
    // read from it.
    EXPECT_EQ(typename TypeParam::Reader(array.Parse("[1]"), "record").Error(),
              "record: expected a JSON object, found array");
}

// A value made in memory never went through the parse limit; the reader checks it before copying.
TEST(JsonReaderCopyTest, NestedValuesAreCopiedOnlyWithinTheDepthLimit) {
    const auto nested = [](std::size_t depth) {
        Json value = 1;
        // Each round wraps the value in one more array, moving it so that the growing nest is
        // never copied while it is built.
        for (std::size_t i = 0; i < depth; ++i) {
            Json outer = Json::array();
            outer.push_back(std::move(value));
            value = std::move(outer);
        }
        // The object around the value is not part of the depth: 64 arrays under "data" are
        // accepted and 65 are refused.
        Json object = Json::object();
        object["data"] = std::move(value);
        return object;
    };
    // The first two depths sit on either side of the limit. At 100,000 levels a copy that recursed
    // per level could exhaust the stack, so the check has to come before the copy.
    for (const std::size_t depth : {std::size_t{64}, std::size_t{65}, std::size_t{100'000}}) {
        const Json object = nested(depth);
        Json data = "keep";
        JsonReader in(object, "record");
        in.Required("data", data);
        EXPECT_EQ(in.Ok(), depth <= JsonLimits{}.maxDepth) << depth;
        if (!in.Ok()) {
            EXPECT_EQ(in.Error(), R"(record field "data": nested deeper than 64 levels)") << depth;
            EXPECT_EQ(data, "keep") << depth;
        }
    }
}

}  // namespace
}  // namespace platform
