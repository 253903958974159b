/*
 * Drives a scroll view with pointer and wheel input and checks which row a point hits, which rows
 * were clicked and how far the list moved. Input takes effect when a frame runs, so RunFrames
 * comes between an input call and its check. The vertical position is 1 at the top and 0 at the
 * bottom; ten rows of 100 in a view of 300 leave 700 of travel, so dragging up by d from the top
 * gives 1 - d / 700. Input is shared by the whole program, so the fixture resets it before and
 * after each test.
 */
#include <string>

#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tap_dispatcher.h"
#include "frame_stepper.h"

namespace engine {
namespace {

// A 200 x 300 view centred on the origin over ten 200 x 100 rows, each a button named "row<i>".
class ScrollViewTest : public SceneTest {
  protected:
    static constexpr float kRow = 100;
    static constexpr int kRows = 10;

    void SetUp() override {
        Input::Reset();
        GameObject* viewObject = scene.CreateObject("view");
        viewObject->transform().SetSize({200, 300});
        viewObject->AddComponent<Image>();
        view = viewObject->AddComponent<ScrollView>();
        view->content = scene.CreateObject("content", viewObject);
        view->SetContentSize({200, kRow * kRows});
        for (int i = 0; i < kRows; ++i) {
            GameObject* row = scene.CreateObject("row" + std::to_string(i), view->content);
            row->transform().SetAnchor({0.5f, 1});
            // The anchor is the content's top edge, so offsets count downwards to each row's
            // centre: -50 for row 0, -950 for row 9.
            row->transform().SetAnchoredPosition({0, -kRow * (static_cast<float>(i) + 0.5f)});
            row->transform().SetSize({200, kRow});
            row->AddComponent<Image>();
            // i is captured by value because the click comes long after the loop variable is gone.
            row->AddComponent<Button>()->onClick.AddListener([this, i] { journal.push_back("row" + std::to_string(i)); });
        }
        RunFrames(1);
    }
    void TearDown() override { Input::Reset(); }

    std::string RowAt(Vector2 point) const {
        const GameObject* hit = TapDispatcher::TopmostTarget(scene, point);
        return hit ? hit->name() : "";
    }

    // The press, each step and the release get a frame each, so the view sees the pointer travel
    // instead of jump. On the last step s / steps is 1, which lands on the end point.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Input::HoldPointer(from);
        RunFrames(1);
        for (int s = 1; s <= steps; ++s) {
            Input::MovePointer(from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps)));
            RunFrames(1);
        }
        Input::ReleasePointer();
        RunFrames(1);
    }

    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ContentHangsFromTheTopAndTheViewClipsHits) {
    // The view spans y -150..150: rows 0 to 2 show, the rest hang below it and catch nothing.
    EXPECT_EQ(RowAt({0, 100}), "row0");
    // Row 0 fills y 150 to 50, row 1 50 to -50, and row 2 -50 to -150.
    EXPECT_EQ(RowAt({0, -100}), "row2");
    EXPECT_EQ(RowAt({0, -200}), "") << "row 3 lies outside the view";

    // The content moves up by the full 700, which puts row 7 where row 0 was and row 6 just above
    // the view.
    view->SetVerticalNormalizedPosition(0);  // the bottom: rows 7 to 9
    EXPECT_EQ(RowAt({0, 100}), "row7");
    EXPECT_EQ(RowAt({0, -100}), "row9");
    EXPECT_EQ(RowAt({0, 200}), "") << "rows scrolled above the view are clipped too";

    view->SetContentSize({200, 200});  // fits: no travel, stays at the top
    EXPECT_EQ(RowAt({0, 100}), "row0");
}

TEST_F(ScrollViewTest, AHeldPressIsATapUnlessItDrags) {
    struct Case {
        const char* what;
        Vector2 to;
        int holdFrames;
        std::vector<std::string> clicked;
        float position;  // vertical normalised position afterwards
    };
    // The whole distance counts once a drag begins, not only the part beyond the threshold, so the
    // case using this expects a move of pastThreshold / 700.
    const float pastThreshold = ScrollView::kDragThreshold + 1;
    // The cast rounds the frame count down, so the extra frames make sure the hold outlasts
    // kPressSeconds.
    const int pressFrames = static_cast<int>(ScrollView::kPressSeconds / kFrame) + 2;
    for (const Case& c : {
             Case{"released in place", {0, 100}, 1, {"row0"}, 1},
             Case{"wobbles under the threshold", {4, 100 + ScrollView::kDragThreshold - 2}, 1, {"row0"}, 1},
             Case{"drags up by a row", {0, 100 + kRow}, 1, {}, 1 - kRow / (kRow * kRows - 300)},
             Case{"just past the threshold", {0, 100 + pastThreshold}, 1, {}, 1 - pastThreshold / 700},
             Case{"held still", {0, 100}, pressFrames, {"row0"}, 1},
         }) {
        // The cases share one view, so each must start from the top again, with row 0 under the
        // press.
        view->SetVerticalNormalizedPosition(1);
        journal.clear();
        Input::HoldPointer({0, 100});
        RunFrames(c.holdFrames);
        Input::MovePointer(c.to);
        RunFrames(1);
        // A long hold clicks before the release. The check after the release expects the same
        // list, so letting go must not click a second time.
        if (c.holdFrames > 1) {
            EXPECT_EQ(journal, c.clicked) << c.what << ": reached while still held";
        }
        Input::ReleasePointer();
        RunFrames(1);
        EXPECT_EQ(journal, c.clicked) << c.what;
        EXPECT_NEAR(view->verticalNormalizedPosition(), c.position, 1e-4f) << c.what;
    }
}

TEST_F(ScrollViewTest, DragsStopAtTheEndsAndATapIsNeverDeferred) {
    // The pointer travels 1500, more than twice the 700 there is, so the position must stop at
    // exactly 0.
    Drag({0, -100}, {0, 1400}, 10);
    EXPECT_EQ(view->verticalNormalizedPosition(), 0);
    EXPECT_EQ(RowAt({0, -100}), "row9");
    Drag({0, 100}, {0, -1400}, 10);
    EXPECT_EQ(view->verticalNormalizedPosition(), 1);
    EXPECT_TRUE(journal.empty());

    Input::PressPointer({0, 0});
    RunFrames(1);
    // The tap arrives within a single frame, without a release call, and y 0 is the middle of row
    // 1.
    EXPECT_EQ(journal, std::vector<std::string>{"row1"});
}

TEST_F(ScrollViewTest, TheWheelTurnsTheViewUnderThePointerOnly) {
    Input::MovePointer({0, 0});
    Input::TurnWheel(-2);  // towards the player: later rows
    RunFrames(1);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1 - 2 * ScrollView::kWheelStep / 700, 1e-4f);
    // Five notches back is more than the two turned before, so the position stops at 1.
    Input::TurnWheel(5);
    RunFrames(1);
    EXPECT_EQ(view->verticalNormalizedPosition(), 1);

    Input::MovePointer({300, 0});  // beside the view
    Input::TurnWheel(-1);
    RunFrames(1);
    EXPECT_EQ(view->verticalNormalizedPosition(), 1);

    // A cover drawn over the view takes the pointer: neither the wheel nor a drag reach the list.
    GameObject* cover = scene.CreateObject("cover");
    // Larger than the view on each side, so no part of the list is left open to the pointer.
    cover->transform().SetSize({400, 400});
    cover->AddComponent<Image>();
    RunFrames(1);
    Input::MovePointer({0, 0});
    Input::TurnWheel(-1);
    RunFrames(1);
    Drag({0, -100}, {0, 200}, 4);
    EXPECT_EQ(view->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, AHorizontalViewScrollsAcross) {
    view->vertical = false;
    view->horizontal = true;
    view->SetContentSize({1000, 300});
    view->SetNormalizedPosition({0.5f, 1});
    RunFrames(1);
    // The travel is 1000 - 200 = 800, and half of it moves the content 400 to the left.
    EXPECT_EQ(view->content->transform().anchoredPosition(), (Vector2{-400, 0}));
    Drag({50, 0}, {-150, 0}, 4);  // content follows the pointer to the left: later columns
    // A drag of 200 is 200 / 800 = 0.25 of the travel, added to the 0.5 it started from.
    EXPECT_NEAR(view->normalizedPosition().x, 0.75f, 1e-4f);
    EXPECT_EQ(view->normalizedPosition().y, 1);
}

}  // namespace
}  // namespace engine
