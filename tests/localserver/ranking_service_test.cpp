/*
 * Posts scores to PHP/SetRank.php and reads them back as the shared top list (GETRANK100) and as
 * one player's own place (GETPERCENTMY). The posted id joins nickname and player key with "_",
 * while GETPERCENTMY is asked with the key alone, so its answers also show that the id was split
 * correctly.
 */
#include "server_fixture.h"

#include <nlohmann/json.hpp>

namespace localserver_test {
namespace {

using Json = nlohmann::ordered_json;

class RankingTest : public ServerFixture {
  protected:
    // The last "_" divides the id: "Carol_the_Great_aesC==" is nickname "Carol_the_Great" with key
    // "aesC==".
    HttpReply SetRank(const std::string& rank_id, const std::string& score) {
        return Post("PHP/SetRank.php", {{"AES_UserID", rank_id}, {"WBscore", score}, {"FTYPE", "SETRANK"}});
    }
    std::string PercentMy(const std::string& aes) {
        return Procedure("GETPERCENTMY",
                         {{"UserID", "id"}, {"AES_UserID", aes}, {"HighScore", "1"}, {"NickName", "n"}})
            .body;
    }
};

TEST_F(RankingTest, TopListKeepsEachPlayersBestScoreAndHidesTheirKeys) {
    SetRank("Alice_aesA==", "50");
    SetRank("Bob_aesB==", "70");
    SetRank("Alice_aesA==", "30");  // lower: kept at 50
    SetRank("Carol_the_Great_aesC==", "50");
    SetRank("Bob_aesB==", "90");

    Json expected = Json::array();
    expected.push_back({{"aes", ""}, {"nickname", "Bob"}, {"score", 90}, {"rank", 1}});
    expected.push_back({{"aes", ""}, {"nickname", "Alice"}, {"score", 50}, {"rank", 2}});
    expected.push_back({{"aes", ""}, {"nickname", "Carol_the_Great"}, {"score", 50}, {"rank", 2}});
    // Comparing the text also fixes the order of the fields. A rank is one more than the number of
    // higher scores, so Alice and Carol share 2 behind Bob.
    EXPECT_EQ(Procedure("GETRANK100").body, expected.dump());
}

TEST_F(RankingTest, TopListStopsAtOneHundred) {
    for (int i = 0; i < 105; ++i)
        SetRank("p" + std::to_string(i) + "_k" + std::to_string(i), std::to_string(i));
    Json list = Json::parse(Procedure("GETRANK100").body);
    ASSERT_EQ(list.size(), 100u);
    // The scores run from 0 to 104, so the best hundred are 104 down to 5.
    EXPECT_EQ(list.front()["score"], 104);
    EXPECT_EQ(list.back()["score"], 5);
    for (const auto& row : list) EXPECT_EQ(row["aes"], "");
}

TEST_F(RankingTest, OwnPlaceCountsHigherScores) {
    EXPECT_EQ(Procedure("GETRANK100").body, "[]");
    // A key without a score gets an empty reply.
    EXPECT_EQ(PercentMy("aesA=="), "");
    SetRank("Alice_aesA==", "50");
    SetRank("Bob_aesB==", "70");
    SetRank("Carol_aesC==", "10");
    EXPECT_EQ(PercentMy("aesA=="), R"({"totalCount":3,"myRank":2,"myScore":50})");
    EXPECT_EQ(PercentMy("aesB=="), R"({"totalCount":3,"myRank":1,"myScore":70})");
    EXPECT_EQ(PercentMy("unknown"), "");
}

TEST_F(RankingTest, ScoresThatDoNotReadAreBadRequests) {
    // 2147483648 is one more than a signed 32-bit integer can hold.
    for (const char* score : {"", "-1", "12.5", "2147483648", "9x"}) {
        EXPECT_EQ(SetRank("Alice_aesA==", score).status, 400) << score;
    }
    // Nothing follows the "_", so the key would be empty.
    EXPECT_EQ(SetRank("Alice_", "5").status, 400);
    // None of the refused posts left a row behind.
    EXPECT_EQ(Procedure("GETRANK100").body, "[]");
    // No "_" at all: the whole text is the key and the nickname is empty.
    EXPECT_EQ(SetRank("aesOnly==", "5").status, 200);
    EXPECT_EQ(PercentMy("aesOnly=="), R"({"totalCount":1,"myRank":1,"myScore":5})");
}

}  // namespace
}  // namespace localserver_test
