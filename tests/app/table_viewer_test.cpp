// The developer table viewer as idlethrow --table-viewer builds it, against the local server in-process
// serving data/tables.json (or a copy with a broken element): taps on its load button, its tabs and its
// page buttons list every table with its row count, and the screen stays inside the canvas with every
// text fitting its box.

#include "app/table_viewer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_renderer.h"
#include "app/script.h"
#include "app/text_painter.h"
#include "engine/input.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/file_io.h"
#include "platform/json.h"
#include "state/db_editor_load_db.h"
#include "state/db_object_data.h"
#include "tests/support/data_folder.h"
#include "tests/support/test_folder.h"

namespace {

constexpr float kFrame = 0.025f;

// Row counts per tab, read from the dump itself: the equipment rows by table type (normal, relic,
// legend, cloth, pet), stage monsters of the normal kind, stage bosses of the boss kind, then every row
// of the achievement, potion, dungeon, shop card and attendance tables.
std::vector<size_t> ExpectedCounts() {
    std::ifstream in(std::string(IDLETHROW_SOURCE_DIR) + "/data/tables.json");
    std::stringstream text;
    text << in.rdbuf();
    const platform::Json dump = platform::Json::parse(text.str());
    const auto count = [&dump](const char* table, const char* field, int value) {
        size_t n = 0;
        for (const auto& row : dump[table]) n += row.value(field, 0) == value ? 1 : 0;
        return n;
    };
    std::vector<size_t> counts;
    for (int type : {0, 2, 1, 3, 4}) counts.push_back(count("EQUIP_ITEM", "Tabletype", type));
    counts.push_back(count("ENEMY_NORMAL", "enemyType", 0));
    counts.push_back(count("ENEMY_STAGEBOSS", "enemyType", 1));
    for (const char* table : {"ACHIEVEMENT_LIST", "BUFF_LIST", "DUNGEON_LIST", "SHOPCARD_LIST", "ATTEND"})
        counts.push_back(dump[table].size());
    return counts;
}

class TableViewerApp : public testing::Test {
  protected:
    ~TableViewerApp() override {
        app.reset();
        engine::Resources::SetFolder(std::filesystem::path(IDLETHROW_SOURCE_DIR) / "data");
    }

    // The viewer as --table-viewer builds it, its local server serving the dump of the resources.
    void Open() {
        CommandLine line;
        line.tableViewer = true;
        line.mode = CommandLine::Mode::Screenshot;
        line.dataDir = folder.path().string();
        auto made = TableViewer::Create(line);
        ASSERT_TRUE(made.Ok()) << made.Error();
        app = std::move(made.Value());
    }

    DBEditor_LoadDB& viewer() { return app->viewer(); }
    // A tap at the centre of the control, in the next frame; the replies it asks for are awaited.
    void Tap(const engine::Component* control) {
        engine::Input::PressPointer(control->transform().worldRect().center());
        app->scene().Frame(kFrame);
        app->WaitForReplies();
        app->scene().Frame(kFrame);
    }
    engine::Button* ButtonNamed(const std::string& name) {
        for (engine::Button* tab : viewer().SelectLayoutList) {
            if (tab->gameObject()->name() == name) return tab;
        }
        return nullptr;
    }

    testsupport::TestFolder folder{"player"};
    std::unique_ptr<TableViewer> app;
};

TEST_F(TableViewerApp, TapsOnItsTabsListEveryTableWithItsRowCount) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(viewer().Btn_LoadDB);
    ASSERT_FALSE(viewer().isDBdead) << viewer().NoticeText->text;
    EXPECT_EQ(viewer().PacketSizeText->text.rfind("Packet Szie : ", 0), 0u);
    EXPECT_EQ(viewer().shownTab(), 0);

    const std::vector<size_t> expected = ExpectedCounts();
    ASSERT_EQ(expected.size(), viewer().SelectLayoutList.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(DBEditor_LoadDB::typeList[k]);
        Tap(viewer().SelectLayoutList[k]);
        EXPECT_EQ(viewer().shownTab(), static_cast<int>(k));
        EXPECT_EQ(viewer().DBObjectDataList.size(), expected[k]);
        EXPECT_GT(expected[k], 0u) << "data/tables.json has rows of every tab";
    }
}

TEST_F(TableViewerApp, ThePageButtonsReachEveryRowOfTheLongestTable) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(viewer().Btn_LoadDB);
    Tap(ButtonNamed("SelectLayout_boss"));
    const size_t rows = viewer().DBObjectDataList.size();
    ASSERT_GT(rows, DBEditor_LoadDB::kRowsPerPage);
    const engine::Component* down = nullptr;
    for (const engine::GameObject* child : viewer().gameObject()->children()) {
        if (child->name() == "Btn_PageOn") down = child->GetComponent<engine::Button>();
    }
    ASSERT_NE(down, nullptr);
    std::set<std::string> seen;
    for (size_t page = 0; page * DBEditor_LoadDB::kRowsPerPage < rows; ++page) {
        for (const DBObjectData* row : viewer().DBObjectDataList) {
            if (row->gameObject()->activeInHierarchy()) seen.insert(row->Object_Name->text);
        }
        Tap(down);
    }
    EXPECT_EQ(seen.size(), rows);
}

// The screenshot mode's script taps the load button and the boss tab; its UI dump shows the first
// page of bosses, each row reachable by a tap and its name fitting.
TEST_F(TableViewerApp, TheScreenshotModePlaysAScriptOfTaps) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto at = [](const engine::Component* control) {
        const engine::Vector2 centre = control->transform().worldRect().center();
        return std::to_string(centre.x) + " " + std::to_string(centre.y);
    };
    const std::filesystem::path dump = folder / "viewer.json";
    auto script = ParseScript("0 tap " + at(viewer().Btn_LoadDB) + "\n0.5 tap " +
                              at(ButtonNamed("SelectLayout_boss")) + "\n1 ui " + dump.string() + "\n");
    ASSERT_TRUE(script) << script.Error();
    ASSERT_TRUE(app->Run(0, std::move(script.Value())));
    ASSERT_EQ(viewer().shownTab(), 6);

    std::vector<std::string> expected;
    for (size_t i = 0; i < std::min(DBEditor_LoadDB::kRowsPerPage, viewer().DBObjectDataList.size()); ++i)
        expected.push_back(viewer().DBObjectDataList[i]->Object_Name->text);
    ASSERT_FALSE(expected.empty());
    auto json = platform::ParseJson(platform::ReadWholeFile(dump).ValueOr(""));
    ASSERT_TRUE(json) << json.Error();
    std::vector<std::string> rows;
    for (const platform::Json& e : json.Value()["elements"]) {
        if (e["path"].get<std::string>().find("/DBObjectData_") == std::string::npos || e["kind"] != "button")
            continue;
        rows.push_back(e["text"]);
        EXPECT_TRUE(e["topmost"]) << e["path"];
        EXPECT_TRUE(e["fits"]) << e["path"];
    }
    EXPECT_EQ(rows, expected);
}

// A dump whose equipment table breaks at one element: the rows before it are listed, the tables after
// it stay empty, and the notice names the element.
TEST_F(TableViewerApp, ADumpWithABadElementListsTheRowsBeforeIt) {
    constexpr size_t kBad = 7;
    size_t normalsBefore = 0;
    testsupport::TestFolder data("data");
    engine::Resources::SetFolder(testsupport::DataFolderWith(data.path(), [&](platform::Json& dump) {
        platform::Json& equipment = dump["EQUIP_ITEM"];
        ASSERT_GT(equipment.size(), kBad);
        for (size_t i = 0; i < kBad; ++i) normalsBefore += equipment[i].value("Tabletype", -1) == 0 ? 1 : 0;
        equipment[kBad] = "broken";
    }));
    ASSERT_GT(normalsBefore, 0u);
    ASSERT_NO_FATAL_FAILURE(Open());

    Tap(viewer().Btn_LoadDB);
    EXPECT_NE(viewer().NoticeText->text.find("EQUIP_ITEM row " + std::to_string(kBad)), std::string::npos)
        << viewer().NoticeText->text;
    EXPECT_TRUE(viewer().isNotLoadDB->activeSelf()) << "the reason stays in view";
    Tap(ButtonNamed("SelectLayout_normal"));
    EXPECT_EQ(viewer().DBObjectDataList.size(), normalsBefore);
    Tap(ButtonNamed("SelectLayout_boss"));
    EXPECT_TRUE(viewer().DBObjectDataList.empty()) << "the tables after the equipment are not reached";
}

// Every shown picture and label lies inside the canvas, and every label's text fits its box at its size.
TEST_F(TableViewerApp, TheScreenFitsTheCanvasWithABossInTheDetailView) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(viewer().Btn_LoadDB);
    Tap(ButtonNamed("SelectLayout_boss"));
    Tap(viewer().DBObjectDataList.front());
    ASSERT_FALSE(viewer().DBO_ObjectName->text.empty());

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SceneRenderer::kCanvasWidth,
                                                          SceneRenderer::kCanvasHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        TextPainter painter(renderer, TextPainter::FindFont());
        ASSERT_TRUE(painter.ok());
        std::vector<const engine::GameObject*> open = {viewer().gameObject()};
        size_t checked = 0;
        while (!open.empty()) {
            const engine::GameObject* object = open.back();
            open.pop_back();
            if (!object->activeInHierarchy()) continue;
            for (const engine::GameObject* child : object->children()) open.push_back(child);
            const auto* label = object->GetComponent<engine::Text>();
            const engine::Rect box = object->transform().worldRect();
            // Containers draw nothing; only pictures and labels must stay inside.
            if ((label == nullptr && object->GetComponent<engine::Image>() == nullptr) || box.width <= 0 ||
                box.height <= 0)
                continue;
            SCOPED_TRACE(object->name());
            EXPECT_GE(box.x, 0);
            EXPECT_GE(box.y, 0);
            EXPECT_LE(box.x + box.width, SceneRenderer::kCanvasWidth);
            EXPECT_LE(box.y + box.height, SceneRenderer::kCanvasHeight);
            if (label == nullptr || label->text.empty()) continue;
            std::stringstream lines(label->text);
            std::string part;
            int height = 0;
            while (std::getline(lines, part)) {
                const SDL_Point size = painter.Measure(part, label->fontSize);
                EXPECT_LE(size.x, box.width) << part;
                height += size.y;
            }
            EXPECT_LE(height, box.height) << label->text;
            ++checked;
        }
        EXPECT_GT(checked, 20u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
