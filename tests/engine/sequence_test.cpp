/*
 * Drives coroutine sequences frame by frame and checks what they write to a journal, and in which
 * frame. A typical test starts a sequence on an Owner, which runs the body at once up to its first
 * wait, then steps the scene with RunFrames and compares the journal. Entries carry
 * Time::frameCount(), so they pin the very frame in which a wait ended. The coroutines hold
 * references to the journal, flags and counters, so these have to outlive every step that touches
 * them.
 */
#include "engine/sequence.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/time.h"
#include "frame_stepper.h"
#include "platform/http_client.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Owner : public Component {};

class SequenceTest : public SceneTest {
  protected:
    // The inherited scene is built before this member, since base classes come first. The pointer
    // is borrowed and goes stale once the owner is destroyed and freed.
    Owner* owner = scene.CreateObject("owner")->AddComponent<Owner>();
};

// wait is copied into the coroutine's frame, while journal stays a reference to the caller's
// vector.
Sequence Steps(Journal& journal, float wait) {
    journal.push_back("begin");
    co_await Seconds(wait);
    journal.push_back("after " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, StartRunsAtOnceUpToTheFirstWait) {
    owner->StartSequence(Steps(journal, 1));
    EXPECT_EQ(journal, Journal{"begin"});
}

// Seconds(t) resumes on the first frame whose summed step reaches t, never counting the frame it began in.
TEST_F(SequenceTest, SecondsResumeOnTheFrameTheStepsAddUpTo) {
    struct Case {
        float wait;
        int64_t frame;
    };
    // With steps of 0.025 s, 0.03 is not reached in frame 1 (0.025) but in frame 2 (0.05), and 0.3
    // takes 12 steps. A wait of 0 still gives way until frame 1. The long waits would show a float
    // sum that falls a hair short as one frame too late.
    for (Case c :
         {Case{0, 1}, Case{0.025f, 1}, Case{0.03f, 2}, Case{0.3f, 12}, Case{1, 40}, Case{1.25f, 50}}) {
        // Expected frames count from 1 in each case, so the frame count has to start over with a
        // new scene.
        Scene fresh;
        Owner* o = fresh.CreateObject("o")->AddComponent<Owner>();
        Journal j;
        o->StartSequence(Steps(j, c.wait));
        // Ten frames more than the longest wait needs, so a second resume would show as an extra
        // entry.
        for (int i = 0; i < 60; ++i) fresh.Frame(kFrame);
        // The parentheses around Journal{...} keep the commas in its braces from splitting the
        // macro's arguments.
        EXPECT_EQ(j, (Journal{"begin", "after " + std::to_string(c.frame)})) << "wait " << c.wait;
    }
}

TEST_F(SequenceTest, SecondsStandStillAtTimeScaleZeroButRealSecondsRun) {
    // The journal is a parameter, not a capture: captures live in the lambda object, parameters in
    // the coroutine's own frame.
    auto real = [](Journal& j) -> Sequence {
        co_await RealSeconds(0.05f);
        j.push_back("real");
    };
    owner->StartSequence(Steps(journal, 0.05f));
    owner->StartSequence(real(journal));
    Time::SetTimeScale(0);
    RunFrames(10);
    EXPECT_EQ(journal, (Journal{"begin", "real"}));
    Time::SetTimeScale(1);
    RunFrames(2);
    // Frames are counted even at scale 0, so the two steps that fill 0.05 s are frames 11 and 12.
    EXPECT_EQ(journal, (Journal{"begin", "real", "after 12"}));
}

Sequence WaitForFlag(Journal& journal, const bool& flag, int& polls) {
    co_await Until([&] {
        ++polls;
        return flag;
    });
    journal.push_back("flag " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, UntilPollsOnceAFrame) {
    bool flag = false;
    int polls = 0;
    owner->StartSequence(WaitForFlag(journal, flag, polls));
    RunFrames(5);
    // The condition is first asked in frame 1, not at the start, which would make 6.
    EXPECT_EQ(polls, 5);
    flag = true;
    RunFrames(3);
    // Frame 6 sees the flag and ends the wait; frames 7 and 8 ask no more.
    EXPECT_EQ(polls, 6);
    EXPECT_EQ(journal, Journal{"flag 6"});
}

TEST_F(SequenceTest, NextFrameResumesInTheFollowingFrame) {
    auto frames = [](Journal& j) -> Sequence {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            j.push_back(std::to_string(Time::frameCount()));
        }
    };
    owner->StartSequence(frames(journal));
    RunFrames(5);
    EXPECT_EQ(journal, (Journal{"1", "2", "3"}));
}

Sequence Inner(Journal& journal) {
    journal.push_back("inner begin");
    co_await Seconds(0.05f);
    journal.push_back("inner end " + std::to_string(Time::frameCount()));
}

Sequence Outer(Journal& journal) {
    journal.push_back("outer begin");
    co_await Inner(journal);
    journal.push_back("outer after " + std::to_string(Time::frameCount()));
    co_await Inner(journal);
    journal.push_back("outer end");
}

TEST_F(SequenceTest, AwaitingAnotherSequenceResumesWhenItEnds) {
    SequenceHandle handle = owner->StartSequence(Outer(journal));
    RunFrames(2);
    // The inner sequence's end, the outer one's resume and the start of the second inner one all
    // fall in frame 2, with no frame lost between them.
    EXPECT_EQ(journal,
              (Journal{"outer begin", "inner begin", "inner end 2", "outer after 2", "inner begin"}));
    EXPECT_TRUE(owner->IsSequenceRunning(handle));
    RunFrames(2);
    EXPECT_EQ(journal.back(), "outer end");
    EXPECT_FALSE(owner->IsSequenceRunning(handle));
    EXPECT_EQ(scene.sequences().size(), 0u);
}

TEST_F(SequenceTest, AwaitingAFinishedSequenceGoesStraightOn) {
    auto instant = []() -> Sequence { co_return; };
    // make is taken by value, so the coroutine's frame holds its own copy of the callable.
    auto outer = [](Journal& j, auto make) -> Sequence {
        co_await make();
        j.push_back("through");
    };
    owner->StartSequence(outer(journal, instant));
    EXPECT_EQ(journal, Journal{"through"});
}

// Counts its live frames so a test can see that stopping destroys them.
struct Alive {
    explicit Alive(int& n) : count(n) { ++count; }
    ~Alive() { --count; }
    int& count;
};

Sequence Guarded(Journal& journal, int& alive) {
    // Lives in the coroutine's frame, so its destructor runs when that frame is destroyed, even in
    // the middle of a wait.
    Alive guard(alive);
    co_await Inner(journal);
    journal.push_back("never");
}

TEST_F(SequenceTest, StopByHandleEndsItAndItsInnerSequence) {
    int alive = 0;
    SequenceHandle handle = owner->StartSequence(Guarded(journal, alive));
    EXPECT_EQ(alive, 1);
    owner->StopSequence(handle);
    // No frame has run since the stop: the coroutine's frame is destroyed within StopSequence.
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(owner->IsSequenceRunning(handle));
    RunFrames(5);
    EXPECT_EQ(journal, Journal{"inner begin"});
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequencesAndDelayedCalls) {
    int alive = 0;
    owner->StartSequence(Guarded(journal, alive));
    owner->Invoke([&] { journal.push_back("invoked"); }, 0.05f);
    Owner* other = scene.CreateObject("other")->AddComponent<Owner>();
    other->StartSequence(Steps(journal, 0.05f));
    scene.Destroy(owner->gameObject());
    // The object is freed as a frame runs, so the count is checked after one frame and not right
    // after Destroy.
    RunFrames(1);
    EXPECT_EQ(alive, 0);
    // Runs past 0.05 s, when both the inner wait and the delayed call would have come due.
    RunFrames(3);
    EXPECT_EQ(journal, (Journal{"inner begin", "begin", "after 2"}));
}

// self is a reference because the handle is assigned after StartSequence returns, when the body
// has already run up to its first wait. Stopping before that wait would use a handle not yet set.
Sequence StopsItself(Journal& journal, Component& owner, SequenceHandle& self) {
    co_await NextFrame();
    owner.StopSequence(self);
    journal.push_back("rest of the step");
    co_await NextFrame();
    journal.push_back("never");
}

TEST_F(SequenceTest, SequenceStoppingItselfEndsAtItsNextWait) {
    SequenceHandle self;
    self = owner->StartSequence(StopsItself(journal, *owner, self));
    RunFrames(3);
    EXPECT_EQ(journal, Journal{"rest of the step"});
    EXPECT_EQ(scene.sequences().size(), 0u);
}

TEST_F(SequenceTest, StopAllEndsOnlyThatOwnersSequences) {
    Owner* other = scene.CreateObject("other")->AddComponent<Owner>();
    owner->StartSequence(Steps(journal, 0.025f));
    other->StartSequence(Steps(journal, 0.025f));
    owner->StopAllSequences();
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"begin", "begin", "after 1"}));
}

TEST_F(SequenceTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    owner->Invoke([&] { ++calls; }, 0.1f);
    RunFrames(3);
    // Three steps make 0.075 s, short of 0.1; the next five pass it and leave time for a wrong
    // second call.
    EXPECT_EQ(calls, 0);
    RunFrames(5);
    EXPECT_EQ(calls, 1);
}

Sequence Throws(Journal& journal) {
    co_await NextFrame();
    journal.push_back("before");
    throw std::runtime_error("broken step");
}

TEST_F(SequenceTest, ThrowingBodyIsLoggedAndEndsThatSequenceOnly) {
    LogCapture log;
    owner->StartSequence(Throws(journal));
    owner->StartSequence(Steps(journal, 0.05f));
    RunFrames(3);
    EXPECT_TRUE(log.Contains("broken step", LogLevel::Error));
    // "begin" comes first although Throws was started first, as that one writes nothing before its
    // first wait.
    EXPECT_EQ(journal, (Journal{"begin", "before", "after 2"}));
    EXPECT_EQ(scene.sequences().size(), 0u);
}

// A stand-in for an HTTP call: done once the test says so.
struct FakeCall {
    bool done = false;
    std::string reply;
    bool Done() const { return done; }
    const std::string& Reply() const { return reply; }
};

Sequence Ask(Journal& journal, FakeCall& call) {
    // Reply() awaits an object through its Done() and Reply() members. This call is passed as an
    // lvalue and belongs to the test body, which keeps it alive.
    std::string reply = co_await Reply(call);
    journal.push_back(reply + " at " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, ReplyAwaitResumesWithTheReplyInTheFrameItArrives) {
    FakeCall call;
    owner->StartSequence(Ask(journal, call));
    RunFrames(3);
    EXPECT_TRUE(journal.empty());
    // The entry must name frame 5 itself, so a poller has to run before waiting sequences are
    // checked in the same frame.
    scene.AddFramePoller([&] {
        if (Time::frameCount() == 5) call = {true, "save_complete"};
    });
    RunFrames(3);
    EXPECT_EQ(journal, Journal{"save_complete at 5"});
}

Sequence AskPlatform(Journal& journal, std::shared_ptr<platform::HttpCall> call) {
    // The shared pointer is moved into the wait, which then holds the call until the reply is
    // read.
    platform::HttpReply reply = co_await Reply(std::move(call));
    journal.push_back(reply.body + " " + std::to_string(reply.status));
}

TEST_F(SequenceTest, ReplyAwaitKeepsASharedCallAlive) {
    auto call = std::make_shared<platform::HttpCall>();
    std::weak_ptr<platform::HttpCall> watch = call;
    owner->StartSequence(AskPlatform(journal, call));
    RunFrames(2);
    call->Complete({.ok = true, .status = 200, .body = "load_complete"});
    // Drops the test's own reference, so whatever keeps the call alive now is the sequence.
    call.reset();
    EXPECT_FALSE(watch.expired()) << "the waiting sequence holds the call";
    RunFrames(1);
    EXPECT_EQ(journal, Journal{"load_complete 200"});
    EXPECT_TRUE(watch.expired());
}

TEST_F(SequenceTest, SequencesOutliveNothing) {
    // Declared outside the block because the guard's destructor still writes to it while the scene
    // is torn down.
    int alive = 0;
    {
        Scene local;
        Owner* o = local.CreateObject("o")->AddComponent<Owner>();
        o->StartSequence(Guarded(journal, alive));
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace engine
