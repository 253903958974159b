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
