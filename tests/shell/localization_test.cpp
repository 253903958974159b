/*
 * Checks how a language code is chosen, stored and turned into texts, and how a change of language
 * reaches the widgets on screen. The first fixture clears the preferences and feeds the table from
 * a string while counting the reads, so a reload shows up as a number. The second builds on it
 * with a bound label, two achievements and hooks that write down their calls. Its tests store a
 * language code, run frames and then compare the label, the hook journal and the achievement
 * sheets, so the order of storing and running frames matters.
 */
#include "shell/localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "shell/language_set.h"
#include "shell/localization_update_component_text.h"
#include "shell/sprite_loader.h"
#include "state/etc_table.h"
#include "state/player_data.h"
#include "tests/shell/shell_scene_test.h"

namespace {

// Sets LC_ALL for one test, the first place the device reads its language from.
class DeviceLocale {
  public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid once the variable changes.
    explicit DeviceLocale(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) saved_ = old;
        setenv("LC_ALL", locale, 1);
    }
    // Restores the exact earlier state: a variable that was not set is removed again instead of
    // being left behind as an empty one.
    ~DeviceLocale() {
        if (saved_) {
            setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

  private:
    // Empty when LC_ALL was not set at all, which is different from being set to an empty string.
    std::optional<std::string> saved_;
};

class LocalizationTest : public shelltest::ShellSceneTest {
  protected:
    // The source reads tableText at the time of the call, so a test can swap the text after
    // construction. It captures this, so it may run only while the fixture is alive.
    LocalizationTest() {
        engine::PlayerPrefs::DeleteAll();
        Localization::SetTableSource([this]() -> platform::Result<std::string> {
            ++loads;
            return tableText;
        });
    }
    // The preferences are static and outlive the fixture; without this a stored language code
    // would reach the next test in the same process.
    ~LocalizationTest() override { engine::PlayerPrefs::DeleteAll(); }

    std::string tableText = shelltest::ReadFile(shelltest::FixturePath("LocalizationText.xml"));
    // Counts the calls of the table source, not the lookups of texts.
    int loads = 0;
    PlayerData* player = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
};

// Asking for the language and initialising it leave the counter at 0; the first GetText reads the
// table and the second finds it in memory.
TEST_F(LocalizationTest, StartsInKoreanAndLoadsOnTheFirstLookup) {
    EXPECT_EQ(Localization::language(), "KR");
    EXPECT_EQ(Localization::InitLanguage(), "KR");
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(Localization::GetText("UI_NOTICE_001"), "알림");
    EXPECT_EQ(Localization::GetText("UI_DEFAULT_111"), "취소");
    EXPECT_EQ(loads, 1) << "the table is read once, not per lookup";
}

// The region matters for Chinese alone among these cases: zh_CN and zh_SG give CHS, zh_TW and
// zh_HK give CHT. Languages outside Korean, Japanese and Chinese, and the plain "C" locale, end at
// EN.
TEST_F(LocalizationTest, EmptyCodeChoosesFromTheDeviceLanguage) {
    struct Case {
        const char* locale;
        const char* code;
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", "KR"},  {"ja_JP.UTF-8", "JP"}, {"zh_CN.UTF-8", "CHS"}, {"zh_SG", "CHS"},
        {"zh_TW.UTF-8", "CHT"}, {"zh_HK", "CHT"},      {"fr_FR.UTF-8", "EN"},  {"de_DE", "EN"},
        {"en_US.UTF-8", "EN"},  {"C", "EN"},
    };
    for (const Case& c : cases) {
        // Lives for one round of the loop, so LC_ALL is put back before the next case saves and
        // replaces it.
        DeviceLocale device(c.locale);
        Localization::SetLanguage("");
        EXPECT_EQ(Localization::language(), c.code) << c.locale;
    }
}

// The three places are the running language, the "LOCALCODE" preference and LocalCode in the
// player's record. They must agree, also when the requested code is replaced by the fallback.
TEST_F(LocalizationTest, AKnownCodeIsUsedAndStoredInAllThreePlaces) {
    Localization::SetLanguage("EN");
    EXPECT_EQ(Localization::GetText("UI_NOTICE_001"), "Notice");
    EXPECT_EQ(engine::PlayerPrefs::GetString("LOCALCODE"), "EN");
    EXPECT_EQ(player->saveData().LocalCode, "EN");

    // JP is set in between so that the EN seen afterwards must come from the fallback and cannot
    // be left over from the first call.
    Localization::SetLanguage("JP");
    Localization::SetLanguage("XX");
    EXPECT_EQ(Localization::language(), "EN") << "a code without texts falls back to English";
    EXPECT_EQ(Localization::GetText("UI_NOTICE_001"), "Notice");
    EXPECT_EQ(engine::PlayerPrefs::GetString("LOCALCODE"), "EN");
    EXPECT_EQ(player->saveData().LocalCode, "EN") << "the unknown code is not written into the record";
}

TEST_F(LocalizationTest, TheTableIsReloadedOnlyWhenTheLanguageChanges) {
    Localization::SetLanguage("EN");
    // The lookup guarantees that the table is in memory before the count is taken as the baseline.
    Localization::GetText("UI_NOTICE_001");
    const int afterFirst = loads;
    // Both stored copies are wiped, so the EN found further down can only have been written by the
    // second SetLanguage call.
    engine::PlayerPrefs::DeleteAll();
    player->saveData().LocalCode.clear();

    Localization::SetLanguage("EN");
    Localization::GetText("UI_NOTICE_001");
    EXPECT_EQ(loads, afterFirst) << "the same language does not reload";
    EXPECT_EQ(engine::PlayerPrefs::GetString("LOCALCODE"), "EN") << "but is still stored";
    EXPECT_EQ(player->saveData().LocalCode, "EN");

    Localization::SetLanguage("JP");
    // The count is compared before the next lookup, which shows that SetLanguage itself reads the
    // table here instead of leaving it to GetText.
    EXPECT_EQ(loads, afterFirst + 1);
    EXPECT_EQ(Localization::GetText("UI_NOTICE_001"), "お知らせ");
}

// Each fault has its own wording: no entry for the key or no text in this language, an entry with
// an empty text, and a key listed twice. The missing-key text is the key followed by the code in
// brackets, so an empty key leaves just "[EN]" in front. The strings are compared exactly,
// spelling included.
TEST_F(LocalizationTest, FaultyKeysReadAsTheirWarnings) {
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"KR", "NO_SUCH_KEY", "NO_SUCH_KEY[KR] No Text defiend"},
        {"CHS", "NO_SUCH_KEY", "NO_SUCH_KEY[CHS] No Text defiend"},
        {"KR", "TEST_ONLY_EN", "TEST_ONLY_EN[KR] No Text defiend"},
        {"EN", "TEST_EMPTY", "No Text for TEST_EMPTY found"},
        {"JP", "TEST_TWICE", "TEST_TWICE has been found multiple times in the XML allowed only once!"},
        {"EN", "", "[EN] No Text defiend"},
    };
    for (const Case& c : cases) {
        Localization::SetLanguage(c.language);
        EXPECT_EQ(Localization::GetText(c.key), c.text) << c.language << " " << c.key;
    }
}

// A source that reports failure and one that delivers XML cut off inside an element must end
// alike: lookups still return a readable text, and the error is logged once although two keys are
// asked for.
TEST_F(LocalizationTest, AMissingOrBrokenTableGivesMissingKeyTextsAndOneErrorLine) {
    const char* broken[] = {"", "<LocalizationText><Entries><TextKey name=\"UI_NOTICE_001\"><KR>알림"};
    for (const char* text : broken) {
        tableText = text;
        // Setting the source again in each round makes the next lookup load anew; otherwise the
        // second case would find the result of the first and log nothing.
        Localization::SetTableSource([this]() -> platform::Result<std::string> {
            ++loads;
            return tableText.empty() ? platform::Result<std::string>(platform::Fail("no such resource"))
                                     : platform::Result<std::string>(tableText);
        });
        engine::LogCapture log;
        EXPECT_EQ(Localization::GetText("UI_NOTICE_001"), "UI_NOTICE_001[KR] No Text defiend") << text;
        EXPECT_EQ(Localization::GetText("UI_DEFAULT_111"), "UI_DEFAULT_111[KR] No Text defiend") << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << text;
    }
}

// Reset drops the counting source of the fixture, so the lookup goes to the built-in one. If that
// yields the missing-key text the test is skipped, as there is no resource to judge.
TEST_F(LocalizationTest, TheDefaultSourceIsTheGamesTextResource) {
    Localization::Reset();
    Localization::SetLanguage("EN");
    const std::string text = Localization::GetText("UI_NOTICE_001");
    if (text == Localization::MissingText("UI_NOTICE_001", "EN"))
        GTEST_SKIP() << "data/LocalizationText.xml has not landed";
    EXPECT_FALSE(text.empty());
}

class LocalizationUpdateTest : public LocalizationTest {
  protected:
    // The language is set before the component first runs, so the opening frame has no change to
    // notice. The members with initializers, achievements among them, are already built when this
    // body starts.
    LocalizationUpdateTest() {
        Localization::SetLanguage("KR");
        label = canvas->AddComponent<engine::Text>();
        updater = LocalizationUpdateComponentText::Create(canvas);
        updater->list.push_back({"UI_NOTICE_001", label});
        // The two panel hooks write to one list, so a test can check their order as well as their
        // number.
        updater->links.shopCards = [this] { world.push_back("shop"); };
        updater->links.versionLabels = [this] { world.push_back("version"); };
        updater->links.isCombatPause = [this] { return paused; };
        updater->links.isFirstLoginScreen = [this] { return loginScreen; };
        // Two sections starting at 100 with a distance of 50 give the sheets 100 and 150. The
        // second achievement is a copy that differs only in its picture name, which the sprite
        // loader does not know.
        Achievement souls;
        souls.etcValue = "UI_ETC_055";
        souls.spt_Index = "AchIcon_soul_gained";
        souls.sheet_Index_Max = 2;
        souls.sheet_Section_StartPoint = 100;
        souls.sheet_Section_dist = 50;
        achievements->list = {souls, souls};
        achievements->list[1].spt_Index = "not a picture";
    }

    // Reads the first achievement only; the result is empty as long as its sheets have not been
    // built.
    std::vector<std::string> SheetTexts() const {
        std::vector<std::string> texts;
        for (const AchSectionSheet& section : achievements->list[0].sheet)
            texts.push_back(section.Infomation);
        return texts;
    }

    engine::Text* label = nullptr;
    LocalizationUpdateComponentText* updater = nullptr;
    ETCTable* achievements = scene.CreateObject("ETCTable")->AddComponent<ETCTable>();
    SpriteLoader* sprites = SpriteLoader::Create(canvas);
    std::vector<std::string> world;
    bool paused = false;
    bool loginScreen = false;
};

// The first frame writes the bound label but does not call the panel hooks, which belong to a
// change of language.
TEST_F(LocalizationUpdateTest, TheSceneStartAppliesTheBoundTextsOnly) {
    RunFrames(1);
    EXPECT_EQ(label->text, "알림");
    EXPECT_TRUE(world.empty());
}

TEST_F(LocalizationUpdateTest, AChangedLanguageCodeIsNoticedWithinOneFrame) {
    RunFrames(1);
    engine::LogCapture log;
    Localization::SetLanguage("EN");  // stores "LOCALCODE"
    EXPECT_EQ(label->text, "알림") << "nothing re-applies before the frame";
    RunFrames(1);
    EXPECT_EQ(label->text, "Notice");
    EXPECT_EQ(world, (std::vector<std::string>{"shop", "version"})) << "the panels in their order";
    EXPECT_EQ(SheetTexts(), (std::vector<std::string>{"100 Souls", "150 Souls"})) << "achievement sheets too";
    EXPECT_EQ(achievements->list[0].spt, "AchIcon_soul_gained");
    EXPECT_EQ(achievements->list[1].spt, "") << "an unknown picture becomes the fallback";
    EXPECT_TRUE(log.Contains("not a picture", engine::LogLevel::Warning));
    // The change is used up by the frame that noticed it; three more frames must not call the
    // hooks again.
    RunFrames(3);
    EXPECT_EQ(world.size(), 2u) << "once per change";
}

// Only the panels and the achievement sheets are held back; the bound label still follows the
// language. The cases go from KR to EN to JP so that each round has a real change to notice.
TEST_F(LocalizationUpdateTest, ThePanelsWaitWhileCombatIsPausedOrTheLoginScreenShows) {
    RunFrames(1);
    struct Case {
        bool paused;
        bool loginScreen;
        const char* code;
    };
    for (const Case& c : {Case{true, false, "EN"}, Case{false, true, "JP"}}) {
        engine::LogCapture quiet;
        paused = c.paused;
        loginScreen = c.loginScreen;
        Localization::SetLanguage(c.code);
        RunFrames(1);
        EXPECT_EQ(label->text, Localization::GetText("UI_NOTICE_001")) << c.code;
        EXPECT_TRUE(world.empty()) << c.code;
        EXPECT_TRUE(SheetTexts().empty()) << c.code;
    }
}

// No frame runs after the call: the component's own SetLanguage updates the label and calls both
// hooks before it returns, unlike the static Localization::SetLanguage.
TEST_F(LocalizationUpdateTest, TheLanguageButtonsApplyAtOnce) {
    RunFrames(1);
    engine::LogCapture quiet;
    updater->SetLanguage("CHT");
    EXPECT_EQ(label->text, "通知");
    EXPECT_EQ(world.size(), 2u);
}

}  // namespace
