/*
 * Checks the pool of floating damage numbers: which view a number takes, how it looks, and how it
 * floats and fades. Calls to show walk through list_class in turn and wrap round, so a view may be
 * taken again while its last number is still playing. Some tests cut the pool to one view to force
 * that reuse.
 */
#include "combat/effects/show_dmg_text.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui/canvas_group.h"
#include "state/number_text.h"
#include "tests/combat/effects_scene_test.h"

namespace {

class ShowDmgTextTest : public effectstest::EffectsSceneTest {
  protected:
    ShowDmgTextTest() { RunFrames(1); }

    const showDbgGroup& view(size_t i) const { return numbers->list_class.at(i); }
    float alpha(size_t i) const { return view(i).Text_Obj->GetComponent<engine::CanvasGroup>()->alpha; }

    ShowDmgText* numbers = effects.numbers;
};

TEST_F(ShowDmgTextTest, ThePoolIsBuiltFromTheScenesViews) {
    ASSERT_EQ(numbers->list_class.size(), 10u);
    for (const showDbgGroup& group : numbers->list_class) {
        EXPECT_NE(group.unitstrText, nullptr);
        EXPECT_NE(group.Text_CriticalText, nullptr);
        EXPECT_NE(group.anim, nullptr);
    }
}

TEST_F(ShowDmgTextTest, NumbersTakeTheViewsInTurnAndTheEleventhReusesTheFirst) {
    const size_t objectsBefore = scene.objectCount();
    // The calls carry the texts 0 to 10. The first ten fill views 0 to 9, the eleventh wraps round
    // and overwrites view 0 with "10", and index is left at 1 for the next number.
    for (int i = 0; i < 11; ++i) numbers->show(std::to_string(i), {static_cast<float>(i), 0, 0}, false);
    EXPECT_EQ(scene.objectCount(), objectsBefore) << "no view is made while playing";
    EXPECT_EQ(view(0).unitstrText->text, "10");
    EXPECT_EQ(view(0).Text_Obj->transform().position(), (engine::Vector3{10, 0, 0}));
    EXPECT_EQ(view(9).unitstrText->text, "9");
    EXPECT_EQ(numbers->index, 1);
}

TEST_F(ShowDmgTextTest, ANumberShowsAtTheHitInTheShortTextAndFadesAfterItsPlay) {
    const std::string text = NumberText::ShortText("1234567");
    numbers->show(text, {120, -40, 0}, false);
    EXPECT_EQ(view(0).unitstrText->text, text);
    EXPECT_EQ(view(0).Text_Obj->transform().position(), (engine::Vector3{120, -40, 0}));
    EXPECT_TRUE(view(0).anim->IsName(ShowDmgText::kPlayState));
    EXPECT_EQ(alpha(0), 1);
    // Twenty frames end inside the fade and forty past it. Over the whole play the view rises by
    // 90, from -40 to 50.
    RunFrames(20);
    EXPECT_GT(alpha(0), 0);
    EXPECT_LT(alpha(0), 1);
    RunFrames(20);
    EXPECT_EQ(alpha(0), 0);
    EXPECT_EQ(view(0).Text_Obj->transform().position(), (engine::Vector3{120, 50, 0})) << "floated up";
}

TEST_F(ShowDmgTextTest, AViewStillPlayingRestartsItsPlay) {
    // With a single view the second number has to take the one that is still playing.
    numbers->list_class.resize(1);
    numbers->show("1", {}, false);
    RunFrames(20);
    numbers->show("2", {300, 0, 0}, false);
    EXPECT_LT(view(0).anim->normalizedTime(), 0.05f);
    EXPECT_EQ(alpha(0), 1);
    RunFrames(20);
    // Forty frames have passed since the first number, enough for its fade to be over. A view that
    // is still visible must therefore be on a play that began with the second one.
    EXPECT_GT(alpha(0), 0) << "the second number gets its whole play";
    RunFrames(20);
    EXPECT_EQ(view(0).Text_Obj->transform().position(), (engine::Vector3{300, 90, 0}))
        << "the first float no longer moves it";
}

TEST_F(ShowDmgTextTest, CriticalAndNormalNumbersInTheSameView) {
    numbers->list_class.resize(1);
    struct Step {
        bool critical;
        int fontSize;
        engine::Color colour;
        bool label;
        engine::Vector2 shadow;
        engine::Color outline;
    };
    // The normal step is repeated after the critical one, because the view is shared: size,
    // colour, label, shadow and outline must each be set back, or a normal number would keep the
    // critical look.
    const Step steps[] = {
        {false, 40, engine::Color::white(), false, {1.5f, 1.5f}, ShowDmgText::kNormalOutlineColor},
        {true, 80, ShowDmgText::kCriticalColor, true, {2.75f, 2.75f}, ShowDmgText::kCriticalOutlineColor},
        {false, 40, engine::Color::white(), false, {1.5f, 1.5f}, ShowDmgText::kNormalOutlineColor},
    };
    for (const Step& s : steps) {
        numbers->show("99", {}, s.critical);
        const showDbgGroup& v = view(0);
        EXPECT_EQ(v.unitstrText->fontSize, s.fontSize) << s.critical;
        EXPECT_EQ(v.unitstrText->color, s.colour) << s.critical;
        EXPECT_EQ(v.outlineShadow->shadowDistance, s.shadow) << s.critical;
        EXPECT_GT(v.unitstrText->outlineWidth, 0) << s.critical;
        EXPECT_EQ(v.unitstrText->outlineColor, s.outline) << s.critical;
        EXPECT_EQ(v.Text_CriticalText->text,
                  s.label ? Localization::GetText(ShowDmgText::kCriticalLabelKey) : std::string());
    }
}

TEST_F(ShowDmgTextTest, AnEmptyPoolIsLoggedNotIndexed) {
    numbers->list_class.clear();
    engine::LogCapture log;
    numbers->show("5", {}, true);
    EXPECT_TRUE(log.Contains("no number views", engine::LogLevel::Error));
}

}  // namespace
