// The HUD's menu side: the back key and the exit confirmation, the automation toggles, the
// new-dungeon mark, what opening a window does, and the first-purchase badge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/image.h"
#include "shell/game_exit_box.h"
#include "tests/shell/menu_scene_test.h"

namespace {

using shelltest::MenuSceneTest;

// ----- Back key and exit confirmation -----

class BackKeyTest : public MenuSceneTest {
  protected:
    // Both windows are registered hidden after the HUD has been created, which also places them
    // later among the canvas children.
    engine::GameObject* shop = AddWindow("Group_Shop");
    engine::GameObject* settings = AddWindow("Group_Setting");
};

// The same three presses are played for both keys. The last one hides the confirmation again, so
// the second key starts from the same state as the first.
TEST_F(BackKeyTest, ClosesEveryOpenWindowFirstThenTogglesTheExitConfirmation) {
    for (std::string_view key : {engine::Input::kBackKey, engine::Input::kReturnKey}) {
        SCOPED_TRACE(std::string(key));
        shop->SetActive(true);
        settings->SetActive(true);
        // The windows are activated by hand and not through the HUD, so the flag that normally
        // goes with an open window is set by hand too.
        hud->isOpenUI = true;
        struct Step {
            bool shopOpen, settingsOpen, exitShowing, openUI;
        };
        const Step steps[] = {
            {false, false, false, false},  // both windows close, no confirmation
            {false, false, true, false},   // nothing open: the confirmation shows
            {false, false, false, false},  // and hides again
        };
        for (const Step& s : steps) {
            Press(key);
            EXPECT_EQ(shop->activeSelf(), s.shopOpen);
            EXPECT_EQ(settings->activeSelf(), s.settingsOpen);
            EXPECT_EQ(ExitShowing(), s.exitShowing);
            EXPECT_EQ(hud->isOpenUI, s.openUI);
        }
    }
}

// The window is activated without touching isOpenUI: its active state is what makes the key close
// it and hold the confirmation back.
TEST_F(BackKeyTest, OneOpenWindowIsEnoughToHoldTheConfirmationBack) {
    settings->SetActive(true);
    Press(engine::Input::kBackKey);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(ExitShowing());
}

TEST_F(BackKeyTest, DoesNothingDuringTheWorldBossBattle) {
    shop->SetActive(true);
    worldBoss = true;
    // With this offer set, an ordinary frame would show the badge. It staying hidden proves that
    // the HUD leaves its frame early during the battle.
    player->saveData().one_firstPurchase = true;
    Press(engine::Input::kBackKey);
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(ExitShowing());
    EXPECT_FALSE(hud->popup_one_firstPurchase->activeSelf()) << "the rest of that frame is skipped too";

    // After the battle the usual order returns: the first press closes the shop and the second
    // brings up the confirmation.
    worldBoss = false;
    Press(engine::Input::kBackKey);
    EXPECT_FALSE(shop->activeSelf());
    Press(engine::Input::kBackKey);
    EXPECT_TRUE(ExitShowing());
}

// The last child of the canvas is drawn on top. The fixture's windows were made after the HUD, so
// the confirmation has to be moved to the end when it shows.
TEST_F(BackKeyTest, TheConfirmationDrawsAboveWindowsMadeAfterTheHud) {
    Press(engine::Input::kBackKey);
    ASSERT_TRUE(ExitShowing());
    EXPECT_EQ(canvas->children().back(), hud->Sort_GameExit);
}

// The box is hidden and shown again, not rebuilt, so labels written once at creation would still
// be English after the switch to KR.
TEST_F(BackKeyTest, TheConfirmationIsWrittenInTheLanguageOfTheMomentItShows) {
    const auto* box = hud->Sort_GameExit->GetComponent<GameExitBox>();
    Press(engine::Input::kBackKey);
    EXPECT_EQ(box->okLabel->text, "OK");
    EXPECT_EQ(box->cancelLabel->text, "Cancel");
    box->cancel->Click();
    EXPECT_FALSE(ExitShowing());

    Localization::SetLanguage("KR");
    Press(engine::Input::kBackKey);
    EXPECT_EQ(box->okLabel->text, "확인");
    EXPECT_EQ(box->cancelLabel->text, "취소");
}

// Stands in for a save request that ends when the flag becomes true. The coroutine keeps only the
// pointer, so the flag must outlive the sequence.
engine::Sequence SaveUntil(const bool* replied) {
    co_await engine::Until([replied] { return *replied; });
}

// Quitting must wait for the reply, or progress could be lost. The flag stays false for ten
// frames, then turns true, and one more frame is enough for the quit request.
TEST_F(BackKeyTest, ConfirmingSavesAndAsksToQuitOnceTheSaveIsDone) {
    bool replied = false;
    player->sendSave = [&replied] { return SaveUntil(&replied); };
    Press(engine::Input::kBackKey);
    hud->Sort_GameExit->GetComponent<GameExitBox>()->ok->Click();
    EXPECT_EQ(player->SaveRequestCount(), 1);
    RunFrames(10);
    EXPECT_FALSE(hud->isQuitRequested()) << "the save is still in flight";

    // The handler is called directly, as a second tap would do it. The count stays at 1 because a
    // save is already under way.
    hud->OnTouch_GameExit_OK();
    EXPECT_EQ(player->SaveRequestCount(), 1) << "a second tap sends no second save";
    replied = true;
    RunFrames(1);
    EXPECT_TRUE(hud->isQuitRequested());
}

// The flag never becomes true, so only the time limit can end the wait. Without that limit a lost
// connection would keep the player from leaving the game.
TEST_F(BackKeyTest, AHangingExitSaveIsGivenUpOn) {
    const bool never = false;
    player->sendSave = [&never] { return SaveUntil(&never); };
    hud->OnTouch_GameExit_OK();
    // The limit is turned into frames. The checks stand two frames before it and two after it (-2,
    // then +4), which leaves room for the rounding of the division and for the frame in which the
    // wait starts.
    const int framesToWait = static_cast<int>(ReActUI::kQuitSaveWaitSeconds / kFrame);
    RunFrames(framesToWait - 2);
    EXPECT_FALSE(hud->isQuitRequested());
    RunFrames(4);
    EXPECT_TRUE(hud->isQuitRequested());
}

// sendSave is not set here, so there is nothing to wait for. The save request is still counted,
// and the quit follows within one frame.
TEST_F(BackKeyTest, WithNoSaveToWaitForTheQuitFollowsAtOnce) {
    hud->OnTouch_GameExit_OK();
    RunFrames(1);
    EXPECT_TRUE(hud->isQuitRequested());
    EXPECT_EQ(player->SaveRequestCount(), 1);
}

// ----- Automation toggles -----

class AutomationToggleTest : public MenuSceneTest {
  protected:
    // The links return addresses, not values, so the HUD reads and writes the fixture's own flags
    // through them.
    AutomationToggleTest() {
        hud->links.fullAutoCheatMode = [this] { return &fullAuto; };
        hud->links.autoPotionUse = [this] { return &autoPotion; };
    }
    // ReAct_Active tells the toggles apart by the name of the object, so a button made here with
    // the right name acts like the one on the HUD.
    engine::GameObject* MakeToggle(const char* name) {
        return UiBuilder::Button(canvas, name, kWindowBox, 20, "Btn_Auto_off").button->gameObject();
    }
    static std::string SpriteOf(const engine::GameObject* button) {
        return button->GetComponent<engine::Image>()->sprite;
    }

    bool fullAuto = false;
    bool autoPotion = false;
};

// Three presses per button check both directions and a return to on. The other flag must stay
// false throughout, which would expose two buttons wired to the same flag.
TEST_F(AutomationToggleTest, EachButtonFlipsItsOwnFlagAndShowsItsState) {
    struct Case {
        const char* button;
        bool* flag;
        const bool* other;
    };
    const Case cases[] = {{"Btn_Auto_01", &fullAuto, &autoPotion}, {"Btn_Auto_02", &autoPotion, &fullAuto}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::GameObject* button = MakeToggle(c.button);
        // The last press leaves the flag on, so it is reset after the loop; in the next case it is
        // the other flag and is expected to be false.
        for (const bool expected : {true, false, true}) {
            hud->ReAct_Active(button);
            EXPECT_EQ(*c.flag, expected);
            EXPECT_FALSE(*c.other);
            EXPECT_EQ(SpriteOf(button), expected ? "Btn_Auto_on" : "Btn_Auto_off");
        }
        *c.flag = false;
    }
}

// Btn_Auto_02 goes first, so the count of 0 belongs to it alone; the single line afterwards must
// then come from Btn_Auto_01.
TEST_F(AutomationToggleTest, OnlyTheFullAutoToggleIsLogged) {
    engine::LogCapture log;
    hud->ReAct_Active(MakeToggle("Btn_Auto_02"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 0);
    hud->ReAct_Active(MakeToggle("Btn_Auto_01"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1);
    EXPECT_TRUE(log.Contains("Full Auto Cheat Mode", engine::LogLevel::Info));
}

TEST_F(AutomationToggleTest, OtherButtonsAndMissingFlagsChangeNothing) {
    engine::GameObject* stranger = MakeToggle("Btn_Auto_03");
    hud->ReAct_Active(stranger);
    EXPECT_FALSE(fullAuto || autoPotion);
    EXPECT_EQ(SpriteOf(stranger), "Btn_Auto_off");

    // The link exists but returns null. The name is a known one, yet with no flag to flip the
    // picture must not change either.
    hud->links.autoPotionUse = [] { return static_cast<bool*>(nullptr); };
    engine::GameObject* orphan = MakeToggle("Btn_Auto_02");
    hud->ReAct_Active(orphan);
    EXPECT_EQ(SpriteOf(orphan), "Btn_Auto_off");
}

// The flag is set before the first frame, which is when the HUD toggle takes over its state. The
// tap then has to turn it off, not on.
TEST_F(AutomationToggleTest, TheHudToggleStartsWithTheFlagsStateAndFlipsOnATap) {
    autoPotion = true;
    RunFrames(1);
    EXPECT_EQ(SpriteOf(hud->Btn_Auto_02->gameObject()), "Btn_Auto_on");
    engine::Input::PressPointer(hud->Btn_Auto_02->transform().worldRect().center());
    RunFrames(1);
    EXPECT_FALSE(autoPotion);
    EXPECT_EQ(SpriteOf(hud->Btn_Auto_02->gameObject()), "Btn_Auto_off");
}

// ----- New-dungeon mark -----

class NewDungeonTest : public MenuSceneTest {
  protected:
    // The requirements are deliberately unsorted, so the tests can tell a table row from its rank
    // by stage. dungeon_CheckList holds one entry for each row, at the same index.
    NewDungeonTest() {
        for (int32_t require : {50, 10, 200}) {
            Dungeon row;
            row.RequireStage = require;
            dungeons->table.push_back(row);
        }
        record().dungeon_CheckList = {0, 0, 0};
    }
    PlayerSaveData& record() { return player->saveData(); }
    bool Marked() const { return hud->Mark_Dungeon->activeSelf(); }
};

// A row is announced when its requirement is below the stage and its entry is still 0; the entry
// then becomes 1. Stage 11 passes the 10 in row 1, stage 50 does not pass the 50 in row 0 but 51
// does, and stage 500 passes the 200 in row 2.
TEST_F(NewDungeonTest, ADungeonIsAnnouncedOnceAtTheFirstStageBeyondItsRequirement) {
    struct Step {
        int32_t stage;
        bool marked;
        std::vector<int32_t> checks;
    };
    const Step steps[] = {
        {10, false, {0, 0, 0}},                          // a requirement of 10 is not below stage 10
        {11, true, {0, 1, 0}},  {50, false, {0, 1, 0}},  // already announced: the mark stays hidden
        {51, true, {1, 1, 0}},  {52, false, {1, 1, 0}}, {500, true, {1, 1, 1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.stage);
        // Hidden by hand before each step, so a visible mark can only come from the call that
        // follows.
        hud->Mark_Dungeon->SetActive(false);
        record().stage = s.stage;
        hud->ReAct_GetNewDungeon();
        EXPECT_EQ(Marked(), s.marked);
        EXPECT_EQ(record().dungeon_CheckList, s.checks);
    }
}

// The table has three rows but the list only one entry. The 2 in it is not overwritten, and the
// rows beyond the list are neither announced nor added, although stage 1000 is past their
// requirements.
TEST_F(NewDungeonTest, ClearedDungeonsStayClearedAndAShortListIsWalkedAsFarAsItGoes) {
    record().dungeon_CheckList = {2};
    record().stage = 1000;
    hud->ReAct_GetNewDungeon();
    EXPECT_FALSE(Marked());
    EXPECT_EQ(record().dungeon_CheckList, (std::vector<int32_t>{2}));
}

// ----- Opening windows -----

TEST_F(MenuSceneTest, OpeningAWindowPlaysTheMenuSoundAndFillsTheWindowsThatAskForIt) {
    // Each hook leaves its name here, so one comparison shows that the right hook ran, that it ran
    // once and that no other did.
    std::vector<std::string> calls;
    hud->links.refreshCodexSlots = [&calls] { calls.push_back("codex"); };
    hud->links.layoutDungeonCards = [&calls](int32_t first) {
        calls.push_back("dungeon " + std::to_string(first));
    };
    hud->links.checkMail = [&calls] { calls.push_back("mail"); };
    hud->links.initAchievements = [&calls] { calls.push_back("achievements"); };
    // This value must arrive as the argument of layoutDungeonCards, which is why the case expects
    // "dungeon 3".
    player->saveData().dungeon_stage = 3;
    struct Case {
        const char* window;
        bool shown;  // shown by the open operation itself
        const char* call;
    };
    // ReAct_Open activates only the Dungeon and Achievement windows in this list. For the other
    // three it plays the sound, sets the flag and calls the hook if there is one, but leaves the
    // window itself hidden.
    const Case cases[] = {{"Group_Index", false, "codex"},
                          {"Group_Dungeon", true, "dungeon 3"},
                          {"Group_MailBox", false, "mail"},
                          {"Group_Achievement", true, "achievements"},
                          {"Group_Shop", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        engine::GameObject* window = AddWindow(c.window);
        calls.clear();
        hud->isOpenUI = false;
        // The backend keeps the clips of earlier cases, so the sound is checked as a difference
        // and not as a total.
        const int soundsBefore = MenuSounds();
        hud->ReAct_Open(window);
        RunFrames(5);  // past the sound's repeat lock
        EXPECT_TRUE(hud->isOpenUI);
        EXPECT_EQ(MenuSounds(), soundsBefore + 1);
        EXPECT_EQ(window->activeSelf(), c.shown);
        EXPECT_EQ(calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        hud->ReAct_Close(window);
        EXPECT_FALSE(hud->isOpenUI);
    }
}

// Opening the codex is enough to count the new item as seen; the mark was shown beforehand to make
// its disappearance visible.
TEST_F(MenuSceneTest, OpeningTheCodexHidesItsMarkWithoutASlotBeingLookedAt) {
    hud->ReAct_GetNewItem();
    ASSERT_TRUE(hud->Mark_Index->activeSelf());
    hud->ReAct_Open(AddWindow("Group_Index"));
    EXPECT_FALSE(hud->Mark_Index->activeSelf());
}

// ----- First-purchase badge -----

TEST_F(MenuSceneTest, TheFirstPurchaseBadgeFollowsTheOfferUnlessCombatIsPaused) {
    struct Step {
        bool offer, pause, shown;
    };
    // The steps build on each other. While paused the badge keeps its last state: in step two it
    // stays visible though the offer is gone, and in step four it stays hidden though the offer is
    // back.
    const Step steps[] = {
        {true, false, true}, {false, true, true}, {false, false, false}, {true, true, false}};
    for (const Step& s : steps) {
        player->saveData().one_firstPurchase = s.offer;
        paused = s.pause;
        RunFrames(1);
        EXPECT_EQ(hud->popup_one_firstPurchase->activeSelf(), s.shown);
    }
}

}  // namespace
