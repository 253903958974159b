// The UI dump of a small hand-built canvas: what is listed (and what is hidden), each element's kind,
// rect, text as drawn, and whether a tap at its centre reaches it and its text fits.

#include "app/ui_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "app/text_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace {

// The tests build objects under one canvas and look them up by path in a fresh dump. The canvas
// member is made by an initialiser that uses scene, so scene must stay declared before it.
class UiDumpTest : public ::testing::Test {
  protected:
    // An object of the canvas at a centre and size (canvas coordinates).
    engine::GameObject* Make(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                             engine::GameObject* parent = nullptr) {
        // Without a parent the object goes straight under the canvas. The position is given in
        // canvas coordinates at any depth, which is why MakeButton can pass one centre to both the
        // button and its label.
        engine::GameObject* o = scene.CreateObject(name, parent != nullptr ? parent : canvas);
        o->transform().SetPosition(engine::Vector3{centre.x, centre.y, 0});
        o->transform().SetSize(size);
        return o;
    }
    engine::Button* MakeButton(const std::string& name, engine::Vector2 centre, engine::GameObject* parent = nullptr,
                               const std::string& label = "OK") {
        // A button is three parts: a 200 x 80 object with a picture, a label child of the same
        // box, and the Button component. In a dump it therefore yields two elements, the button
        // and its label.
        engine::GameObject* o = Make(name, centre, {200, 80}, parent);
        o->AddComponent<engine::Image>()->sprite = "Btn";
        MakeText("Label", label, centre, {200, 80}, o);
        return o->AddComponent<engine::Button>();
    }
    engine::Text* MakeText(const std::string& name, const std::string& text, engine::Vector2 centre,
                           engine::Vector2 size, engine::GameObject* parent = nullptr) {
        auto* label = Make(name, centre, size, parent)->AddComponent<engine::Text>();
        label->text = text;
        label->fontSize = 24;
        label->alignment = engine::TextAlignment::MiddleCenter;
        return label;
    }
    const UiElement* Find(const std::string& path) {
        // Each call collects the scene anew into elements, and the returned pointer points into
        // that vector. The next Find or any other assignment to elements makes it dangle, so
        // finish with one result before asking for another. Null means that the path is not
        // listed.
        elements = dump.Collect(scene);
        for (const UiElement& e : elements) {
            if (e.path == path) return &e;
        }
        return nullptr;
    }
    static bool HaveFont() { return !TextPainter::FindFont().empty(); }

    engine::Scene scene;
    engine::GameObject* canvas = [this] {
        engine::GameObject* c = scene.CreateObject("Canvas");
        // The centre 360, 640 with a size of 720 x 1280 puts the canvas corner at 0, 0, so canvas
        // coordinates and dumped rects agree.
        c->transform().SetPosition(engine::Vector3{360, 640, 0});
        c->transform().SetSize({720, 1280});
        return c;
    }();
    UiDump dump;
    std::vector<UiElement> elements;
};

TEST_F(UiDumpTest, AButtonListsItsPathRectLabelAndThatTheTapReachesIt) {
    engine::GameObject* panel = Make("Panel", {360, 640}, {600, 800});
    panel->AddComponent<engine::Image>();
    MakeButton("Btn_Ok", {360, 400}, panel, "<color=yellow>Take</color> 5");

    const UiElement* button = Find("Canvas/Panel/Btn_Ok");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->kind, "button");
    // The rect holds the corner and the size, not the centre: 360 - 100 = 260 and 400 - 40 = 360.
    EXPECT_EQ(button->rect, (engine::Rect{260, 360, 200, 80}));
    EXPECT_EQ(button->text, "Take 5") << "the label's text as drawn, without its colour tags";
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(button->topmost);
    const UiElement* label = Find("Canvas/Panel/Btn_Ok/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, "text");
    EXPECT_FALSE(label->interactable);
    EXPECT_TRUE(label->topmost) << "nothing is drawn over it; the tap goes to its button";
    ASSERT_NE(Find("Canvas/Panel"), nullptr);
    EXPECT_EQ(Find("Canvas/Panel")->kind, "image");
    // Drawing order: the panel, its button, the button's label.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].path, "Canvas/Panel");
    EXPECT_EQ(elements[2].path, "Canvas/Panel/Btn_Ok/Label");
}

TEST_F(UiDumpTest, TopmostIsFalseWhereSomethingDrawnLaterTakesTheTap) {
    MakeButton("Under", {200, 200});
    // The cover is far smaller than the button, but it lies over the centre, the point that
    // topmost is judged by here.
    Make("Cover", {200, 200}, {50, 50})->AddComponent<engine::Image>();
    engine::Button* outer = MakeButton("Outer", {500, 600});
    MakeButton("Inner", {500, 600}, outer->gameObject());
    engine::GameObject* cover = Make("Clear", {500, 1000}, {300, 300});
    cover->AddComponent<engine::Image>()->SetRaycastTarget(false);
    MakeButton("UnderClear", {500, 1000});
    // "Clear" was made before the button, so it would be drawn beneath it and prove nothing. Moved
    // to the last place among its siblings, it is drawn over the button.
    cover->SetSiblingIndex(static_cast<int>(canvas->children().size()) - 1);

    EXPECT_FALSE(Find("Canvas/Under")->topmost) << "an image drawn over its centre swallows the tap";
    EXPECT_FALSE(Find("Canvas/Under/Label")->topmost);
    EXPECT_FALSE(Find("Canvas/Outer")->topmost) << "the inner button gets a tap at the centre";
    EXPECT_TRUE(Find("Canvas/Outer/Inner")->topmost);
    EXPECT_TRUE(Find("Canvas/UnderClear")->topmost) << "a picture that catches no taps does not cover";
}

TEST_F(UiDumpTest, ControlsTellTheirKindAndWhetherTheyAnswerTaps) {
    Make("Switch", {100, 100}, {80, 40})->AddComponent<engine::Toggle>();
    Make("Volume", {300, 100}, {200, 40})->AddComponent<engine::Slider>();
    engine::GameObject* list = Make("List", {360, 600}, {600, 400});
    // The list has no picture of its own; being a scroll view is enough to be listed. The switch
    // and the volume slider above are bare controls in the same way.
    list->AddComponent<engine::ScrollView>()->content = Make("Content", {360, 600}, {600, 1200}, list);
    MakeButton("Off", {100, 1000})->interactable = false;
    engine::GameObject* locked = Make("Locked", {500, 1000}, {200, 200});
    // The button inside keeps its own interactable flag on. The group above it is what turns it
    // off, unlike "Off", whose own flag is cleared.
    locked->AddComponent<engine::CanvasGroup>()->interactable = false;
    MakeButton("InLocked", {500, 1000}, locked);

    EXPECT_EQ(Find("Canvas/Switch")->kind, "toggle");
    EXPECT_EQ(Find("Canvas/Volume")->kind, "slider");
    EXPECT_EQ(Find("Canvas/List")->kind, "scroll");
    EXPECT_TRUE(Find("Canvas/List")->interactable);
    EXPECT_EQ(Find("Canvas/List/Content"), nullptr) << "an object showing nothing is not listed";
    EXPECT_FALSE(Find("Canvas/Off")->interactable);
    EXPECT_FALSE(Find("Canvas/Locked/InLocked")->interactable);
    EXPECT_TRUE(Find("Canvas/Switch")->interactable);
}

TEST_F(UiDumpTest, OnlyWhatIsDrawnIsListed) {
    // Each object up to "Off" is invisible for a different reason: inactive, inside a group with
    // alpha 0, an empty text, a fully transparent colour, a disabled picture. The full list is
    // compared below, so one that slipped through would fail the test.
    MakeButton("Hidden", {100, 100})->gameObject()->SetActive(false);
    engine::GameObject* faded = Make("Faded", {360, 640}, {200, 200});
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0;
    MakeButton("InFaded", {360, 640}, faded);
    MakeText("Empty", "", {100, 900}, {100, 40});
    MakeText("Clear", "gone", {100, 1000}, {100, 40})->color.a = 0;
    Make("Off", {500, 900}, {100, 100})->AddComponent<engine::Image>()->SetEnabled(false);
    MakeText("Shown", "here", {500, 1100}, {200, 40});
    // The holder draws nothing and is left out, yet its name stays in the paths of its children.
    // The button starts at 900 - 100 = 800, past the canvas width of 720.
    engine::GameObject* far = Make("OffCanvas", {900, 1500}, {200, 80});
    MakeButton("Claim", {900, 1500}, far);

    elements = dump.Collect(scene);
    std::vector<std::string> paths;
    for (const UiElement& e : elements) paths.push_back(e.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/Shown", "Canvas/OffCanvas/Claim",
                                               "Canvas/OffCanvas/Claim/Label"}))
        << "a control off the canvas is still listed, with its rect outside it";
    EXPECT_EQ(Find("Canvas/OffCanvas/Claim")->rect.x, 800);
}

TEST_F(UiDumpTest, AScrollViewShowsOnlyWhatLiesInItsRect) {
    engine::GameObject* view = Make("List", {360, 640}, {600, 400});  // y 440 to 840
    view->AddComponent<engine::Image>();
    engine::GameObject* content = Make("Content", {360, 640}, {600, 1200}, view);
    // Setting content makes the list's rect the window for everything under it. The content spans
    // y 40 to 1240, the window only 440 to 840.
    view->AddComponent<engine::ScrollView>()->content = content;
    MakeButton("Shown", {360, 700}, content);
    // Of its 80 units of height the 20 before y 440 are cut off, which leaves a rect that starts
    // at 440 and is 60 high.
    MakeButton("HalfShown", {360, 460}, content);  // y 420 to 500
    // It spans y 260 to 340 and so ends before the window starts at 440. Nothing of it shows, and
    // its label goes with it.
    MakeButton("Below", {360, 300}, content);

    EXPECT_TRUE(Find("Canvas/List/Content/Shown")->topmost);
    const UiElement* half = Find("Canvas/List/Content/HalfShown");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->rect, (engine::Rect{260, 440, 200, 60})) << "the visible part";
    EXPECT_TRUE(half->topmost) << "a tap on its visible part reaches it";
    EXPECT_EQ(Find("Canvas/List/Content/Below"), nullptr) << "scrolled out of the view";
    EXPECT_EQ(Find("Canvas/List/Content/Below/Label"), nullptr);
}

TEST_F(UiDumpTest, RepeatedSiblingNamesAreNumbered) {
    engine::GameObject* list = Make("Rows", {360, 640}, {600, 600});
    // The rows share a name, so the dump adds an index from 0 in sibling order to keep paths
    // unique. "Close" occurs once and keeps its plain name, as does the single label in each row.
    for (float y : {500.0f, 640.0f, 780.0f}) MakeButton("Row", {360, y}, list);
    MakeButton("Close", {600, 900}, list);
    ASSERT_NE(Find("Canvas/Rows/Row[0]"), nullptr);
    ASSERT_NE(Find("Canvas/Rows/Row[2]/Label"), nullptr);
    // The rect proves that the index 2 belongs to the third row: 780 - 40 = 740.
    EXPECT_EQ(Find("Canvas/Rows/Row[2]")->rect.y, 740);
    EXPECT_NE(Find("Canvas/Rows/Close"), nullptr);
}

TEST_F(UiDumpTest, FitsTellsWhetherTheDrawnTextStaysInItsBox) {
    // The expectations depend on real letter widths, so without a font the test is skipped instead
    // of failing.
    if (!HaveFont()) GTEST_SKIP() << "no font to measure with";
    struct Case {
        const char* text;
        engine::Vector2 size;
        bool fits;
    };
    // A text shrinks to its minimum size and wraps before it is cut; a cut text does not fit.
    const Case cases[] = {
        {"Shop", {120, 40}, true},
        {"RebirthDungeon", {64, 40}, true},      // shrunk, then broken in two
        {"RebirthDungeon", {64, 20}, false},     // one line's height: cut
        {"Shop", {120, 12}, false},              // lower than its letters at the smallest size
        {"one\ntwo\nthree", {120, 40}, false},  // three lines in the height of two
        {"one\ntwo\nthree", {120, 60}, true},   // shrunk to fit
        {"one\ntwo", {120, 80}, true},
        {"<color=#ff0000>Gold</color>", {80, 40}, true},  // the tags take no room
    };
    for (const Case& c : cases) {
        // Each case needs an empty canvas: a second sibling called "Label" would be numbered, and
        // Find would miss the plain path. The loop runs over a copy of the child list, so it does
        // not matter whether Destroy changes the list meanwhile.
        for (engine::GameObject* child : std::vector<engine::GameObject*>(canvas->children())) scene.Destroy(child);
        scene.Frame(0);
        MakeText("Label", c.text, {360, 640}, c.size);
        const UiElement* label = Find("Canvas/Label");
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(label->fits, c.fits) << c.text << " in " << c.size.x << " x " << c.size.y;
    }
    // A button's text comes from its label, but an overflow is reported on the label alone, so one
    // long text does not count twice.
    MakeButton("Btn_Long", {360, 200}, nullptr,
               "A label far wider than its button and taller too, for it goes on and on past the lower edge "
               "of its box however small its letters are drawn, and then on again for a good while longer");
    EXPECT_TRUE(Find("Canvas/Btn_Long")->fits) << "the label tells, not its button";
    EXPECT_FALSE(Find("Canvas/Btn_Long/Label")->fits);
}

TEST_F(UiDumpTest, TheJsonHasTheCanvasTheSecondsAndEveryField) {
    MakeButton("Btn_Ok", {360, 400});
    // The seconds are passed in by the caller and written out as they are; 12.5 has an exact
    // binary form, so it can be compared for equality.
    const platform::Json json = UiDump::ToJson(dump.Collect(scene), 12.5);
    EXPECT_EQ(json["canvas"], platform::Json::parse("[720,1280]"));
    EXPECT_EQ(json["seconds"], 12.5);
    ASSERT_EQ(json["elements"].size(), 2u);
    // Elements keep the drawing order, so the button comes first and its label second.
    const platform::Json& button = json["elements"][0];
    EXPECT_EQ(button["path"], "Canvas/Btn_Ok");
    EXPECT_EQ(button["kind"], "button");
    EXPECT_EQ(button["rect"], platform::Json::parse("[260,360,200,80]"));
    EXPECT_EQ(button["text"], "OK");
    EXPECT_EQ(button["interactable"], true);
    EXPECT_EQ(button["topmost"], true);
    EXPECT_EQ(button["fits"], true);
}

}  // namespace
