// The table viewer against a scripted server: the two requests, the size line, what each tab
// lists, the pages and the detail view of each row kind.

#include "state/db_editor_load_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "platform/fake_http_client.h"
#include "state/db_object_data.h"
#include "tests/state/state_test_tables.h"

namespace {

using Json = TableLoader::Json;

constexpr float kFrame = 0.025f;
constexpr const char* kSizePath = "PHP/PacketSizeChecker.php";
constexpr const char* kTablePath = "PHP/DB_PARSE/DB.php";

// Drives the viewer through its public calls and buttons, with the scripted client in place of the
// server. Answers arrive only as frames run, so a test sets its rules, calls LoadDB and then runs
// frames before it looks at the result.
class TableViewerTest : public testing::Test {
  protected:
    TableViewerTest() {
        scene.MakeCurrent();
        // Hands over the client's pending answers during the scene's frames; without it no request
        // would ever be answered.
        scene.AddFramePoller([this] { fake->Poll(); });
        // Gives the viewer's layout a definite area, which the test of the page's rows relies on
        // when it compares rectangles.
        canvas->transform().SetSize({720, 1280});
        // The viewer gets the outside world through these functions. It passes only a relative
        // path, and the host in front of it is added here, which is why the tests expect full
        // addresses in the requests.
        auto made = DBEditor_LoadDB::Create(
            canvas, {.post = [this](std::string_view path,
                                    const platform::Form& form) { return fake->Post("http://fake/" + std::string(path), form); },
                     .allowedKey = "VIEWERKEY",
                     .showSprite =
                         [this](engine::Image* image, std::string_view sprite) {
                             image->sprite = std::string(sprite);
                             // Stands in for loading a real picture: a fixed size for the image,
                             // and the name noted so tests can tell which sprite was asked for
                             // last.
                             image->transform().SetSize({100, 100});
                             shownSprites.emplace_back(sprite);
                         },
                     .productName = [](ShopProductId id) { return "product " + std::to_string(static_cast<int>(id)); }});
        EXPECT_TRUE(made.Ok()) << made.Error();
        viewer = made.Value();
        // Lets the viewer have its first frame before a test looks at it.
        RunFrames(1);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(kFrame);
    }
    void AnswerTables(const Json& dump) { fake->On({.url = kTablePath}).Reply(dump.dump()); }
    // The extra frame lets work put off by the click finish, such as a changed row list, before
    // the caller reads it.
    void Tap(engine::Button* button) {
        button->Click();
        RunFrames(1);
    }
    // The list also holds the rows of the other pages, which are inactive, so only active ones
    // count as shown.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const DBObjectData* row : viewer->DBObjectDataList) {
            if (row->gameObject()->activeSelf()) names.push_back(row->Object_Name->text);
        }
        return names;
    }
    const DBObjectData* RowNamed(const std::string& name) const {
        for (const DBObjectData* row : viewer->DBObjectDataList) {
            if (row->Object_Name->text == name) return row;
        }
        return nullptr;
    }

    // The order of the members matters: the canvas is made by the scene in its own initialiser, so
    // the scene must come first.
    engine::Scene scene;
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    std::shared_ptr<platform::FakeHttpClient> fake = std::make_shared<platform::FakeHttpClient>();
    std::vector<std::string> shownSprites;
    DBEditor_LoadDB* viewer = nullptr;
};

TEST_F(TableViewerTest, StartsCoveredWithAnEmptyDetailView) {
    EXPECT_TRUE(viewer->isDBdead);
    EXPECT_TRUE(viewer->isNotLoadDB->activeSelf());
    EXPECT_EQ(viewer->NoticeText->text, "DB 정보를 불러와야 합니다");
    EXPECT_FALSE(viewer->Group_DBobject->activeSelf());
    EXPECT_EQ(viewer->DBO_ObjectSpt->sprite, "");
    EXPECT_EQ(viewer->DBO_ObjectName->text, "");
    // Neither creation nor the first frame asks the server for anything; loading waits for LoadDB.
    EXPECT_TRUE(fake->Requests().empty());
}

TEST_F(TableViewerTest, BothRequestsCarryTheAccessWordAndTheEightTableNames) {
    fake->On({.url = kSizePath}).Reply("10");
    AnswerTables(FixtureDump());
    viewer->LoadDB();
    // More than one frame is needed because the table request is sent only after the size answer
    // has been handled, and then needs an answer of its own.
    RunFrames(3);
    ASSERT_EQ(fake->Requests().size(), 2u);
    EXPECT_EQ(fake->Requests()[0].url, std::string("http://fake/") + kSizePath);
    EXPECT_EQ(fake->Requests()[1].url, std::string("http://fake/") + kTablePath) << "asked once the size came";
    // Both requests send the same form, so one set of checks covers the two. The field names are
    // compared in order, and then the access word and a few of the numbered tables.
    for (const platform::FakeRequest& sent : fake->Requests()) {
        EXPECT_EQ(sent.FieldNames(), (std::vector<std::string>{"allowedkey", "PATH_0", "PATH_1", "PATH_2", "PATH_3",
                                                                "PATH_4", "PATH_5", "PATH_6", "PATH_7"}));
        EXPECT_EQ(*sent.Field("allowedkey"), "VIEWERKEY");
        EXPECT_EQ(*sent.Field("PATH_0"), "ACHIEVEMENT_LIST");
        EXPECT_EQ(*sent.Field("PATH_5"), "EQUIP_ITEM");
        EXPECT_EQ(*sent.Field("PATH_7"), "ATTEND");
    }
}

TEST_F(TableViewerTest, TheSizeLineShowsMegabytesWithAtMostTwoDecimals) {
    struct Case {
        const char* answer;
        const char* line;
    };
    // The answer is a count of bytes, divided by 1048576. 1000000 gives 0.9537, shown as 0.95, and
    // 1572864 gives 1.5 without a trailing zero.
    for (const Case& c : {Case{"1048576", "Packet Szie : 1 MB"}, Case{"1572864", "Packet Szie : 1.5 MB"},
                          Case{"1000000", "Packet Szie : 0.95 MB"}, Case{"0", "Packet Szie : 0 MB"}}) {
        SCOPED_TRACE(c.answer);
        // Used up by this pass, so the next size request is answered by the rule of the next case.
        fake->On({.url = kSizePath}).Reply(c.answer).Times(1);
        AnswerTables(FixtureDump());
        viewer->LoadDB();
        RunFrames(3);
        EXPECT_EQ(viewer->PacketSizeText->text, c.line);
        EXPECT_FALSE(viewer->isDBdead);
    }
}

// A size request that fails keeps the table request waiting; a later load that succeeds lets both go.
TEST_F(TableViewerTest, AFailedSizeRequestSaysTheServerIsDownAndHoldsTheTables) {
    // The whole answer must be a number: "12 kB" begins with one and is still refused, as are an
    // empty answer and an error page.
    for (const char* bad : {"", "12 kB", "<html>error</html>"}) {
        SCOPED_TRACE(bad);
        fake->On({.url = kSizePath}).Reply(bad).Times(1);
        viewer->LoadDB();
        RunFrames(3);
        EXPECT_EQ(viewer->NoticeText->text, "서버 사망 XD\n 재가동이 필요합니다");
        EXPECT_TRUE(viewer->isDBdead);
    }
    fake->On({.url = kSizePath}).Fail("connection refused").Times(1);
    viewer->LoadDB();
    RunFrames(3);
    EXPECT_TRUE(viewer->isDBdead);
    // Three unreadable answers and one failed connection make four requests, all of them for the
    // size.
    EXPECT_EQ(fake->Requests().size(), 4u) << "no table request yet";

    fake->On({.url = kSizePath}).Reply("2048");
    AnswerTables(FixtureDump());
    viewer->LoadDB();
    RunFrames(3);
    EXPECT_FALSE(viewer->isNotLoadDB->activeSelf());
    // A load that succeeds opens the first tab by itself, so there are rows without a tap.
    EXPECT_EQ(viewer->shownTab(), 0);
    EXPECT_FALSE(viewer->DBObjectDataList.empty());
}

TEST_F(TableViewerTest, AFailedTableRequestSaysTheServerIsDown) {
    fake->On({.url = kSizePath}).Reply("2048");
    // Here the size arrives and the second request fails. The notice and the cover must be the
    // same as for a failed size request.
    fake->On({.url = kTablePath}).Reply("", 500);
    viewer->LoadDB();
    RunFrames(3);
    EXPECT_EQ(viewer->NoticeText->text, "서버 사망 XD\n 재가동이 필요합니다");
    EXPECT_TRUE(viewer->isDBdead);
    EXPECT_TRUE(viewer->isNotLoadDB->activeSelf());
}

// A dump whose tables stop at a bad element lists what loaded and keeps the reason in view.
TEST_F(TableViewerTest, ATableThatDoesNotLoadKeepsItsReasonInView) {
    Json dump = FixtureDump();
    // Row 0 stays good and row 1 becomes a string where an object belongs, so loading stops there
    // with one row kept.
    dump["ENEMY_NORMAL"][1] = "broken";
    fake->On({.url = kSizePath}).Reply("2048");
    AnswerTables(dump);
    viewer->LoadDB();
    RunFrames(3);
    EXPECT_TRUE(viewer->isNotLoadDB->activeSelf());
    // The notice must name the table and the row, counted from 0, so the bad element can be found
    // in the dump.
    EXPECT_NE(viewer->NoticeText->text.find("ENEMY_NORMAL row 1"), std::string::npos) << viewer->NoticeText->text;
    // Choosing a tab takes the cover away, so the rows that did load can still be looked at.
    Tap(viewer->SelectLayoutList[5]);
    EXPECT_EQ(viewer->DBObjectDataList.size(), 1u) << "the row before the bad one";
    EXPECT_FALSE(viewer->isNotLoadDB->activeSelf());
}

// Starts each test with the tables already loaded. The base constructor has run by then, so the
// viewer and the client exist.
class LoadedTableViewerTest : public TableViewerTest {
  protected:
    LoadedTableViewerTest() {
        fake->On({.url = kSizePath}).Reply("2048");
        // One stage monster of the boss kind and one boss of the normal kind: neither tab lists them.
        Json dump = FixtureDump();
        // A tab for enemies goes by the row's enemyType and not just by its table. Changing one
        // row in each table leaves one of the two rows on tab 5 and one on tab 6.
        dump["ENEMY_NORMAL"][0]["enemyType"] = 1;
        dump["ENEMY_STAGEBOSS"][0]["enemyType"] = 0;
        // Set on the second boss because the first is now filtered out, so this one is the first
        // row of tab 6. The detail test expects 1.25 to show as 2.5.
        dump["ENEMY_STAGEBOSS"][1]["playSize"] = 1.25;
        AnswerTables(dump);
        viewer->LoadDB();
        RunFrames(3);
    }
};

TEST_F(LoadedTableViewerTest, EachTabListsItsRowsAndMarksItsButton) {
    struct Case {
        int tab;
        size_t rows;
    };
    // The fixture: 13 normal, 2 relic, 2 legend, 2 costume and 5 pet rows, 2 stage monsters and 2
    // stage bosses (one of each of the wrong kind), 3 achievements, 3 potions, 3 dungeons, 14 shop
    // cards and 2 attendance cycles.
    for (const Case& c : {Case{0, 13}, Case{1, 2}, Case{2, 2}, Case{3, 2}, Case{4, 5}, Case{5, 1}, Case{6, 1},
                          Case{7, 3}, Case{8, 3}, Case{9, 3}, Case{10, 14}, Case{11, 2}}) {
        SCOPED_TRACE(c.tab);
        Tap(viewer->SelectLayoutList[static_cast<size_t>(c.tab)]);
        EXPECT_EQ(viewer->shownTab(), c.tab);
        EXPECT_EQ(viewer->DBObjectDataList.size(), c.rows);
        // The list is 55 high for each row of the tab, including rows on other pages: 13 rows give
        // 715.
        EXPECT_EQ(viewer->rt_Group_DBobject->size().y, 55.0f * static_cast<float>(c.rows));
        // Checks all the buttons after each tap, so a button left tall from the tab before would
        // be noticed.
        for (size_t t = 0; t < viewer->SelectLayoutList.size(); ++t) {
            EXPECT_EQ(viewer->SelectLayoutList[t]->transform().size().y, static_cast<int>(t) == c.tab ? 60.0f : 40.0f);
        }
    }
    // One past the last tab, 11. It must leave an empty list and not keep the rows of the tab
    // before.
    viewer->ShowTab(12);
    EXPECT_TRUE(viewer->DBObjectDataList.empty());
}

TEST_F(LoadedTableViewerTest, PagesShowFiveRowsAtATime) {
    Tap(viewer->SelectLayoutList[0]);  // 13 rows of the normal kind: pages of 5, 5 and 3
    const std::vector<std::string> first = ShownNames();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(viewer->PageText->text, "1 / 3");
    viewer->TurnPage(-1);
    EXPECT_EQ(ShownNames(), first) << "no page before the first";
    // Two turns from the first page reach the third, whose rows start at index 10 and number 13 -
    // 10 = 3.
    viewer->TurnPage(1);
    viewer->TurnPage(1);
    EXPECT_EQ(ShownNames().size(), 3u);
    EXPECT_EQ(viewer->PageText->text, "3 / 3");
    viewer->TurnPage(1);
    EXPECT_EQ(viewer->firstShownRow(), 10u) << "no page after the last";
    // The page's rows sit in the list's view, top to bottom.
    const engine::Rect view = viewer->Group_DBobject->parent()->transform().worldRect();
    for (const DBObjectData* row : viewer->DBObjectDataList) {
        if (!row->gameObject()->activeSelf()) continue;
        const engine::Rect at = row->transform().worldRect();
        EXPECT_GE(at.y, view.y - 0.01f);
        EXPECT_LE(at.y + at.height, view.y + view.height + 0.01f);
    }
}

TEST_F(LoadedTableViewerTest, TappingARowShowsItsDetailByKind) {
    struct Case {
        int tab;
        size_t row;
        const char* name;
        const char* kind;
        const char* size;
        float y;  // the picture's place: 0 upper, -300 lower
    };
    // A nullptr means the field is not checked for that row, while the picture's place is checked
    // for all of them. The boss is the one case whose picture sits in the lower place.
    const Case cases[] = {
        {4, 0, nullptr, "pet", nullptr, 0},
        {6, 0, nullptr, "Boss", nullptr, -300},
        {8, 2, nullptr, nullptr, "3", 0},
        {10, 0, nullptr, "product 0", "3", 0},
        {7, 0, nullptr, nullptr, "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Tap(viewer->SelectLayoutList[static_cast<size_t>(c.tab)]);
        // Stops here if the tab has too few rows, since the next line reads the list by index.
        ASSERT_GT(viewer->DBObjectDataList.size(), c.row);
        const DBObjectData* row = viewer->DBObjectDataList[c.row];
        // Goes through the row's own button, so the link from the row to the detail view is tested
        // as well.
        Tap(row->gameObject()->GetComponent<engine::Button>());
        EXPECT_EQ(viewer->DBO_ObjectName->text, row->data->objectName);
        if (c.kind) {
            EXPECT_EQ(viewer->DBO_ObjectType->text, c.kind);
        }
        if (c.size) {
            EXPECT_EQ(viewer->DBO_ObjectPlaySize->text, c.size);
        }
        EXPECT_EQ(viewer->DBO_ObjectSpt->transform().anchoredPosition().x, 5.6f);
        EXPECT_EQ(viewer->DBO_ObjectSpt->transform().anchoredPosition().y, c.y);
        // Compares the newest entry only, because the list keeps growing over the cases.
        EXPECT_EQ(shownSprites.back(), row->data->spt_Index);
    }
    // A boss shows twice its play size; a dungeon its thumbnail, boss picture and background names.
    Tap(viewer->SelectLayoutList[6]);
    Tap(viewer->DBObjectDataList[0]->gameObject()->GetComponent<engine::Button>());
    EXPECT_EQ(viewer->DBO_ObjectPlaySize->text, "2.5");
    Tap(viewer->SelectLayoutList[9]);
    // A row holds its data by the base type, so the cast both proves that this is a dungeon and
    // gives access to its sprite names.
    const auto* dungeon = dynamic_cast<const Dungeon*>(viewer->DBObjectDataList[0]->data);
    ASSERT_NE(dungeon, nullptr);
    // Called directly with the dungeon type, without a tap on the row. In this form the name and
    // type fields carry sprite names, not the object's own name and kind.
    viewer->ShowData(dungeon);
    EXPECT_EQ(shownSprites.back(), dungeon->Sprite_Enemy_Thumnail_index);
    EXPECT_EQ(viewer->DBO_ObjectName->text, dungeon->Sprite_Enemy_index);
    EXPECT_EQ(viewer->DBO_ObjectType->text, dungeon->Sprite_Background_index);
    EXPECT_EQ(viewer->DBO_ObjectPlaySize->text, "1");
    // An attendance row has no detail form: the view clears.
    Tap(viewer->SelectLayoutList[11]);
    // The fields still hold the dungeon's texts at this point, so finding them empty proves that
    // the tap cleared them.
    Tap(viewer->DBObjectDataList[0]->gameObject()->GetComponent<engine::Button>());
    EXPECT_EQ(viewer->DBO_ObjectName->text, "");
    EXPECT_EQ(viewer->DBO_ObjectSpt->sprite, "");
}

}  // namespace
