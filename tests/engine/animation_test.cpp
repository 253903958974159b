/*
 * Steps a scene frame by frame and checks when tweens, animators, skeleton tracks, particles and
 * dissolves change state, and how sprite bounds follow their parents. Callbacks write to a shared
 * journal, with the frame number added to each entry, so one comparison covers both the order and
 * the timing. A frame lasts 0.025 s, which turns every duration into a frame count: 0.1 s is 4
 * frames, 0.25 s is 10 and 0.5 s is 20. Many tests run a few frames past the expected end to show
 * that nothing fires twice or moves on.
 */
#include <string>

#include "engine/animator.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dissolve_effect.h"
#include "frame_stepper.h"

namespace engine {
namespace {

// Gives "done@4" for "done" on frame 4. The frame is read when the callback runs, not when it is
// registered.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

class TweenTest : public SceneTest {
  protected:
    // The base class is built first, so the scene already exists when this initializer runs.
    GameObject* box = scene.CreateObject("box");
};

TEST_F(TweenTest, LinearMoveReachesItsEndOnTheLastFrameAndCompletes) {
    Tweens::LocalMove(box, {10, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([this] {
        journal.push_back(At("done"));
    });
    RunFrames(2);
    // Two of the four frames have passed, so a linear move to 10 stands at 5.
    EXPECT_NEAR(box->transform().localPosition().x, 5, 1e-4);
    RunFrames(2);
    // Compared exactly: the last frame must land on the end value itself, without a rounding
    // remainder.
    EXPECT_EQ(box->transform().localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(journal, std::vector<std::string>{"done@4"});
    // The frames after the end give the scene time to drop the finished tween from its list.
    RunFrames(2);
    EXPECT_EQ(scene.tweens().size(), 0u);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    TweenHandle a = Tweens::Scale(box, {3, 3, 3}, 1).SetEase(Ease::Linear);
    // Half of the one second: the scale has gone from 1 halfway to 3, which is 2. The 30 frames
    // after the kill would carry a live tween to its end.
    RunFrames(20);
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    RunFrames(30);
    EXPECT_NEAR(box->transform().localScale().x, 2, 1e-4);

    auto* group = box->AddComponent<CanvasGroup>();
    bool completed = false;
    TweenHandle b = Tweens::Fade(group, 0, 1).OnComplete([&] { completed = true; });
    // Killed before any frame has run, so both the end value and the completion callback must come
    // from Kill itself.
    b.Kill(true);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, PunchSwingsAndSettlesBack) {
    box->transform().SetLocalScale({1, 1, 1});
    // The punch is added to the scale of 1, so the swing may peak at 1.5 at most. It lasts 20
    // frames, the length of the loop below, and must then be back at exactly 1.
    Tweens::PunchScale(box, {0.5f, 0.5f, 0}, 0.5f, 4);
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        largest = std::max(largest, box->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_LE(largest, 1.5f);
    EXPECT_EQ(box->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, TweenEndsWithItsTarget) {
    int calls = 0;
    Tweens::Value(box, 0, 1, 1, [&](float) { ++calls; });
    scene.Destroy(box);
    RunFrames(1);
    // The baseline is taken one frame after Destroy, so a last call up to then is allowed; after
    // it the count must stand still.
    int afterDestroy = calls;
    RunFrames(5);
    EXPECT_EQ(calls, afterDestroy);
    EXPECT_EQ(scene.tweens().size(), 0u);
}

// Only the two ends are pinned. In between, the Back eases leave the range from 0 to 1, so a range
// check would not hold for them.
TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack,
                   Ease::OutBack, Ease::OutBounce}) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6) << static_cast<int>(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6) << static_cast<int>(e);
    }
}

class AnimatorTest : public SceneTest {
  protected:
    void SetUp() override {
        animator = scene.CreateObject("enemy")->AddComponent<Animator>();
        // The first state added becomes the current one, so tests start in Stand without playing
        // it.
        animator->AddState("Stand", 1, true);
        animator->AddState("Intro", 0.5f);
        animator->AddState("Attack", 0.25f);
        animator->AddEvent("Intro", 0.5f, "AnimationEnd");
        // An empty source name means any state, so the trigger works from Stand or Intro alike.
        // The enter behaviour below uses the empty name the same way, to hear of every state
        // entered.
        animator->AddTransition("", "Attack", "AnyState_Attack");
        animator->AddExitTransition("Attack", "Stand");
        animator->onAnimationEvent.AddListener(
            [this](const std::string& name) { journal.push_back(At(name)); });
        animator->AddStateEnterBehaviour(
            "", [this](const std::string& s) { journal.push_back(At("enter " + s)); });
    }
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventAtTheClipEndFiresOnTheFrameTheClipEnds) {
    EXPECT_EQ(animator->currentStateName(), "Stand");
    animator->Play("Intro");
    // The event sits at the clip's very end, 0.5 s or frame 20. Five more frames show that it
    // fires once and that the state is not left.
    RunFrames(25);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Intro@0", "AnimationEnd@20"}));
    EXPECT_EQ(animator->currentStateName(), "Intro") << "no exit transition: the state holds its last frame";
}

TEST_F(AnimatorTest, PlayRestartsTheStateThatIsPlaying) {
    animator->Play("Intro");
    RunFrames(15);
    // The restart sets the clip's time back to 0, so its event moves from frame 20 to 15 + 20 =
    // 35. Had the first run gone on, the journal at frame 30 would already hold it.
    animator->Play("Intro");
    RunFrames(15);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Intro@0", "enter Intro@15"}));
    RunFrames(5);
    EXPECT_EQ(journal.back(), "AnimationEnd@35");
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndClipEndReturns) {
    animator->SetTrigger("AnyState_Attack");
    RunFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Attack");
    EXPECT_FALSE(animator->GetTrigger("AnyState_Attack")) << "the transition uses the trigger up";
    // Attack is entered on frame 1 and lasts 10 frames, so the exit transition leads to Stand on
    // frame 11.
    RunFrames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Attack@1", "enter Stand@11"}));

    animator->SetTrigger("AnyState_Attack");
    // Triggers are acted on when a frame runs, so a reset before that frame withdraws them.
    animator->ResetTrigger("AnyState_Attack");
    RunFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Stand");
}

// A looping state counts its time on through its cycles; one with an event passes it every cycle.
TEST_F(AnimatorTest, LoopingStatesRunOnThroughTheirCycles) {
    float played = 0;
    RunFrames(100);
    // Summed frame by frame because the comparison is exact: 100 * kFrame could round differently.
    // The expected value is about 2.5, so the time is not wrapped at each cycle.
    for (int i = 0; i < 100; ++i) played += kFrame;
    EXPECT_EQ(animator->normalizedTime(), played) << "Stand lasts 1 s";
    EXPECT_TRUE(journal.empty());

    animator->AddState("Walk", 0.5f, true);
    animator->AddEvent("Walk", 0.25f, "Step");
    animator->Play("Walk");
    RunFrames(60);
    // Walk starts on frame 100. Its event comes 10 frames in and then once per 20-frame cycle:
    // 110, 130, 150.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Walk@100", "Step@110", "Step@130", "Step@150"}));
}

TEST_F(AnimatorTest, CrossFadeEntersAtOnceAndBlendsForItsTime) {
    animator->CrossFade("Attack", 0.1f);
    // The name changes with the call, before any frame; only the blend takes time, 4 frames here.
    // A fade of 0 never counts as a transition.
    EXPECT_EQ(animator->currentStateName(), "Attack");
    EXPECT_TRUE(animator->IsInTransition());
    RunFrames(4);
    EXPECT_FALSE(animator->IsInTransition());
    animator->CrossFade("Intro", 0);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, UndefinedStateIsLoggedAndStillEntered) {
    LogCapture log;
    animator->Play("Skill3");
    EXPECT_EQ(animator->currentStateName(), "Skill3");
    EXPECT_TRUE(log.Contains("Skill3", LogLevel::Warning));
    // Leaving for Stand makes the next Play a fresh entry into Skill3, which must not log a second
    // time.
    animator->Play("Stand");
    animator->Play("Skill3");
    EXPECT_EQ(log.Entries().size(), 1u) << "logged once per name";
}

// Transitions, behaviours and triggers may name states before they are added; the names meet the states
// added later, and a state never added is logged when it is entered, not when it is named.
TEST_F(SceneTest, AnimatorNamesStatesBeforeTheyAreAdded) {
    LogCapture log;
    auto* animator = scene.CreateObject("boss")->AddComponent<Animator>();
    animator->AddTransition("Idle", "Skill", "Cast");
    animator->AddExitTransition("Skill", "Idle");
    animator->AddTransition("", "Missing", "Lost");
    animator->AddStateEnterBehaviour("Skill", [this](const std::string& s) { journal.push_back(At(s)); });
    // Set while no state exists; the trigger has to last until the first frame, when Idle takes
    // its transition to Skill.
    animator->SetTrigger("Cast");
    EXPECT_EQ(animator->currentStateName(), "") << "no state added yet";
    animator->AddState("Idle", 1, true);
    animator->AddState("Skill", 0.25f);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "the first state added, not the first named";
    EXPECT_TRUE(log.Entries().empty());

    // Skill is entered on frame 1 and its 10 frames end on frame 11, the last one run here.
    RunFrames(11);
    EXPECT_EQ(journal, (std::vector<std::string>{"Skill@1"}));
    EXPECT_TRUE(animator->IsName("Idle")) << "the clip's end leads back";
    EXPECT_FALSE(animator->GetTrigger("Cast"));
    // Asking for a trigger that was never set or named gives false.
    EXPECT_FALSE(animator->GetTrigger("Never"));

    animator->SetTrigger("Lost");
    RunFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Missing");
    EXPECT_TRUE(log.Contains("Missing", LogLevel::Warning));
}

class SkeletonTest : public SceneTest {
  protected:
    void SetUp() override {
        skeleton = scene.CreateObject("heroine")->AddComponent<SkeletonAnimation>();
        skeleton->DefineAnimation("idle", 0.5f);
        // The event at 0.1 s falls on frame 4 and the end at 0.25 s on frame 10.
        skeleton->DefineAnimation("attack", 0.25f, {{0.1f, "hit"}});
        skeleton->onComplete.AddListener(
            [this](const SkeletonAnimation::TrackEntry& e) { journal.push_back(At(e.animation + " done")); });
        skeleton->onEvent.AddListener([this](const SkeletonAnimation::TrackEntry&, const std::string& name) {
            journal.push_back(At(name));
        });
    }
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonTest, OnceAnimationFiresItsEventThenCompletesAndStays) {
    skeleton->SetAnimation(0, "attack", false);
    // Two frames past the end: completion is reported once, and the entry stays on its track with
    // its time held at exactly 0.25.
    RunFrames(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"hit@4", "attack done@10"}));
    const auto* entry = skeleton->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->clip.complete);
    EXPECT_EQ(entry->clip.time, 0.25f);
}

TEST_F(SkeletonTest, LoopCompletesEveryCycleAtItsTimeScale) {
    // SetAnimation returns the new entry, so the scale applies to this run of the animation. Each
    // frame then advances 0.05 s and a cycle of 0.5 s takes 10 frames.
    skeleton->SetAnimation(0, "idle", true)->timeScale = 2;
    RunFrames(20);  // 0.5 s at double speed: two cycles
    EXPECT_EQ(journal, (std::vector<std::string>{"idle done@10", "idle done@20"}));
}

TEST_F(SkeletonTest, CompletionCallbackCanStartTheNextAnimation) {
    skeleton->onComplete.AddListener([this](const SkeletonAnimation::TrackEntry& e) {
        // Limited to "attack", so that a finished idle cycle does not start idle over again.
        if (e.animation == "attack") skeleton->SetAnimation(0, "idle", true);
    });
    skeleton->SetAnimation(0, "attack", false);
    RunFrames(10);
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "idle");
    // The new entry is set during the frame's update and must not be advanced by that same frame.
    EXPECT_EQ(skeleton->GetCurrent(0)->clip.time, 0);
    skeleton->SetSkin("Costume_3");
    EXPECT_EQ(skeleton->skin(), "Costume_3");
}

// Tracks set from a callback take room in the list Update is walking; they play from the next frame.
TEST_F(SkeletonTest, TracksSetFromACallbackPlayFromTheNextFrame) {
    skeleton->onComplete.AddListener([this](const SkeletonAnimation::TrackEntry& e) {
        // The looping tracks complete too; without this return each of their cycles would set all
        // eight tracks again.
        if (e.track != 0) return;
        for (int track = 1; track <= 8; ++track) skeleton->SetAnimation(track, "idle", true);
    });
    skeleton->SetAnimation(0, "attack", false);
    RunFrames(10);
    for (int track = 1; track <= 8; ++track) {
        ASSERT_NE(skeleton->GetCurrent(track), nullptr) << track;
        EXPECT_EQ(skeleton->GetCurrent(track)->clip.time, 0) << track;
    }
    RunFrames(1);
    EXPECT_EQ(skeleton->GetCurrent(8)->clip.time, kFrame);
}

TEST_F(SceneTest, ParticlesLiveForTheirLifetime) {
    auto* fx = scene.CreateObject("fx")->AddComponent<ParticleSystem>();
    EXPECT_EQ(fx->particleCount(), 1) << "plays when enabled";
    // Also removes the particle emitted on enabling; otherwise Play would bring the count to 6,
    // not 5.
    fx->Stop(true);
    fx->burstCount = 5;
    fx->startLifetime = 0.5f;
    fx->duration = 0.25f;
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 5);
    // Emission ends with the duration, after 10 frames, but the particles live for 20, so the
    // system still plays without emitting.
    RunFrames(10);
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_TRUE(fx->isPlaying());
    RunFrames(10);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());

    RunFrames(5);
    fx->Play();
    RunFrames(10);
    EXPECT_FALSE(fx->isEmitting()) << "played again after it ran out, its cycle runs again";
    EXPECT_EQ(fx->particleCount(), 5);
    RunFrames(10);
    EXPECT_FALSE(fx->isPlaying());
}

// Particles emitted in different frames or with different lifetimes each die when their own seconds
// run out, counted against a list of every particle's seconds left.
TEST_F(SceneTest, ParticlesOfEveryEmissionDieOnTheirOwnTime) {
    auto* fx = scene.CreateObject("fx")->AddComponent<ParticleSystem>();
    fx->Stop(true);
    struct Emission {
        int frame;
        int count;  // 0: clear
        float lifetime;
    };
    // Rows are grouped by frame and run before that frame is stepped. The clear on frame 9 removes
    // particles that still had time left. The last ones, emitted on frame 11 for 0.2 s, are gone 8
    // frames later, well within the 24 frames of the loop.
    const Emission emissions[] = {
        {0, 3, 0.1f}, {0, 2, 0.1f}, {1, 1, 0.3f}, {2, 4, 0.1f}, {2, 1, 0.05f}, {2, 2, 0.1f},
        {5, 2, 0.3f}, {6, 1, 0.025f}, {9, 0, 0}, {10, 2, 0.2f}, {11, 1, 0.1f}, {11, 1, 0.2f},
    };
    std::vector<float> left;
    for (int frame = 0; frame < 24; ++frame) {
        for (const Emission& e : emissions) {
            if (e.frame != frame) continue;
            if (e.count == 0) {
                fx->Clear();
                left.clear();
            }
            // A clearing row comes through here as well: it emits 0 particles and adds nothing to
            // the list.
            fx->startLifetime = e.lifetime;
            fx->Emit(e.count);
            left.insert(left.end(), static_cast<size_t>(e.count), e.lifetime);
        }
        ASSERT_EQ(fx->particleCount(), static_cast<int>(left.size())) << "frame " << frame;
        EXPECT_EQ(fx->isPlaying(), !left.empty()) << "frame " << frame;
        RunFrames(1);
        // Each particle loses the same frame time as in the scene, and one that reaches 0 is dead.
        for (float& l : left) l -= kFrame;
        std::erase_if(left, [](float l) { return l <= 0; });
    }
    EXPECT_TRUE(left.empty());
}

TEST_F(SceneTest, DissolveRunsItsFactorOverTheDuration) {
    auto* fade = scene.CreateObject("fade")->AddComponent<DissolveEffect>();
    fade->duration = 0.5f;
    fade->Play();
    RunFrames(10);
    EXPECT_NEAR(fade->effectFactor, 0.5f, 1e-5);
    RunFrames(10);
    EXPECT_EQ(fade->effectFactor, 1);
    EXPECT_FALSE(fade->isPlaying());
    fade->reverse = true;
    fade->Play();
    // Read before any frame has run: a reverse run starts from the full factor.
    EXPECT_EQ(fade->effectFactor, 1);
}

TEST_F(SceneTest, SpriteBoundsFollowParentScaleAndRotation) {
    GameObject* holder = scene.CreateObject("holder");
    holder->transform().SetLocalPosition({4, 2, 0});
    GameObject* enemy = scene.CreateObject("enemy", holder);
    auto* sprite = enemy->AddComponent<SpriteRenderer>();
    sprite->size = {2, 4};
    auto before = sprite->bounds();
    EXPECT_EQ(before.center, Vector3(4, 2, 0));
    // Extents are half the size: 2 by 4 gives 1 by 2. The centre comes from the holder, as the
    // enemy has no offset of its own.
    EXPECT_EQ(before.extents, Vector3(1, 2, 0));

    holder->transform().SetLocalScale({-3, 3, 1});  // mirrored and larger
    enemy->transform().SetLocalEulerAngles({0, 0, 90});
    auto after = sprite->bounds();
    // The quarter turn swaps the extents to 2 and 1, and the scale of 3 makes them 6 and 3. The
    // mirroring must not turn them negative.
    EXPECT_NEAR(after.extents.x, 6, 1e-4);
    EXPECT_NEAR(after.extents.y, 3, 1e-4);

    sprite->SetFloat(SpriteRenderer::kFlashAmount, 1);
    // The constant and the literal name the same property; one that was never set reads as 0.
    EXPECT_EQ(sprite->GetFloat("_FlashAmount"), 1);
    EXPECT_EQ(sprite->GetFloat("_Other"), 0);
}

}  // namespace
}  // namespace engine
