/*
 * Checks that hit testing, which works from a kept list of targets and kept rects, sees every
 * change made to the object tree. One test applies a single change to a small fixed screen, after
 * a round of hit tests has filled what is kept, and asks again. Another turns raycast targets off
 * and on and watches the list's size and order. The last makes random changes and compares each
 * answer with a plain walk of the tree, which keeps nothing between calls.
 */
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tap_dispatcher.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kFrame = 0.025f;

// Gives "" when nothing is hit, so a case can state a miss as an ordinary expected name.
std::string HitAt(const Scene& scene, Vector2 point) {
    const GameObject* hit = TapDispatcher::TopmostTarget(scene, point);
    return hit ? hit->name() : "";
}

// stage > panel (100 x 100 at the origin) > back (a 300 x 100 image), then front (a 100 x 100 image
// centred on (50, 0)), drawn over back where they overlap.
struct Screen {
    // The order of creation is the drawing order: front is a later root than stage, so it lies
    // over everything inside stage. Front keeps the default size.
    Screen() {
        stage = scene.CreateObject("stage");
        panel = scene.CreateObject("panel", stage);
        back = scene.CreateObject("back", panel);
        back->transform().SetSize({300, 100});
        back->AddComponent<Image>();
        front = scene.CreateObject("front");
        front->transform().SetAnchoredPosition({50, 0});
        front->AddComponent<Image>();
    }
    // Asks at every point of interest, so every rect is kept before a change.
    void HitEverywhere() const {
        // At the start -120 lies on back alone, 25 and 90 lie on both images, and 280 lies on
        // neither. The answers are dropped; asking is what fills the kept rects.
        for (Vector2 p : {Vector2{-120, 0}, Vector2{25, 0}, Vector2{90, 0}, Vector2{280, 0}}) HitAt(scene, p);
    }

    // Owns the objects below. A pointer to one of them goes stale once it is destroyed and a frame
    // has run.
    Scene scene;
    GameObject* stage;
    GameObject* panel;
    GameObject* back;
    GameObject* front;
};

// Each change comes after a hit test has kept every rect; the next hit must see it.
TEST(TapTargetListTest, KeptRectsAndOrderFollowEveryChange) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> change;
        Vector2 at;
        const char* hit;  // "" for none
    };
    // Back spans -150 to 150 in x and front 0 to 100. Moving a parent by 400 puts back at 250 to
    // 550, so 280 hits it; scaling the panel by half shrinks back to -75 to 75, so -120 misses.
    const Case cases[] = {
        {"nothing changed", [](Screen&) {}, {25, 0}, "front"},
        {"parent moved", [](Screen& s) { s.panel->transform().SetAnchoredPosition({400, 0}); }, {280, 0}, "back"},
        {"ancestor two up moved", [](Screen& s) { s.stage->transform().SetAnchoredPosition({400, 0}); }, {280, 0},
         "back"},
        {"parent scaled", [](Screen& s) { s.panel->transform().SetLocalScale({0.5f, 0.5f, 1}); }, {-120, 0}, ""},
        {"own size changed", [](Screen& s) { s.back->transform().SetSize({100, 100}); }, {-120, 0}, ""},
        {"target hidden", [](Screen& s) { s.front->SetActive(false); }, {25, 0}, "back"},
        {"parent hidden", [](Screen& s) { s.panel->SetActive(false); }, {-120, 0}, ""},
        {"hidden, hit, shown again",
         [](Screen& s) {
             s.front->SetActive(false);
             // Asking while front is hidden lets the list settle without it, so showing it again
             // has to put it back.
             s.HitEverywhere();
             s.front->SetActive(true);
         },
         {25, 0}, "front"},
        {"image disabled", [](Screen& s) { s.front->GetComponent<Image>()->SetEnabled(false); }, {25, 0}, "back"},
        {"raycast target off", [](Screen& s) { s.front->GetComponent<Image>()->SetRaycastTarget(false); }, {25, 0},
         "back"},
        {"siblings reordered", [](Screen& s) { s.stage->SetAsLastSibling(); }, {25, 0}, "back"},
        {"reordered twice", [](Screen& s) { s.stage->SetAsLastSibling(), s.HitEverywhere(), s.front->SetAsLastSibling(); },
         {25, 0}, "front"},
        {"destroy asked, frame not over", [](Screen& s) { s.scene.Destroy(s.front); }, {25, 0}, "back"},
        {"destroyed", [](Screen& s) { s.scene.Destroy(s.front), s.scene.Frame(kFrame); }, {25, 0}, "back"},
        {"parent destroyed", [](Screen& s) { s.scene.Destroy(s.panel), s.scene.Frame(kFrame); }, {-120, 0}, ""},
        {"moved under a parent that then moves",
         [](Screen& s) {
             s.front->SetParent(s.panel);
             // Keeps front's rect under its new parent, so the move that follows must reach a
             // child gained after the start.
             s.HitEverywhere();
             // Front's centre goes from 50 to 450, so it covers 400 to 500. Back covers 425 too,
             // but front is the later child.
             s.panel->transform().SetAnchoredPosition({400, 0});
         },
         {425, 0}, "front"},
        {"moved under a parent, before its sibling",
         [](Screen& s) { s.front->SetParent(s.panel), s.front->SetAsFirstSibling(); }, {25, 0}, "back"},
        {"image made over it", [](Screen& s) { s.scene.CreateObject("cover")->AddComponent<Image>(); }, {25, 0},
         "cover"},
        {"image made under it, inside the panel",
         [](Screen& s) { s.scene.CreateObject("under", s.panel)->AddComponent<Image>(); }, {25, 0}, "front"},
        {"scroll view on the parent clips", [](Screen& s) { s.panel->AddComponent<ScrollView>(); }, {-120, 0}, ""},
        {"clipping scroll view disabled",
         [](Screen& s) {
             auto* view = s.panel->AddComponent<ScrollView>();
             // Asks with the clip in force: the 100 wide panel cuts back down to -50 to 50, so
             // -120 misses until the view is disabled.
             s.HitEverywhere();
             view->SetEnabled(false);
         },
         {-120, 0}, "back"},
    };
    for (const Case& c : cases) {
        // A new screen for each case, so changes do not pile up.
        Screen screen;
        screen.HitEverywhere();
        c.change(screen);
        EXPECT_EQ(HitAt(screen.scene, c.at), c.hit) << c.what;
    }
}

// Only raycast targets are listed: one turned off leaves the list, and turned on again it goes back to
// its place in drawing order, under what was drawn after it.
TEST(TapTargetListTest, RaycastTargetOffLeavesTheListAndComesBackInItsPlace) {
    Scene scene;
    GameObject* panel = scene.CreateObject("panel");
    auto* back = scene.CreateObject("back", panel)->AddComponent<Image>();
    auto* label = scene.CreateObject("label", panel)->AddComponent<Text>();
    auto* front = scene.CreateObject("front")->AddComponent<Image>();
    EXPECT_EQ(scene.tapTargets().size(), 2u) << "a text is no raycast target until asked";
    EXPECT_EQ(HitAt(scene, {0, 0}), "front");

    front->SetRaycastTarget(false);
    back->SetRaycastTarget(false);
    EXPECT_EQ(scene.tapTargets().size(), 0u);
    EXPECT_EQ(HitAt(scene, {0, 0}), "");
    // Label is turned on before back, yet must end up over it: the place comes from the tree, not
    // from the order of these calls.
    label->SetRaycastTarget(true);
    back->SetRaycastTarget(true);
    EXPECT_EQ(HitAt(scene, {0, 0}), "label") << "drawn after back";
    front->SetRaycastTarget(true);
    EXPECT_EQ(HitAt(scene, {0, 0}), "front");
    EXPECT_EQ(scene.tapTargets().size(), 3u);

    panel->SetActive(false);
    // The change is made while the panel is hidden, so showing the panel must not bring back a
    // label that has since been turned off.
    label->SetRaycastTarget(false);
    panel->SetActive(true);
    front->SetRaycastTarget(false);
    EXPECT_EQ(HitAt(scene, {0, 0}), "back") << "turned off while hidden, it stays out once shown";
    EXPECT_EQ(scene.tapTargets().size(), 1u);
}

// The topmost target by a walk of the whole tree in drawing order, as the list must find it.
const GameObject* TopmostByWalk(const GameObject& object, Vector2 point, const GameObject* topmost) {
    // Children of an inactive object are inactive in the hierarchy too, so the whole branch can be
    // skipped.
    if (!object.activeInHierarchy()) return topmost;
    for (const auto& c : object.components()) {
        if (!c->enabled() || !c->CatchesTaps() || object.destroyRequested()) continue;
        if (!object.transform().worldRect().Contains(point)) continue;
        const std::optional<Rect> clip = ScrollView::ClipRect(&object);
        // No clip rect means that no scroll view limits the object.
        if (!clip || clip->Contains(point)) topmost = &object;
    }
    for (const GameObject* child : object.children()) topmost = TopmostByWalk(*child, point, topmost);
    return topmost;
}

TEST(TapTargetListTest, MatchesAWalkOfTheTreeOverRandomChanges) {
    LogCapture quiet;  // parents refused (an object under its own child) are logged
    Scene scene;
    // A fixed seed repeats the same run with the same standard library, so the step in a failure
    // message can be reached again.
    std::mt19937 random(7);
    // Gives 0 to below - 1. below must be at least 1, since an empty range is undefined for the
    // distribution.
    auto pick = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    // Multiples of 25 from -100 to 100. The points asked are multiples of 50, so many fall right
    // on an edge, where both ways must agree.
    auto coordinate = [&] { return static_cast<float>(pick(9) - 4) * 25; };
    std::vector<GameObject*> objects;
    auto anyObject = [&] { return objects[pick(static_cast<int>(objects.size()))]; };
    // Two in three objects get an image, one in six a button and one in ten a scroll view. An
    // object may get none and then serves as a parent.
    auto make = [&](GameObject* parent) {
        GameObject* o = scene.CreateObject("o" + std::to_string(objects.size()), parent);
        o->transform().SetAnchoredPosition({coordinate(), coordinate()});
        o->transform().SetSize({static_cast<float>(25 + pick(6) * 25), static_cast<float>(25 + pick(6) * 25)});
        if (pick(3) > 0) o->AddComponent<Image>();
        if (pick(6) == 0) o->AddComponent<Button>();
        if (pick(10) == 0) o->AddComponent<ScrollView>();
        objects.push_back(o);
    };
    // The empty check comes first, so that anyObject() is not asked to pick from nothing; a
    // quarter of the later objects become roots.
    for (int i = 0; i < 40; ++i) make(objects.empty() || pick(4) == 0 ? nullptr : anyObject());
    const std::vector<std::function<void(GameObject*)>> changes = {
        [&](GameObject* o) { o->transform().SetAnchoredPosition({coordinate(), coordinate()}); },
        [&](GameObject* o) { o->transform().SetSize({static_cast<float>(25 + pick(6) * 25), 50}); },
        [&](GameObject* o) { o->transform().SetLocalScale({pick(2) ? 0.5f : 1.0f, 1, 1}); },
        [&](GameObject* o) { o->SetActive(!o->activeSelf()); },
        [&](GameObject* o) { o->SetSiblingIndex(pick(4)); },
        [&](GameObject* o) { o->SetParent(pick(4) == 0 ? nullptr : anyObject()); },
        [&](GameObject* o) {
            if (auto* image = o->GetComponent<Image>()) image->SetEnabled(!image->enabled());
        },
        [&](GameObject* o) {
            if (auto* image = o->GetComponent<Image>()) image->SetRaycastTarget(!image->raycastTarget());
        },
        [&](GameObject* o) {
            if (auto* view = o->GetComponent<ScrollView>()) view->SetEnabled(!view->enabled());
        },
        [&](GameObject* o) { make(pick(4) == 0 ? nullptr : o); },
        [&](GameObject* o) { make(o), make(o), make(nullptr); },
        [&](GameObject* o) {
            scene.Destroy(o);
            // Must come between Destroy and Frame: the marks are still readable here, and after
            // the frame the pointers would be stale. It counts on objects below o being marked
            // along with it.
            std::erase_if(objects, [](const GameObject* k) { return k->destroyRequested(); });
            scene.Frame(kFrame);
        },
    };
    // One destroy can take several objects with it, even the whole list, so the size is checked
    // here and again before each change.
    for (int step = 0; step < 1000 && objects.size() > 1; ++step) {
        const size_t kind = static_cast<size_t>(pick(static_cast<int>(changes.size())));
        // Several changes between hit tests now and then, as a frame makes them.
        for (int n = pick(3) == 0 ? 3 : 1; n > 0 && objects.size() > 1; --n) {
            changes[kind](anyObject());
        }
        for (float x = -100; x <= 100; x += 50) {
            for (float y = -100; y <= 100; y += 50) {
                const GameObject* expected = nullptr;
                for (const GameObject* root : scene.roots()) expected = TopmostByWalk(*root, {x, y}, expected);
                // Compares the objects themselves, as names can repeat after a destroy. ASSERT
                // stops at the first mismatch, which names the step and the kind of change behind
                // it.
                ASSERT_EQ(TapDispatcher::TopmostTarget(scene, {x, y}), expected)
                    << "step " << step << ", change " << kind << ", at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace engine
