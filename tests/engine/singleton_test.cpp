/*
 * Checks how a component class finds and caches its one instance through Singleton. Instance() and
 * Required() look for an active object and remember it, SetInstance() replaces or clears what is
 * remembered, and Active() searches without regard to it. The cache belongs to the class and not
 * to a scene, so it has to be cleared between tests.
 */
#include "engine/singleton.h"

#include "engine/log.h"
#include "frame_stepper.h"

namespace {

// Lives in the global namespace like the game's own scene singletons.
class ScoreBoard : public engine::Component, public engine::Singleton<ScoreBoard> {};

}  // namespace

namespace engine {
namespace {

class SingletonTest : public SceneTest {
  protected:
    // Without this, an instance set in one test could be given to the next, whose scene is a new
    // one.
    void TearDown() override { ScoreBoard::SetInstance(nullptr); }
};

TEST_F(SingletonTest, MissingInstanceLogsTheClassNameAndGivesNull) {
    LogCapture log;
    EXPECT_EQ(ScoreBoard::Instance(), nullptr);
    // ASSERT, because the next lines index the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "There's no active ScoreBoard object");
}

TEST_F(SingletonTest, RequiredGivesTheInstanceAndStopsTheGameWithoutOne) {
    auto* board = scene.CreateObject("board")->AddComponent<ScoreBoard>();
    EXPECT_EQ(&ScoreBoard::Required(), board);
    // Clears the cache before hiding the board; a cached instance would be given even while
    // hidden, and nothing would die.
    ScoreBoard::SetInstance(nullptr);
    board->gameObject()->SetActive(false);
    // The death runs in a child process, so the test itself goes on; the text is matched against
    // its error output.
    EXPECT_DEATH(ScoreBoard::Required(), "There's no active ScoreBoard object");
}

TEST_F(SingletonTest, HiddenInstanceIsNotFound) {
    GameObject* holder = scene.CreateObject("board");
    holder->AddComponent<ScoreBoard>();
    holder->SetActive(false);
    LogCapture log;
    EXPECT_EQ(ScoreBoard::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SingletonTest, FirstFindIsCachedUntilTheObjectIsFreed) {
    GameObject* first = scene.CreateObject("first");
    auto* board = first->AddComponent<ScoreBoard>();
    EXPECT_EQ(ScoreBoard::Instance(), board);
    auto* second = scene.CreateObject("second")->AddComponent<ScoreBoard>();
    first->SetActive(false);
    EXPECT_EQ(ScoreBoard::Instance(), board) << "the cache holds even when the object is hidden";

    scene.Destroy(first);
    RunFrames(1);
    EXPECT_EQ(ScoreBoard::Instance(), second) << "a freed instance never stays in the cache";
}

// Active() answers as FindObjectOfType does, quietly, whatever the cache holds.
TEST_F(SingletonTest, ActiveGivesTheFirstActiveInstanceWithoutALog) {
    LogCapture log;
    EXPECT_EQ(ScoreBoard::Active(), nullptr);
    GameObject* first = scene.CreateObject("first");
    auto* board = first->AddComponent<ScoreBoard>();
    auto* second = scene.CreateObject("second")->AddComponent<ScoreBoard>();
    EXPECT_EQ(ScoreBoard::Active(), board);
    first->SetActive(false);
    EXPECT_EQ(ScoreBoard::Active(), second) << "a hidden cached instance is passed over";
    // A search would skip the hidden board, so this answer can come from nothing but the cache.
    EXPECT_EQ(ScoreBoard::Instance(), board) << "without changing the cache";
    // Shown again, so that the pending destroy is the one reason left to pass it over; no frame
    // has freed it yet.
    first->SetActive(true);
    scene.Destroy(first);
    EXPECT_EQ(ScoreBoard::Active(), second) << "nor is one being destroyed given";
    second->gameObject()->SetActive(false);
    EXPECT_EQ(ScoreBoard::Active(), nullptr);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SingletonTest, WriteFormReplacesTheCache) {
    auto* found = scene.CreateObject("a")->AddComponent<ScoreBoard>();
    // Made second, so a search would not give it.
    auto* chosen = scene.CreateObject("b")->AddComponent<ScoreBoard>();
    EXPECT_EQ(ScoreBoard::Instance(), found);
    ScoreBoard::SetInstance(chosen);
    EXPECT_EQ(ScoreBoard::Instance(), chosen);
}

TEST(TypeNameTest, NamespacesAreDropped) {
    // ScoreBoard sits in an unnamed namespace and Component in a named one, so both kinds of
    // prefix are covered.
    EXPECT_EQ(ShortTypeName(typeid(ScoreBoard)), "ScoreBoard");
    EXPECT_EQ(ShortTypeName(typeid(engine::Component)), "Component");
}

}  // namespace
}  // namespace engine
