/*
 * Checks the way from a pointer or key press to the UI controls. A test sets input, runs a frame
 * so that the scene takes it in, then reads the journal the listeners write to, the watcher's
 * record of the raw tap, or Input itself. Some tests skip the input and ask TapDispatcher directly
 * which object lies on top at a point. Order matters throughout: a press lasts one frame, and
 * later siblings are drawn, and hit, over earlier ones.
 */
#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/tap_dispatcher.h"
#include "engine/ui/toggle.h"
#include "frame_stepper.h"

namespace engine {
namespace {

// Reads the raw tap in Update, as "tap anywhere" code does.
class TapWatcher : public Component {
  public:
    int taps = 0;
    // Holds the answer for the latest tap; frames without a tap leave it as it was.
    bool lastOverUI = false;

  protected:
    void Update() override {
        if (!Input::GetPointerDown()) return;
        ++taps;
        // Read in the same frame as the tap, so the hit test must be done before components
        // update.
        lastOverUI = Input::pointerOverUI();
    }
};

class UiInputTest : public SceneTest {
  protected:
    // A 100 x 100 button centred on `at`, counting its clicks into the journal under `name`.
    Button* MakeButton(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent);
        o->transform().SetAnchoredPosition(at);
        o->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        // name is copied into the listener, which outlives this call and the string passed to it.
        button->onClick.AddListener([this, name] { journal.push_back(name); });
        return button;
    }

    void TapAt(Vector2 p) {
        // The press is set first and the frame then takes it in. Exactly one frame runs, so Input
        // still shows the tap when the caller looks.
        Input::PressPointer(p);
        RunFrames(1);
    }

    TapWatcher* watcher = scene.CreateObject("watcher")->AddComponent<TapWatcher>();
};

TEST_F(UiInputTest, TopmostButtonUnderTheTapGetsTheClick) {
    MakeButton("back", {0, 0});
    MakeButton("front", {50, 0});  // later sibling: drawn on top where they overlap
    struct Case {
        Vector2 at;
        const char* clicked;
    };
    // Back covers -50 to 50 in x and front 0 to 100, so 25 lies on both and goes to front.
    for (Case c : {Case{{-40, 0}, "back"}, Case{{25, 0}, "front"}, Case{{90, 0}, "front"}}) {
        // The buttons are shared by the cases, so earlier clicks have to go.
        journal.clear();
        TapAt(c.at);
        EXPECT_EQ(journal, std::vector<std::string>{c.clicked}) << "tap at x " << c.at.x;
    }
}

TEST_F(UiInputTest, RawTapStaysReadableWhenTheUiTakesIt) {
    MakeButton("ok", {0, 0});
    TapAt({0, 0});
    EXPECT_EQ(watcher->taps, 1);
    EXPECT_TRUE(watcher->lastOverUI);
    TapAt({500, 500});
    EXPECT_EQ(watcher->taps, 2);
    EXPECT_FALSE(watcher->lastOverUI);
    // A frame with no new press: the count would rise to 3 if the tap were still seen.
    RunFrames(1);
    EXPECT_EQ(watcher->taps, 2) << "a tap lasts one frame";
}

TEST_F(UiInputTest, BlockingImageAboveAButtonSwallowsTheTap) {
    MakeButton("under", {0, 0});
    GameObject* cover = scene.CreateObject("cover");
    // An image with no button on it or above it: it catches the tap, and the click does not fall
    // through to the button behind.
    auto* image = cover->AddComponent<Image>();
    TapAt({0, 0});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(watcher->lastOverUI);

    image->SetRaycastTarget(false);
    TapAt({0, 0});
    EXPECT_EQ(journal, std::vector<std::string>{"under"});
}

TEST_F(UiInputTest, TapOnAChildImageReachesTheButtonAbove) {
    Button* card = MakeButton("card", {0, 0});
    GameObject* icon = scene.CreateObject("icon", card->gameObject());
    icon->transform().SetSize({20, 20});
    icon->AddComponent<Image>();
    // The icon is the topmost target here but has no button, so the click goes up to its parent.
    // The cover in the test before was a separate root, with no button to pass it to.
    TapAt({5, 5});
    EXPECT_EQ(journal, std::vector<std::string>{"card"});
}

TEST_F(UiInputTest, LockedButtonsDoNotClickButStillCatchTheTap) {
    GameObject* panel = scene.CreateObject("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* inside = MakeButton("inside", {0, 0}, panel);
    Button* hidden = MakeButton("hidden", {300, 0});

    group->interactable = false;
    TapAt({0, 0});
    // The lock holds for a click made from code as well as for a tap.
    inside->Click();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(watcher->lastOverUI);

    // Lifts the group's lock before setting the button's own, so each is shown to be enough alone.
    group->interactable = true;
    inside->interactable = false;
    TapAt({0, 0});
    EXPECT_TRUE(journal.empty());

    hidden->gameObject()->SetActive(false);
    TapAt({300, 0});
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(watcher->lastOverUI) << "hidden objects are not targets";
}

TEST_F(UiInputTest, ClickListenersRunInOrderAndCanBeCleared) {
    Button* button = MakeButton("first", {0, 0});
    button->onClick.AddListener([this] { journal.push_back("second"); });
    button->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    // Also drops the listener that MakeButton added, so "first" does not come back.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { journal.push_back("only"); });
    journal.clear();
    button->Click();
    EXPECT_EQ(journal, std::vector<std::string>{"only"});
}

TEST_F(UiInputTest, HitTestFollowsParentScaleAndPosition) {
    GameObject* popup = scene.CreateObject("popup");
    popup->transform().SetAnchoredPosition({200, 100});
    popup->transform().SetLocalScale({0.5f, 0.5f, 1});
    Button* close = MakeButton("close", {100, 0}, popup);  // world centre (250, 100), 50 x 50
    // A Rect is its lowest corner followed by its size: 250 - 25 = 225 and 100 - 25 = 75. Its
    // right edge is at 275, so the point at 280 below misses.
    EXPECT_EQ(close->transform().worldRect(), (Rect{225, 75, 50, 50}));
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {260, 120}), close->gameObject());
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {280, 100}), nullptr);
}

// Overlapping 100 x 100 images at the origin: the one drawn last wins, whatever the order they were made.
TEST_F(UiInputTest, TopmostTargetFollowsTheDrawingOrder) {
    auto image = [this](const char* name, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent);
        o->AddComponent<Image>();
        return o;
    };
    GameObject* first = image("first");
    GameObject* second = image("second");
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {0, 0}), second);
    first->SetAsLastSibling();
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {0, 0}), first);
    // A whole branch is drawn before the next root, so being made last does not lift the child
    // over first.
    GameObject* child = image("child of second", second);  // made last, drawn before first
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {0, 0}), first);
    second->SetAsLastSibling();
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {0, 0}), child) << "a child is drawn over its parent";

    struct Case {
        const char* what;
        std::function<void(bool)> set;  // false: take `child` out as a target
        // With the child alone taken out, its parent second is next; with the parent hidden, both
        // go and first is left.
        GameObject* topmostWithout;
    };
    Image* childImage = child->GetComponent<Image>();
    const Case cases[] = {
        {"raycastTarget off", [&](bool on) { childImage->SetRaycastTarget(on); }, second},
        {"image disabled", [&](bool on) { childImage->SetEnabled(on); }, second},
        {"object hidden", [&](bool on) { child->SetActive(on); }, second},
        {"parent hidden", [&](bool on) { second->SetActive(on); }, first},
    };
    for (const Case& c : cases) {
        c.set(false);
        EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {0, 0}), c.topmostWithout) << c.what;
        // Puts the child back, which checks the way back and gives the next case the same start.
        c.set(true);
        EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {0, 0}), child) << c.what << ", back";
    }
}

// The rects the transforms keep follow every change above them.
TEST_F(UiInputTest, HitTestFollowsMovesAfterTheFirstTap) {
    GameObject* panel = scene.CreateObject("panel");
    panel->transform().SetSize({200, 200});
    Button* corner = MakeButton("corner", {0, 0}, panel);
    corner->transform().SetAnchor({1, 1});  // centred on the panel's top right corner
    corner->transform().SetSize({20, 20});
    GameObject* hit = corner->gameObject();
    // This first hit test makes the transforms keep their rects; the changes below must then
    // replace them.
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {100, 100}), hit);

    // The corner's centre is the panel's centre plus half its scaled size: 50 + 100 = 150, then 50
    // + 200 = 250 once it is 400 wide, then (50 + 100, 50) at half scale.
    panel->transform().SetAnchoredPosition({50, 0});
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {100, 100}), nullptr);
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {150, 100}), hit);
    panel->transform().SetSize({400, 200});
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {250, 100}), hit);
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {150, 50}), hit);
    GameObject* holder = scene.CreateObject("holder");
    holder->transform().SetAnchoredPosition({1000, 0});
    // Passing false keeps the local values instead of the place on screen, so the object jumps to
    // its new parent.
    hit->SetParent(holder, false);  // the anchor is now the holder's top right corner, (1050, 50)
    EXPECT_EQ(TapDispatcher::TopmostTarget(scene, {1050, 50}), hit);
    // Back to 20 x 20, because the panel's half scale no longer applies.
    EXPECT_EQ(hit->transform().worldRect(), (Rect{1040, 40, 20, 20}));
}

TEST_F(UiInputTest, ToggleFlipsAndSliderTakesTheTappedPoint) {
    GameObject* t = scene.CreateObject("toggle");
    t->AddComponent<Image>();
    auto* toggle = t->AddComponent<Toggle>();
    toggle->onValueChanged.AddListener([this](bool on) { journal.push_back(on ? "on" : "off"); });
    TapAt({0, 0});
    TapAt({0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"on", "off"}));

    t->SetActive(false);
    GameObject* s = scene.CreateObject("slider");
    s->transform().SetSize({200, 20});
    auto* slider = s->AddComponent<Slider>();
    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    // The track spans -100 to 100, so 151 / 200 of the range 0 to 10 is 7.55, which rounds to 8;
    // cutting off the fraction would give 7.
    TapAt({51, 0});  // 151 of 200 from the left edge
    EXPECT_EQ(slider->value(), 8);
    // Out of range values are held to the nearest end, here 10.
    slider->SetValue(99);
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(UiInputTest, KeysLastOneFrame) {
    Input::PressKey(Input::kBackKey);
    RunFrames(1);
    // Read after the frame has run: the key stays visible until the next frame begins.
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(Input::kReturnKey));
    RunFrames(1);
    EXPECT_FALSE(Input::backKeyDown());
}

TEST_F(UiInputTest, ATapIsNeverHeldAHeldPointerStaysDownUntilReleased) {
    Input::PressPointer({10, 10});
    RunFrames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    // PressPointer sets the press without the held state, so code that follows a drag sees nothing
    // from a tap.
    EXPECT_FALSE(Input::GetPointer());

    // HoldPointer gives both: down for one frame, and held over the frames that follow until the
    // release.
    Input::HoldPointer({10, 10});
    RunFrames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    RunFrames(3);
    EXPECT_FALSE(Input::GetPointerDown()) << "down only in its first frame";
    EXPECT_TRUE(Input::GetPointer());
    Input::ReleasePointer();
    // The release is checked after a frame, as presses are.
    RunFrames(1);
    EXPECT_FALSE(Input::GetPointer());
}

}  // namespace
}  // namespace engine
