// The battle background along the stage ladder: the stored default on normal stages, a drawn boss
// picture on boss stages, and a new default drawn every tenth stage that shows from the next one.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "combat/effects/bg_changer.h"
#include "tests/combat/combat_scene_test.h"

namespace {

class StageBackgroundTest : public combattest::CombatSceneTest {
  protected:
    const std::string& shown() const { return background->mySprite->sprite; }
    bool ShowsBoss() const {
        const auto& boss = background->BossBackGround;
        return std::find(boss.begin(), boss.end(), shown()) != boss.end();
    }
    const std::string& StoredDefault() const {
        return background->DefaultBackground.at(static_cast<size_t>(player->saveData().BackGroundIndex));
    }

    BGchanger* background = effects.background;
};

TEST_F(StageBackgroundTest, TheBackgroundFollowsTheStage) {
    struct Case {
        int32_t stage;
        bool boss;
    };
    const Case cases[] = {{9, false}, {10, true}, {11, false}, {15, true}, {16, false}};
    record().BackGroundIndex = 3;
    int32_t indexBefore = 3;
    for (const Case& c : cases) {
        StartStage(c.stage);
        EXPECT_EQ(ShowsBoss(), c.boss) << "stage " << c.stage << " shows " << shown();
        if (!c.boss) {
            EXPECT_EQ(shown(), StoredDefault()) << "stage " << c.stage;
        }
        if (c.stage % 10 != 0) {
            EXPECT_EQ(record().BackGroundIndex, indexBefore) << "only a tenth stage draws, stage " << c.stage;
        }
        indexBefore = record().BackGroundIndex;
    }
}

TEST_F(StageBackgroundTest, ATenthStageDrawsTheNextDefaultFromTheWholeList) {
    std::set<int32_t> drawn;
    for (int i = 0; i < 60; ++i) {
        StartStage(10);
        drawn.insert(record().BackGroundIndex);
    }
    EXPECT_GT(drawn.size(), 8u);
    EXPECT_GE(*drawn.begin(), 0);
    EXPECT_LT(*drawn.rbegin(), static_cast<int32_t>(background->DefaultBackground.size()));
}

TEST_F(StageBackgroundTest, AStoredIndexBeyondTheListShowsTheFirstDefault) {
    record().BackGroundIndex = 40;  // from a build with more backgrounds
    StartStage(1);
    EXPECT_EQ(shown(), background->DefaultBackground.front());
    EXPECT_EQ(record().BackGroundIndex, 0);
}

}  // namespace
