/*
 * Switches the background picture between the record's default entry and randomly drawn boss
 * pictures, and reads the sprite name to see which one shows. Choosing a new default index and
 * showing it are separate steps: SetBackgroundIndex changes the record, and SetDefault puts that
 * entry on screen.
 */
#include "combat/effects/bg_changer.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/log.h"
#include "tests/combat/effects_scene_test.h"

namespace {

class BGchangerTest : public effectstest::EffectsSceneTest {
  protected:
    const std::string& shown() const { return background->mySprite->sprite; }

    BGchanger* background = effects.background;
};

TEST_F(BGchangerTest, TheSceneListsTheDefaultAndBossPictures) {
    EXPECT_EQ(background->DefaultBackground.size(), 16u) << "the world boss shows entry 15";
    EXPECT_FALSE(background->BossBackGround.empty());
    EXPECT_EQ(canvas->children().front(), background->gameObject()) << "drawn under everything else";
}

TEST_F(BGchangerTest, TheDefaultIsTheRecordsEntry) {
    record().BackGroundIndex = 7;
    background->SetDefault();
    EXPECT_EQ(shown(), background->DefaultBackground[7]);
}

TEST_F(BGchangerTest, AStoredIndexOutsideTheListShowsTheFirstAndIsCorrected) {
    // With 16 entries the valid indexes are 0 to 15, so 16 is the first one past the end. The log
    // capture is made anew on each pass, so one warning is expected per bad index.
    for (int32_t stored : {16, 1000, -1}) {
        record().BackGroundIndex = stored;
        engine::LogCapture log;
        background->SetDefault();
        EXPECT_EQ(shown(), background->DefaultBackground[0]) << stored;
        EXPECT_EQ(record().BackGroundIndex, 0) << stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << stored;
    }
}

TEST_F(BGchangerTest, ANewIndexWaitsForTheNextDefault) {
    // A tenth stage is a boss stage: the boss background shows, the new default one from stage 11.
    background->SetBossBG();
    // A copy is needed because shown() returns a reference to the live sprite name, which would
    // follow later changes.
    const std::string boss = shown();
    std::set<int32_t> drawn;
    // If the 16 entries are equally likely, 200 draws miss one of them only about 4 times in
    // 100,000.
    for (int i = 0; i < 200; ++i) {
        background->SetBackgroundIndex();
        drawn.insert(record().BackGroundIndex);
    }
    EXPECT_EQ(shown(), boss);
    EXPECT_EQ(drawn.size(), 16u);
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), 15);
    background->SetDefault();
    EXPECT_EQ(shown(), background->DefaultBackground[static_cast<size_t>(record().BackGroundIndex)]);
}

TEST_F(BGchangerTest, BossBackgroundsAreDrawnFreshEachTimeFromTheSeed) {
    auto draws = [this] {
        engine::Random::InitState(7);
        std::vector<std::string> seen;
        for (int i = 0; i < 40; ++i) {
            background->SetBossBG();
            seen.push_back(shown());
        }
        return seen;
    };
    const std::vector<std::string> first = draws();
    EXPECT_EQ(draws(), first);
    // Forty draws must reach every boss picture, so a much longer list would need more draws here.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), background->BossBackGround.size());
}

TEST_F(BGchangerTest, EmptyListsAreLoggedAndLeaveThePicture) {
    // A known picture goes up first, so that an unwanted change by either call below would be
    // seen.
    background->Set("DungeonBG_3");
    background->DefaultBackground.clear();
    background->BossBackGround.clear();
    engine::LogCapture log;
    background->SetDefault();
    background->SetBossBG();
    EXPECT_EQ(shown(), "DungeonBG_3");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
