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
    const Result<Json> deep = ParseJson(std::string(kDepth, '[') + std::string(kDepth, ']'));
    ASSERT_FALSE(deep.Ok());
    EXPECT_NE(deep.Error().find("nested deeper than 64 levels"), std::string::npos) << deep.Error();
}

TEST(JsonTest, DumpReplacesBytesThatAreNotUtf8) {
    Json json = {{"name", std::string("a\xFFz")}};
    EXPECT_EQ(DumpJson(json), "{\"name\":\"a\xEF\xBF\xBDz\"}");
}

struct Record {
    bool isTutorial = false;
    std::int32_t Level_dmg = 1;
    std::int64_t offset = 0;
    std::uint64_t gold = 0;
    float rate = 0;
    double exact = 0;
    std::string UserID = "keep";
    std::vector<std::int32_t> EquipArray = {7};
};

TEST(JsonReaderTest, ReadsEveryTypeItKnows) {
    const Result<Json> json = ParseJson(R"({"isTutorial":true,"Level_dmg":-5,"offset":-9000000000,
        "gold":18446744073709551615,"rate":2.5,"exact":3,"UserID":"u1","EquipArray":[1,2,3],
        "data":{"nested":4}})");
    ASSERT_TRUE(json.Ok());
    Record record;
    std::int32_t nested = 0;
    JsonReader reader(json.Value());
    reader.Required("isTutorial", record.isTutorial)
        .Required("Level_dmg", record.Level_dmg)
        .Optional("offset", record.offset)
        .Optional("gold", record.gold)
        .Optional("rate", record.rate)
        .Optional("exact", record.exact)
        .Optional("UserID", record.UserID)
        .Optional("EquipArray", record.EquipArray);
    reader.Object("data").Required("nested", nested);
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    EXPECT_TRUE(record.isTutorial);
    EXPECT_EQ(record.Level_dmg, -5);
    EXPECT_EQ(record.offset, -9000000000);
    EXPECT_EQ(record.gold, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(record.rate, 2.5f);
    EXPECT_EQ(record.exact, 3.0);
    EXPECT_EQ(record.UserID, "u1");
    EXPECT_EQ(record.EquipArray, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(nested, 4);
}

TEST(JsonReaderTest, WrongTypesAreReportedAndLeaveTheDefault) {
    struct Case {
        std::string json;
        std::string error;
    };
    const std::vector<Case> cases = {
        {R"({"isTutorial":1})", "field isTutorial: expected bool"},
        {R"({"Level_dmg":2147483648})", "field Level_dmg: expected int32"},
        {R"({"Level_dmg":-2147483649})", "field Level_dmg: expected int32"},
        {R"({"Level_dmg":1.5})", "field Level_dmg: expected int32"},
        {R"({"Level_dmg":"5"})", "field Level_dmg: expected int32"},
        {R"({"offset":9223372036854775808})", "field offset: expected int64"},
        {R"({"gold":-1})", "field gold: expected uint64"},
        {R"({"gold":1e3})", "field gold: expected uint64"},
        {R"({"rate":1e39})", "field rate: expected float"},
        {R"({"exact":null})", "field exact: expected number"},
        {R"({"UserID":7})", "field UserID: expected string"},
        {R"({"EquipArray":{}})", "field EquipArray: expected array"},
        {R"({"EquipArray":[1,"x",3]})", "field EquipArray[1]: expected int32"},
        {R"({"data":[]})", "field data: expected object"},
        {R"({"data":{"nested":true}})", "field data.nested: expected int32"},
    };
    for (const Case& c : cases) {
        const Result<Json> json = ParseJson(c.json);
        ASSERT_TRUE(json.Ok()) << c.json;
        Record record;
        std::int32_t nested = 9;
        JsonReader reader(json.Value());
        reader.Optional("isTutorial", record.isTutorial)
            .Optional("Level_dmg", record.Level_dmg)
            .Optional("offset", record.offset)
            .Optional("gold", record.gold)
            .Optional("rate", record.rate)
            .Optional("exact", record.exact)
            .Optional("UserID", record.UserID)
            .Optional("EquipArray", record.EquipArray);
        reader.Object("data").Optional("nested", nested);
        EXPECT_EQ(reader.Error(), c.error) << c.json;
        const Record defaults;
        EXPECT_EQ(record.Level_dmg, defaults.Level_dmg) << c.json;
        EXPECT_EQ(record.gold, defaults.gold) << c.json;
        EXPECT_EQ(record.UserID, defaults.UserID) << c.json;
        EXPECT_EQ(record.EquipArray, defaults.EquipArray) << c.json;
        EXPECT_EQ(nested, 9) << c.json;
    }
}

TEST(JsonReaderTest, MissingFieldsAreErrorsOnlyWhenRequired) {
    const Result<Json> json = ParseJson(R"({"other":1})");
    ASSERT_TRUE(json.Ok());
    std::string id = "keep";
    std::int32_t level = 3;
    JsonReader reader(json.Value());
    reader.Optional("UserID", id);
    EXPECT_TRUE(reader.Ok());
    reader.Required("Level_dmg", level).Object("data").Required("nested", level);
    EXPECT_EQ(reader.Errors(),
              (std::vector<std::string>{"field Level_dmg: missing", "field data.nested: missing"}));
    EXPECT_EQ(id, "keep");
    EXPECT_EQ(level, 3);

    const Result<Json> array = ParseJson("[1]");
    ASSERT_TRUE(array.Ok());
    EXPECT_EQ(JsonReader(array.Value()).Error(), "document: expected object");
}

// A value made in memory never went through the parse limit; the reader checks it before copying.
TEST(JsonReaderTest, NestedValuesAreCopiedOnlyWithinTheDepthLimit) {
    const auto nested = [](std::size_t depth) {
        Json value = 1;
        for (std::size_t i = 0; i < depth; ++i) {
            Json outer = Json::array();
            outer.push_back(std::move(value));
            value = std::move(outer);
        }
        Json object = Json::object();
        object["data"] = std::move(value);
        return object;
    };
    for (const std::size_t depth : {std::size_t{64}, std::size_t{65}, std::size_t{100'000}}) {
        const Json object = nested(depth);
        Json data = "keep";
        JsonReader reader(object);
        reader.Required("data", data);
        EXPECT_EQ(reader.Ok(), depth <= JsonLimits{}.maxDepth) << depth;
        if (!reader.Ok()) {
            EXPECT_EQ(reader.Error(), "field data: nested too deep") << depth;
            EXPECT_EQ(data, "keep") << depth;
        }
    }
}

}  // namespace
}  // namespace platform
