/*
 * Pins down the order in which a scene runs its hooks and when changes made during a frame take
 * effect. Small components note their hooks in the fixture's journal; a test steps some frames,
 * compares the journal with the expected order and often clears it, so that the next comparison
 * covers only the next step. Since the whole list is compared, an extra or repeated hook fails as
 * surely as a missing one. Other tests check the object tree itself: sibling order, paths,
 * reparenting and anchored layout, and also the clock.
 */
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "frame_stepper.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives into a shared journal.
class Recorder : public Component {
  public:
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  protected:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal_.push_back(tag_ + "." + hook); }
    Journal& journal_;
    std::string tag_;
};

// The wait comes before the note, so starting the sequence writes nothing, and each resume adds
// one entry and waits again. It has no end of its own.
Sequence Step(Journal& journal) {
    for (;;) {
        co_await NextFrame();
        journal.push_back("sequence");
    }
}

TEST_F(SceneTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    GameObject* a = scene.CreateObject("a");
    auto* ra = a->AddComponent<Recorder>(journal, "a");
    GameObject* b = scene.CreateObject("b");
    b->AddComponent<Recorder>(journal, "b");
    GameObject* button = scene.CreateObject("button");
    button->AddComponent<Button>()->onClick.AddListener([&] { journal.push_back("click"); });
    scene.AddFramePoller([&] { journal.push_back("poll"); });
    ra->StartSequence(Step(journal));
    scene.tweens().Add(a, 1.0f, [&](float t) {
        // A call with t at 0 is left out, so only progress made by a frame is noted.
        if (t > 0) journal.push_back("tween");
    });
    // Asked for before the frame, yet b still gets its Start, Update and LateUpdate in it; its
    // OnDisable and OnDestroy come after everything else.
    scene.Destroy(b);
    Input::PressPointer({0, 0});
    // Drops whatever was noted during the setup, so the list below holds the entries of one frame
    // only.
    journal.clear();

    scene.Frame(0.025f);

    // The phases go across objects: both Starts come before the first Update, and both Updates
    // before the first LateUpdate. The sequence and the tween run between the two update phases,
    // and the click is delivered before any Start.
    EXPECT_EQ(journal, (Journal{"poll", "click", "a.Start", "b.Start", "a.Update", "b.Update", "sequence",
                                "tween", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    // The objects a and button are left; b went at the end of the frame.
    EXPECT_EQ(scene.objectCount(), 2u);
    EXPECT_EQ(Time::frameCount(), 1);
}

// Makes a child with a Recorder during its first Update.
class Spawner : public Component {
  public:
    explicit Spawner(Journal& journal) : journal_(journal) {}

  protected:
    void Update() override {
        // Update runs each frame; without the flag the second frame would make another child and
        // add its Awake and OnEnable to the journal.
        if (spawned_) return;
        spawned_ = true;
        scene()->CreateObject("spawned", gameObject())->AddComponent<Recorder>(journal_, "new");
    }

  private:
    Journal& journal_;
    bool spawned_ = false;
};

TEST_F(SceneTest, ObjectMadeDuringAFrameFirstUpdatesOnTheNext) {
    scene.CreateObject("spawner")->AddComponent<Spawner>(journal);
    scene.Frame(kFrame);
    // Awake and OnEnable belong to the frame that makes the object, while Start and the updates
    // wait for the following one.
    EXPECT_EQ(journal, (Journal{"new.Awake", "new.OnEnable"}));
    journal.clear();
    scene.Frame(kFrame);
    EXPECT_EQ(journal, (Journal{"new.Start", "new.Update", "new.LateUpdate"}));
}

TEST_F(SceneTest, ObjectMadeByATapOrAPollerAlsoWaitsForTheNextFrame) {
    GameObject* button = scene.CreateObject("button");
    button->AddComponent<Button>()->onClick.AddListener(
        [&] { scene.CreateObject("from tap")->AddComponent<Recorder>(journal, "tap"); });
    int id = 0;
    // The lambda holds id by reference because the number is known only once AddFramePoller
    // returns; it is read later, when the poller runs.
    id = scene.AddFramePoller([&] {
        scene.CreateObject("from poll")->AddComponent<Recorder>(journal, "poll");
        // Without this the second frame would make another object and spoil the list below.
        scene.RemoveFramePoller(id);
    });
    Input::PressPointer({0, 0});
    scene.Frame(kFrame);
    EXPECT_EQ(journal, (Journal{"poll.Awake", "poll.OnEnable", "tap.Awake", "tap.OnEnable"}));
    journal.clear();
    scene.Frame(kFrame);
    // Pollers run before taps, so the poller's object was made first and keeps that lead in each
    // phase.
    EXPECT_EQ(journal, (Journal{"poll.Start", "tap.Start", "poll.Update", "tap.Update", "poll.LateUpdate",
                                "tap.LateUpdate"}));
}

TEST_F(SceneTest, DestroyWaitsForTheFrameEndAndTakesTheSubtree) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", parent);
    child->AddComponent<Recorder>(journal, "child");
    // Gets Awake, OnEnable and Start out of the way, so the list below shows only the child's last
    // frame.
    RunFrames(1);
    journal.clear();

    scene.Destroy(parent);
    // The request on the parent marks the child at once, though both live on until the frame ends.
    EXPECT_TRUE(child->destroyRequested());
    EXPECT_EQ(scene.objectCount(), 2u);  // still there until the frame ends
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(SceneTest, TimedDestroyHappensOnTheFrameTheDelayAddsUpTo) {
    GameObject* effect = scene.CreateObject("effect");
    scene.Destroy(effect, 1.25f);
    // 49 x 0.025 = 1.225 s, one frame short of the delay. 0.025 has no exact binary form, so a
    // running float sum may land slightly beside 1.25; the object must go on frame 50 all the
    // same.
    RunFrames(49);
    EXPECT_EQ(scene.objectCount(), 1u);
    RunFrames(1);  // 50 x 0.025 s = 1.25 s
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(SceneTest, TimedDestroyOfAnObjectAlreadyGoneIsDropped) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", parent);
    scene.Destroy(child, 0.5f);
    scene.Destroy(parent);
    // The parent takes the child with it at the end of frame 1, but the child's own delay runs out
    // only at 0.5 / 0.025 = frame 20. Thirty frames go past that point, where a request still
    // holding the child would act on an object that is gone.
    RunFrames(30);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(SceneTest, ActivationHooksFollowTheHierarchy) {
    GameObject* panel = scene.CreateObject("panel");
    panel->SetActive(false);
    GameObject* row = scene.CreateObject("row", panel);
    auto* recorder = row->AddComponent<Recorder>(journal, "row");
    EXPECT_TRUE(journal.empty()) << "no Awake while the parent is hidden";
    EXPECT_TRUE(row->activeSelf());
    // The row's own flag stays on; it is hidden only through its parent.
    EXPECT_FALSE(row->activeInHierarchy());
    RunFrames(1);
    EXPECT_TRUE(journal.empty()) << "no Start or Update while hidden";

    panel->SetActive(true);
    EXPECT_EQ(journal, (Journal{"row.Awake", "row.OnEnable"}));
    // Disabling gives the single OnDisable. Hiding the panel then adds nothing, as the component
    // is already off, and enabling it under the hidden panel adds nothing either. Only when the
    // panel shows again are both conditions met, which gives the second OnEnable; Awake does not
    // repeat.
    recorder->SetEnabled(false);
    panel->SetActive(false);
    recorder->SetEnabled(true);
    panel->SetActive(true);
    EXPECT_EQ(journal, (Journal{"row.Awake", "row.OnEnable", "row.OnDisable", "row.OnEnable"}));
}

// Notes its tag on Update; may run one action in its next Update.
class Ticker : public Component {
  public:
    Ticker(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        // The tag goes in before the action, so a component that hides itself still shows up in
        // the journal for this frame.
        journal_.push_back(tag_);
        // The exchange empties onUpdate before the call, so the action runs once, and it could set
        // a new one for the next Update without having it wiped.
        if (auto action = std::exchange(onUpdate, nullptr)) action();
    }

  private:
    Journal& journal_;
    std::string tag_;
};

TEST_F(SceneTest, HiddenComponentsComeBackInTheirPlaceInTheOrder) {
    scene.CreateObject("a")->AddComponent<Ticker>(journal, "a");
    GameObject* panel = scene.CreateObject("panel");
    scene.CreateObject("b", panel)->AddComponent<Ticker>(journal, "b");
    auto* c = scene.CreateObject("c")->AddComponent<Ticker>(journal, "c");
    panel->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"a", "c"}));

    journal.clear();
    // b was hidden before its first frame, so it joins the updates only now, after a and c have
    // already run.
    panel->SetActive(true);
    c->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"a", "b"}));

    journal.clear();
    c->SetEnabled(true);
    RunFrames(1);
    // c ran a frame before b ever did, yet b comes first: the place follows creation, not the
    // moment of showing or enabling.
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));
}

// What a component's Update shows, hides or enables takes effect in the same pass for the components
// still ahead of it in the order, and from the next frame for those behind it.
TEST_F(SceneTest, ShowsAndHidesDuringThePassFollowTheOrder) {
    GameObject* early = scene.CreateObject("early");
    early->AddComponent<Ticker>(journal, "early");
    auto* middle = scene.CreateObject("middle")->AddComponent<Ticker>(journal, "middle");
    GameObject* late = scene.CreateObject("late");
    late->AddComponent<Ticker>(journal, "late");
    RunFrames(1);  // all started

    struct Case {
        const char* what;
        std::function<void()> act;
        Journal thisFrame;
        Journal nextFrame;
    };
    // The cases share the three objects, and each starts from the state the one before left: the
    // second shows what the first hid, the fourth shows what the third hid. Middle acts in its own
    // Update, when early has already run and late has not. So hiding early leaves it in this
    // frame's list and removes it from the next, while hiding late removes it at once.
    const Case cases[] = {
        {"hides a later one", [&] { late->SetActive(false); }, {"early", "middle"}, {"early", "middle"}},
        {"shows a later one", [&] { late->SetActive(true); }, {"early", "middle", "late"},
         {"early", "middle", "late"}},
        {"hides an earlier one", [&] { early->SetActive(false); }, {"early", "middle", "late"}, {"middle", "late"}},
        {"shows an earlier one", [&] { early->SetActive(true); }, {"middle", "late"}, {"early", "middle", "late"}},
        {"hides and shows itself",
         [&] {
             // Going off and on inside its own Update must neither run middle twice in this pass
             // nor cost it its place in the next.
             middle->gameObject()->SetActive(false);
             middle->gameObject()->SetActive(true);
         },
         {"early", "middle", "late"}, {"early", "middle", "late"}},
    };
    for (const Case& c : cases) {
        middle->onUpdate = c.act;
        journal.clear();
        RunFrames(1);
        EXPECT_EQ(journal, c.thisFrame) << c.what;
        journal.clear();
        // The action has been used up by now, so this frame shows only the lasting effect of the
        // change.
        RunFrames(1);
        EXPECT_EQ(journal, c.nextFrame) << c.what << ", next frame";
    }
}

// Many shows, hides, enables, makes and destroys between frames, against the rule they must keep:
// each frame updates every component made before it that is enabled on an active object, in creation
// order.
TEST_F(SceneTest, UpdatesKeepCreationOrderThroughManyChanges) {
    enum class Life { Alive, Doomed, Gone };  // Doomed: destroyed at the end of the next frame
    struct Made {
        Ticker* ticker;
        std::string tag;
        Life life;
    };
    std::vector<Made> made;
    std::vector<GameObject*> panels;
    for (int p = 0; p < 4; ++p) panels.push_back(scene.CreateObject("panel"));
    uint32_t seed = 7;
    auto next = [&seed](size_t below) {
        // Unsigned arithmetic wraps at 32 bits, so the run of changes is the same on every
        // machine. The low 8 bits are dropped because in a generator of this kind they repeat
        // after short cycles.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    size_t alive = 0;
    for (int frame = 0; frame < 60; ++frame) {
        for (int change = 0; change < 6; ++change) {
            // Kinds 0 and 1 make a ticker, 2 shows or hides a panel, 3 switches a ticker on or
            // off, and 4 destroys one. Kinds 3 and 4 do nothing when the ticker picked is no
            // longer Alive.
            const auto kind = next(5);
            // The empty check sends the very first change here whatever its kind; otherwise
            // next(made.size()) below would take a remainder by zero.
            if (kind <= 1 || made.empty()) {
                GameObject* parent = next(2) ? panels[next(4)] : nullptr;
                std::string tag = "t" + std::to_string(made.size());
                made.push_back({scene.CreateObject(tag, parent)->AddComponent<Ticker>(journal, tag), tag, Life::Alive});
                continue;
            }
            // Entries are never removed, so this may pick a ticker already destroyed. The Alive
            // checks below must come before its pointer is used.
            Made& m = made[next(made.size())];
            if (kind == 2) {
                panels[next(4)]->SetActive(next(2) == 0);
            } else if (m.life == Life::Alive && kind == 3) {
                m.ticker->SetEnabled(!m.ticker->enabled());
            } else if (m.life == Life::Alive) {
                scene.Destroy(m.ticker->gameObject());
                m.life = Life::Doomed;
            }
        }
        Journal expected;
        // Entries are added as the tickers are created, so walking them gives creation order. Life
        // is tested first because a Gone ticker's pointer no longer leads to an object. A Doomed
        // one still counts, since it updates once more before the frame ends.
        for (const Made& m : made) {
            if (m.life != Life::Gone && m.ticker->isActiveAndEnabled()) expected.push_back(m.tag);
        }
        journal.clear();
        RunFrames(1);
        ASSERT_EQ(journal, expected) << "frame " << frame;
        alive = 0;
        for (Made& m : made) {
            // The frame that ends a Doomed ticker has just run, so from here on its pointer must
            // not be followed.
            if (m.life == Life::Doomed) m.life = Life::Gone;
            alive += m.life == Life::Alive ? 1 : 0;
        }
    }
    // The panels are never destroyed, so they count in full beside the tickers still alive.
    EXPECT_EQ(scene.objectCount(), panels.size() + alive);
}

// A sibling moved to a place takes it; the others keep their order, and an index past either end is
// the nearest end.
TEST_F(SceneTest, SiblingMovesKeepTheOtherSiblingsInOrder) {
    struct Case {
        const char* moved;
        int index;  // INT_MAX: SetAsLastSibling
        const char* order;
    };
    // The index is the place in the finished order, not a slot counted before the object is taken
    // out: b to 3 in abcde leaves acde and gives acdbe, with b at 3.
    const Case cases[] = {
        {"d", 1, "adbce"},  {"b", 3, "acdbe"}, {"a", 4, "bcdea"}, {"e", 0, "eabcd"}, {"c", 2, "abcde"},
        {"b", 99, "acdeb"}, {"d", -5, "dabce"}, {"a", INT_MAX, "bcdea"}, {"e", INT_MAX, "abcde"},
    };
    for (const Case& c : cases) {
        GameObject* parent = scene.CreateObject("parent");
        for (const char* name : {"a", "b", "c", "d", "e"}) scene.CreateObject(name, parent);
        GameObject* moved = parent->FindChild(c.moved);
        if (c.index == INT_MAX) {
            moved->SetAsLastSibling();
        } else {
            moved->SetSiblingIndex(c.index);
        }
        std::string order;
        for (const GameObject* child : parent->children()) order += child->name();
        EXPECT_EQ(order, c.order) << c.moved << " to " << c.index;
        // The names are one letter each, so a position in the joined string is also a sibling
        // index.
        EXPECT_EQ(moved->siblingIndex(), static_cast<int>(order.find(c.moved))) << c.moved << " to " << c.index;
    }
}

// Each part of a path is looked up among the direct children of the part before it; a path that
// breaks off halfway gives null, not the last object reached.
TEST_F(SceneTest, FindChildTakesNamesAndPaths) {
    GameObject* root = scene.CreateObject("root");
    GameObject* a = scene.CreateObject("a", root);
    GameObject* b = scene.CreateObject("b", a);
    EXPECT_EQ(root->FindChild("a"), a);
    EXPECT_EQ(root->FindChild("a/b"), b);
    EXPECT_EQ(root->FindChild("b"), nullptr) << "plain names are direct children only";
    EXPECT_EQ(root->FindChild("a/x"), nullptr);
    EXPECT_EQ(root->FindChild(""), nullptr);
}

TEST_F(SceneTest, ReparentKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject* from = scene.CreateObject("from");
    from->transform().SetLocalPosition({10, 5, 0});
    from->transform().SetLocalScale({2, 2, 1});
    GameObject* to = scene.CreateObject("to");
    to->transform().SetLocalPosition({-4, 0, 0});
    to->transform().SetLocalScale({-0.5f, 0.5f, 1});
    to->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* item = scene.CreateObject("item", from);
    item->transform().SetLocalPosition({1, 1, 3});

    // The parent's scale applies before its offset: (10 + 2 x 1, 5 + 2 x 1, 3) = (12, 7, 3).
    Vector3 world = item->transform().position();
    EXPECT_EQ(world, Vector3(12, 7, 3));
    // The new parent is moved, mirrored and turned, so the local position has to go back through
    // all three. (12, 7) less (-4, 0) is (16, 7), turned back by 90 degrees it is (7, -16), and
    // divided by the scale (-0.5, 0.5) it is (-14, -32).
    item->SetParent(to);
    Vector3 after = item->transform().position();
    EXPECT_NEAR(after.x, 12, 1e-4);
    EXPECT_NEAR(after.y, 7, 1e-4);
    EXPECT_NEAR(after.z, 3, 1e-4);
    EXPECT_NEAR(item->transform().lossyScale().x, 2, 1e-5);
    EXPECT_EQ(to->children(), std::vector<GameObject*>{item});
    EXPECT_TRUE(from->children().empty());

    // With false the local values stay and the world pose may jump; for a root the two positions
    // are the same.
    item->SetParent(nullptr, false);
    EXPECT_NEAR(item->transform().position().x, item->transform().localPosition().x, 1e-6);
    EXPECT_EQ(scene.roots().back(), item);
}

TEST_F(SceneTest, ReparentUnderItsOwnChildIsRefused) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b", a);
    LogCapture log;
    // Accepting this would close a loop, a under b under a, and a walk up the parents would never
    // reach a root.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log.Contains("SetParent refused", LogLevel::Error));
}

TEST_F(SceneTest, AnchoredPositionIsRelativeToTheAnchorInTheParentRect) {
    GameObject* panel = scene.CreateObject("panel");
    panel->transform().SetSize({200, 100});
    GameObject* label = scene.CreateObject("label", panel);
    label->transform().SetAnchor({1, 1});  // top right of the parent
    // The rect is centred on the panel's origin, so the top right corner of 200 x 100 is (100,
    // 50), and (-10, -5) from there is (90, 45).
    label->transform().SetAnchoredPosition({-10, -5});
    EXPECT_EQ(label->transform().localPosition(), Vector3(90, 45, 0));
    // The anchored position is what is kept, and the local one follows from it: the corner moves
    // to (200, 50), so the label goes to (190, 45).
    panel->transform().SetSize({400, 100});
    EXPECT_EQ(label->transform().anchoredPosition(), (Vector2{-10, -5}));
    EXPECT_EQ(label->transform().localPosition(), Vector3(190, 45, 0));
}

TEST_F(SceneTest, TimeScaleStopsScaledTimeOnly) {
    // 4 x 0.025 = 0.1 s, which holds only if the clock starts from 0 for this scene although Time
    // is reached through static calls.
    RunFrames(4);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    Time::SetTimeScale(0);
    // These frames still count and still add 0.1 s of unscaled time; only the scaled clock stands
    // still.
    RunFrames(4);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    EXPECT_EQ(Time::frameCount(), 8);
    // A negative scale is held at 0, so scaled time cannot run backwards.
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(SceneTest, FindObjectOfTypeSkipsHiddenObjects) {
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->AddComponent<Recorder>(journal, "hidden");
    // The component itself is not disabled, so the search has to look at its object's state as
    // well as its type.
    hidden->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    auto* shown = scene.CreateObject("shown")->AddComponent<Recorder>(journal, "shown");
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), shown);
}

TEST_F(SceneTest, FramePollerCanRemoveItself) {
    int polls = 0;
    int id = 0;
    id = scene.AddFramePoller([&] {
        ++polls;
        // The entry goes while the scene is still running its pollers, so that pass must cope with
        // the list changing under it.
        scene.RemoveFramePoller(id);
    });
    RunFrames(3);
    EXPECT_EQ(polls, 1);
}

}  // namespace
}  // namespace engine
