// Reading saved envelopes back: what fails the load and what only loses the gold amount.

#include <gtest/gtest.h>

#include "server/user_data_forms.h"
#include "tests/server/link_scene.h"

namespace linktest {
namespace {

TEST(SaveEnvelope, BadEnvelopesFailTheLoadAndABadMoneyTextOnlyZeroesMoney) {
    auto fake = std::make_shared<platform::FakeHttpClient>();
    LinkScene s(fake);
    s.player->saveData().money = mpz_class("1000000000000000000000000000000");
    s.player->saveData().stage = 57;
    const std::string good = UserDataForms::CurrentSaveJson();
    const auto read = UserDataForms::ParseSaveJson(good);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().data.money, s.player->saveData().money);

    for (const char* text : {"NEWUSER ", "[]", R"({"UserID":"a","AES_UserID":"b","SaveDateTime":"x"})",
                             R"({"UserID":"a","AES_UserID":"b","SaveDateTime":"x","data":7})"}) {
        EXPECT_FALSE(UserDataForms::ParseSaveJson(text).Ok()) << text;
    }

    for (const char* money : {"", "12abc"}) {
        std::string text = good;
        const std::string key = "\"moneyStr\": \"1000000000000000000000000000000\"";
        text.replace(text.find(key), key.size(), std::string("\"moneyStr\": \"") + money + "\"");
        const auto parsed = UserDataForms::ParseSaveJson(text);
        ASSERT_TRUE(parsed.Ok()) << parsed.Error();
        EXPECT_EQ(parsed.Value().data.money, 0);
        EXPECT_EQ(parsed.Value().data.stage, 57);
    }
}

}  // namespace
}  // namespace linktest

namespace linktest {
namespace {

// A stored record may carry members the game never wrote: a shallow one is dropped on reading, one
// nested past the parse limit fails the load with an error, and neither crashes nor comes back in a save.
TEST(SaveEnvelope, MembersTheRecordDoesNotNameAreDroppedAndDeepOnesRefused) {
    auto fake = std::make_shared<platform::FakeHttpClient>();
    LinkScene s(fake);
    s.player->saveData().stage = 57;
    const std::string good = UserDataForms::CurrentSaveJson();
    const auto withMember = [&good](const std::string& value) {
        std::string text = good;
        text.insert(text.find("\"data\": {") + 9, "\"extra\": " + value + ",");
        return text;
    };

    const auto shallow = UserDataForms::ParseSaveJson(withMember(R"({"a":[[[1]]]})"));
    ASSERT_TRUE(shallow.Ok()) << shallow.Error();
    EXPECT_EQ(shallow.Value().data.stage, 57);
    s.player->SetSaveData(shallow.Value().data);
    EXPECT_EQ(UserDataForms::CurrentSaveJson().find("extra"), std::string::npos);

    constexpr std::size_t kDepth = 100'000;
    const auto deep = UserDataForms::ParseSaveJson(withMember(std::string(kDepth, '[') + std::string(kDepth, ']')));
    ASSERT_FALSE(deep.Ok());
    EXPECT_NE(deep.Error().find("nested deeper than"), std::string::npos) << deep.Error();
}

}  // namespace
}  // namespace linktest
