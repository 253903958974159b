/*
 * Builds the table viewer's screen, fetches the table data and lists it. A load starts two
 * sequences that meet at isDBdead: the size request clears the flag, and only then does the table
 * request go out. Its reply fills the table holders, and ShowTab rebuilds the list from them. List
 * rows and the detail view work on plain pointers into the holders' tables, so the list must be
 * rebuilt after every load. The cover with the notice lies over the list's place until a tab is
 * shown.
 */
#include "state/db_editor_load_db.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/log.h"
#include "engine/scene.h"
#include "platform/json.h"
#include "state/db_object_data.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/game_const.h"
#include "state/item_table.h"
#include "state/table_loader.h"
#include "state/ui_builder.h"

// Sections: layout, building the screen, the two requests, tabs and rows, the detail view.

namespace {

// ---------------------------------------------------------------- layout

// Positions from the canvas centre (720 x 1280).
using Box = UiBuilder::Box;
constexpr Box kLoadButton{{-250, 600}, {180, 56}};
constexpr Box kPacketSize{{100, 600}, {460, 40}};
constexpr float kTabTopRow = 530;
constexpr float kTabRowStep = 70;
// Eight tabs 88 apart run from -308 to 308, which centres a full row on the canvas.
constexpr float kFirstTabX = -308;
constexpr float kTabStep = 88;
constexpr size_t kTabsPerRow = 8;
constexpr engine::Vector2 kTabSize{60, 40};
constexpr engine::Vector2 kShownTabSize{60, 60};
constexpr Box kName{{0, 400}, {680, 30}};
constexpr Box kKind{{0, 370}, {680, 30}};
constexpr Box kPlaySize{{0, 340}, {680, 30}};
// The picture's place in the detail pivot: upper for most kinds, lower for enemies.
constexpr engine::Vector2 kDetailPivot{0, 170};
constexpr engine::Vector2 kUpper{5.6f, 0};
constexpr engine::Vector2 kLower{5.6f, -300};
constexpr float kListTop = -345;
// The box is placed by its centre, so half the view's height is taken off the top edge: -345 - 55
// * 5 / 2 = -482.5.
constexpr Box kListView{{0, kListTop - DBEditor_LoadDB::kRowHeight * DBEditor_LoadDB::kRowsPerPage / 2},
                        {DBEditor_LoadDB::kListWidth, DBEditor_LoadDB::kRowHeight * DBEditor_LoadDB::kRowsPerPage}};
constexpr Box kPageBack{{305, -400}, {100, 60}};
constexpr Box kPageText{{305, -482}, {100, 40}};
constexpr Box kPageOn{{305, -565}, {100, 60}};
constexpr Box kRowLabel{{0, 0}, {480, 50}};
constexpr int kButtonFont = 24;
constexpr int kTabFont = 12;
constexpr int kLabelFont = 20;
constexpr int kNoticeFont = 24;
constexpr engine::Color kBackColour{0.1f, 0.1f, 0.14f, 1};
constexpr engine::Color kControlColour{0.3f, 0.35f, 0.5f, 1};
constexpr engine::Color kRowColour{0.2f, 0.22f, 0.3f, 1};
constexpr engine::Color kCoverColour{0, 0, 0, 0.8f};

constexpr const char* kTablePathPrefix = "PATH_";
constexpr float kBytesPerMegabyte = 1024.0f * 1024.0f;
constexpr float kBuffAndCardSize = 3;
constexpr float kEnemySizeFactor = 2;

// NameOf indexes these names by enum value, so their order must follow EquipTableType and not the
// order of the tabs.
constexpr std::array<std::string_view, 5> kEquipKinds = {"normal", "legend", "relic", "cloth", "pet"};
// Indexed by the value of EnemyType, so the order must follow that enum.
constexpr std::array<std::string_view, 3> kEnemyKinds = {"Normal", "Boss", "DungeonBoss"};
// The equipment kind each of the first five tabs lists.
constexpr std::array<EquipTableType, 5> kEquipTabs = {EquipTableType::normal, EquipTableType::relic,
                                                      EquipTableType::legend, EquipTableType::cloth,
                                                      EquipTableType::pet};
// Numbering goes on at 5 after the equipment tabs 0 to 4 and must keep the order of typeList;
// kAchievementTab is the tab labelled "etc".
enum Tab { kEnemyTab = 5, kBossTab, kAchievementTab, kBuffTab, kDungeonTab, kShopTab, kAttendTab };

// A button in the viewer's control colour with its word in white.
engine::Button* Button(engine::GameObject* parent, std::string name, Box box, std::string text, int fontSize) {
    const UiBuilder::LabelledButton made = UiBuilder::Button(parent, std::move(name), box, fontSize);
    made.button->gameObject()->GetComponent<engine::Image>()->color = kControlColour;
    made.label->color = engine::Color::white();
    made.label->text = std::move(text);
    return made.button;
}

// "0.##": at most two decimals, halves away from zero, no trailing zeros.
std::string UpToTwoDecimals(double value) {
    char text[64];
    // Rounding before printing settles the halves; the format then writes two decimals in every
    // case, so 2.5 becomes "2.50".
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
    std::string out = text;
    // The decimal point stops the trimming, so zeros of the whole part survive: "100.00" becomes
    // "100." and then "100".
    out.erase(out.find_last_not_of('0') + 1);
    if (!out.empty() && out.back() == '.') out.pop_back();
    // A tiny negative value such as -0.001 rounds to "-0.00" and is trimmed to "-0", which is
    // shown as plain 0.
    return out == "-0" ? "0" : out;
}

// A value outside the names, including a negative one that the cast turns into a huge index, gives
// an empty name.
template <class E, size_t N>
std::string_view NameOf(E value, const std::array<std::string_view, N>& names) {
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

// The detail view's form of one row.
struct Detail {
    std::string picture;
    std::string name;
    std::string kind;
    float size;
    engine::Vector2 place;
};

}  // namespace

// ---------------------------------------------------------------- building the screen

platform::Result<DBEditor_LoadDB*> DBEditor_LoadDB::Create(engine::GameObject* parent, Services services) {
    // Checked before anything is made, so a failed call leaves no half-built screen under the
    // parent. The later code calls the services without testing them again.
    if (!services.post || !services.showSprite || !services.productName || services.allowedKey.empty())
        return platform::Fail("table viewer: a service is missing");
    engine::Image* back =
        UiBuilder::Panel(parent, "DBEditor_LoadDB", {{0, 0}, UiBuilder::kCanvasSize}, kBackColour);
    engine::GameObject* root = back->gameObject();
    // The holders sit on the viewer's own root object; loading and listing reach them through
    // Required(), so they must exist before the first load or tab.
    root->AddComponent<ItemTable>();
    root->AddComponent<ETCTable>();
    root->AddComponent<DungeonTable>();
    auto* viewer = root->AddComponent<DBEditor_LoadDB>();
    viewer->services_ = std::move(services);

    viewer->Btn_LoadDB = Button(root, "Btn_LoadDB", kLoadButton, "LoadDB", kButtonFont);
    viewer->Btn_LoadDB->onClick.AddListener([viewer] { viewer->LoadDB(); });
    viewer->PacketSizeText = UiBuilder::WhiteLabel(root, "PacketSizeText", kPacketSize, kLabelFont,
                                                   engine::TextAlignment::MiddleLeft);
    for (size_t k = 0; k < typeList.size(); ++k) {
        // Column and row come from the remainder and the quotient: tab 9 is column 1 of row 1, at
        // x = -308 + 88 = -220 and y = 530 - 70 = 460.
        const engine::Vector2 at{kFirstTabX + kTabStep * static_cast<float>(k % kTabsPerRow),
                                 kTabTopRow - kTabRowStep * static_cast<float>(k / kTabsPerRow)};
        engine::Button* tab = Button(root, "SelectLayout_" + std::string(typeList[k]), {at, kTabSize},
                                     std::string(typeList[k]), kTabFont);
        // The tab number is captured by value because the loop variable is gone when the tap
        // comes.
        tab->onClick.AddListener([viewer, k] { viewer->ShowTab(static_cast<int>(k)); });
        viewer->SelectLayoutList.push_back(tab);
    }

    viewer->DBO_ObjectName = UiBuilder::WhiteLabel(root, "DBO_ObjectName", kName, kLabelFont);
    viewer->DBO_ObjectType = UiBuilder::WhiteLabel(root, "DBO_ObjectType", kKind, kLabelFont);
    viewer->DBO_ObjectPlaySize = UiBuilder::WhiteLabel(root, "DBO_ObjectPlaySize", kPlaySize, kLabelFont);
    engine::GameObject* pivot = UiBuilder::Place(root, "DBO_Pivot", {kDetailPivot, {0, 0}});
    viewer->DBO_ObjectSpt = UiBuilder::Picture(pivot, "DBO_ObjectSpt", {kUpper, {0, 0}});

    engine::GameObject* view = UiBuilder::Place(root, "DBObjectView", kListView);
    // The height starts at 0 and is set by ShowTab from the number of rows.
    viewer->Group_DBobject = UiBuilder::Place(view, "Group_DBobject", {{0, 0}, {kListWidth, 0}});
    viewer->rt_Group_DBobject = &viewer->Group_DBobject->transform();
    Button(root, "Btn_PageBack", kPageBack, "Up", kButtonFont)->onClick.AddListener([viewer] {
        viewer->TurnPage(-1);
    });
    viewer->PageText = UiBuilder::WhiteLabel(root, "PageText", kPageText, kLabelFont);
    Button(root, "Btn_PageOn", kPageOn, "Down", kButtonFont)->onClick.AddListener([viewer] {
        viewer->TurnPage(1);
    });
    viewer->isNotLoadDB = UiBuilder::Panel(root, "isNotLoadDB", kListView, kCoverColour)->gameObject();
    // The notice is a child of the cover, so showing or hiding the cover does the same to the
    // text.
    viewer->NoticeText =
        UiBuilder::WhiteLabel(viewer->isNotLoadDB, "NoticeText", {{0, 0}, kListView.size}, kNoticeFont);
    return viewer;
}

void DBEditor_LoadDB::Start() {
    Group_DBobject->SetActive(false);
    isNotLoadDB->SetActive(true);
    NoticeText->text = std::string(kNotLoadedText);
    ClearDetail();
}

// ---------------------------------------------------------------- the two requests

void DBEditor_LoadDB::LoadDB() {
    // Raised again on every load, so the table request waits for this load's size answer and not
    // for an earlier success.
    isDBdead = true;
    StartSequence(SizeRoutine());
    StartSequence(TableRoutine());
}

// Both requests send this same form: the access word, then each table name under its index, the
// first as PATH_0 and the second as PATH_1.
platform::Form DBEditor_LoadDB::RequestForm() const {
    platform::Form form{{"allowedkey", services_.allowedKey}};
    for (size_t i = 0; i < GameConst::TableNames.size(); ++i)
        form.push_back({kTablePathPrefix + std::to_string(i), std::string(GameConst::TableNames[i])});
    return form;
}

// The reply is written into the caller's local variable, which stays alive because the caller
// awaits this sequence to its end.
engine::Sequence DBEditor_LoadDB::Ask(std::string_view path, platform::HttpReply& reply) {
    // A counter rather than a flag, so overlapping requests keep isLoading true until the last one
    // is answered.
    ++awaiting_;
    reply = co_await engine::Reply(services_.post(path, RequestForm()));
    --awaiting_;
}

engine::Sequence DBEditor_LoadDB::SizeRoutine() {
    platform::HttpReply reply;
    co_await Ask(GameConst::PHP_PATH_DB_PCKETSIZE, reply);
    char* end = nullptr;
    const float bytes = reply.ok ? std::strtof(reply.body.c_str(), &end) : 0;
    // The whole body must be one finite number: "1048576" passes, while an empty body, "12 MB" and
    // "inf" fail. With a failed reply, end is still null, and testing reply.ok first keeps it from
    // being read.
    const bool number = reply.ok && end != reply.body.c_str() && *end == '\0' && std::isfinite(bytes);
    // On failure isDBdead stays true, which holds back the table request.
    if (!number) {
        engine::Log::Error("table viewer: size request: " + (reply.ok ? "\"" + reply.body + "\" is no size" : reply.error));
        NoticeText->text = std::string(kServerDeadText);
        co_return;
    }
    // For example, 1572864 bytes / 1048576 = 1.5, shown as "1.5 MB".
    PacketSizeText->text = "Packet Szie : " + UpToTwoDecimals(bytes / kBytesPerMegabyte) + " MB";
    // Lowered last, since this is what lets TableRoutine go on.
    isDBdead = false;
}

engine::Sequence DBEditor_LoadDB::TableRoutine() {
    co_await engine::Until([this] { return !isDBdead; });
    platform::HttpReply reply;
    co_await Ask(GameConst::PHP_PATH_DB, reply);
    if (!reply.ok) {
        engine::Log::Error("table viewer: table request: " + reply.error);
        NoticeText->text = std::string(kServerDeadText);
        // Puts the flag back to its state before the size answer, so a failed table request also
        // counts as a dead server.
        isDBdead = true;
        co_return;
    }
    // No wait may come between loading and ShowTab: the rows of the old list still point into the
    // holders' tables, and ShowTab replaces them before a tap can use one.
    const bool loaded = LoadTables(reply.body);
    ShowTab(0);
    // A failed load lists what it loaded and keeps its reason in view.
    if (!loaded) isNotLoadDB->SetActive(true);
}

bool DBEditor_LoadDB::LoadTables(std::string_view reply) {
    auto dump = platform::ParseJson(reply);
    // Folds a parse error into the same status as a load error, so both end in the one report
    // below.
    platform::Status status = dump ? platform::Status() : platform::Fail("table dump: " + dump.Error());
    if (status) {
        status = TableLoader::LoadTables(
            dump.Value(), {ItemTable::Required(), ETCTable::Required(), DungeonTable::Required(),
                           ETCTable::Required().AttendList});
    }
    // The notice may keep an older message here; ShowTab hides it together with the cover.
    if (status) return true;
    engine::Log::Error("table viewer: " + status.Error());
    NoticeText->text = status.Error();
    return false;
}

// ---------------------------------------------------------------- tabs and rows

std::vector<const BaseScriptable*> DBEditor_LoadDB::RowsOfTab(int k) const {
    // The result holds pointers into the holders' lists, in table order; they last only as long as
    // those lists are unchanged.
    std::vector<const BaseScriptable*> rows;
    const auto all = [&rows](const auto& list) {
        // The reference matters: a copied row would leave a pointer to a loop variable that is
        // gone after each step.
        for (const auto& row : list) rows.push_back(&row);
    };
    const ItemTable& items = ItemTable::Required();
    const DungeonTable& dungeons = DungeonTable::Required();
    // The sign is tested before the cast, as a negative k would turn into a huge index.
    if (k >= 0 && static_cast<size_t>(k) < kEquipTabs.size()) {
        // The equipment kinds share one list of shared pointers, so rows are picked by type and
        // passed on as raw pointers.
        for (const auto& row : items.equip_list) {
            if (row->Tabletype == kEquipTabs[static_cast<size_t>(k)]) rows.push_back(row.get());
        }
    } else if (k == kEnemyTab || k == kBossTab) {
        const EnemyType type = k == kEnemyTab ? EnemyType::Normal : EnemyType::Boss;
        for (const Enemy& row : k == kEnemyTab ? dungeons.list_Enemy : dungeons.list_Boss) {
            // The type is checked as well as the list, so a DungeonBoss row in either list is left
            // out.
            if (row.enemyType == type) rows.push_back(&row);
        }
    } else if (k == kAchievementTab) {
        all(ETCTable::Required().list);
    } else if (k == kBuffTab) {
        all(items.buffs);
    } else if (k == kDungeonTab) {
        all(dungeons.table);
    } else if (k == kShopTab) {
        all(items.shopcards);
    } else if (k == kAttendTab) {
        all(ETCTable::Required().AttendList);
    }
    return rows;
}

void DBEditor_LoadDB::ClearRows() {
    // Destroying the object takes the row component and its button along; the pointers are dropped
    // right after so that none outlives its object.
    for (DBObjectData* row : DBObjectDataList) scene()->Destroy(row->gameObject());
    DBObjectDataList.clear();
}

// Rebuilds the whole list on each call, even for the tab already shown. A k outside the tabs
// enlarges no tab and leaves an empty list. The detail view keeps what it showed.
void DBEditor_LoadDB::ShowTab(int k) {
    for (size_t t = 0; t < SelectLayoutList.size(); ++t)
        SelectLayoutList[t]->transform().SetSize(static_cast<int>(t) == k ? kShownTabSize : kTabSize);
    ClearRows();
    shownTab_ = k;
    const std::vector<const BaseScriptable*> rows = RowsOfTab(k);
    const float height = kRowHeight * static_cast<float>(rows.size());
    rt_Group_DBobject->SetSize({kListWidth, height});
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are placed by their centres from the top down: 3 rows make a height of 165 and
        // centres at 55, 0 and -55. Each is 4 less than its step, which leaves a gap between
        // neighbours.
        const Box box{{0, height / 2 - kRowHeight * (static_cast<float>(i) + 0.5f)}, {kListWidth, kRowHeight - 4}};
        engine::Image* face =
            UiBuilder::Panel(Group_DBobject, "DBObjectData_" + std::to_string(i), box, kRowColour);
        auto* row = face->gameObject()->AddComponent<DBObjectData>();
        row->data = rows[i];
        row->Object_Name = UiBuilder::WhiteLabel(face->gameObject(), "Object_Name", kRowLabel, kLabelFont,
                                                 engine::TextAlignment::MiddleLeft);
        row->Object_Name->text = rows[i]->name;
        // The captured row sits on the same object as the button, so both go away together in
        // ClearRows.
        face->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
            [this, row] { ShowData(row->data); });
        DBObjectDataList.push_back(row);
    }
    isNotLoadDB->SetActive(false);
    Group_DBobject->SetActive(true);
    // Starts over at the first page, because the old tab's first row may lie past the end of the
    // new list.
    ShowPage(0);
}

void DBEditor_LoadDB::TurnPage(int pages) {
    // Held in a signed number so that a step before the start shows as negative: from row 0, one
    // page back gives -5 and is refused. With 12 rows, a step on from row 10 gives 15 and is
    // refused too. An empty list refuses every step.
    const int64_t first = static_cast<int64_t>(firstRow_) + static_cast<int64_t>(pages) * kRowsPerPage;
    if (first < 0 || static_cast<size_t>(first) >= DBObjectDataList.size()) return;
    ShowPage(static_cast<size_t>(first));
}

// Expects a multiple of kRowsPerPage, as the page number is found by whole division.
void DBEditor_LoadDB::ShowPage(size_t first) {
    firstRow_ = first;
    // The list moves up behind the view by the rows above the page; the rows outside it are hidden.
    const float height = rt_Group_DBobject->size().y;
    // Lines up the page's first row with the view's top edge. With 12 rows the height is 660, so
    // the centre is at 137.5 - 330 = -192.5 for the first page and 275 higher, at 82.5, for the
    // second.
    const float top = kListView.size.y / 2 - height / 2 + kRowHeight * static_cast<float>(first);
    rt_Group_DBobject->SetAnchoredPosition({0, top});
    for (size_t i = 0; i < DBObjectDataList.size(); ++i)
        DBObjectDataList[i]->gameObject()->SetActive(i >= first && i < first + kRowsPerPage);
    // Rounds up, so 12 rows give (12 + 4) / 5 = 3 pages; an empty list still counts as one and
    // reads "1 / 1".
    const size_t pages = std::max<size_t>(1, (DBObjectDataList.size() + kRowsPerPage - 1) / kRowsPerPage);
    PageText->text = std::to_string(first / kRowsPerPage + 1) + " / " + std::to_string(pages);
}

// ---------------------------------------------------------------- the detail view

void DBEditor_LoadDB::ClearDetail() {
    DBO_ObjectSpt->sprite.clear();
    // With no size the image takes up no room; the next showSprite call gives it a native size
    // again.
    DBO_ObjectSpt->transform().SetSize({0, 0});
    DBO_ObjectName->text.clear();
    DBO_ObjectType->text.clear();
    DBO_ObjectPlaySize->text.clear();
}

// The row's real type picks the form, and a Cloth row is shown as the Equip it derives from. A
// null pointer matches no cast and so clears the view.
void DBEditor_LoadDB::ShowData(const BaseScriptable* data) {
    std::optional<Detail> detail;
    if (const auto* equip = dynamic_cast<const Equip*>(data)) {
        detail = Detail{equip->spt_Index, equip->objectName, std::string(NameOf(equip->Tabletype, kEquipKinds)),
                        equip->PlaySize, kUpper};
    } else if (const auto* enemy = dynamic_cast<const Enemy*>(data)) {
        // Enemies show twice their playSize, so a row with 1.5 reads 3.
        detail = Detail{enemy->spt_Index, enemy->objectName, std::string(NameOf(enemy->enemyType, kEnemyKinds)),
                        enemy->playSize * kEnemySizeFactor, kLower};
    } else if (const auto* buff = dynamic_cast<const Buff*>(data)) {
        detail = Detail{buff->spt_Index, buff->objectName, buff->objectName, kBuffAndCardSize, kUpper};
    } else if (const auto* card = dynamic_cast<const ShopCard*>(data)) {
        detail = Detail{card->spt_Index, card->objectName, services_.productName(card->productID), kBuffAndCardSize,
                        kUpper};
    } else if (const auto* dungeon = dynamic_cast<const Dungeon*>(data)) {
        // A dungeon fills the text lines with sprite names: the enemy's in place of the name, the
        // background's in place of the kind.
        detail = Detail{dungeon->Sprite_Enemy_Thumnail_index, dungeon->Sprite_Enemy_index,
                        dungeon->Sprite_Background_index, 1, kUpper};
    } else if (const auto* achievement = dynamic_cast<const Achievement*>(data)) {
        detail = Detail{achievement->spt_Index, achievement->objectName, achievement->infomation, 1, kUpper};
    }
    if (!detail) {
        ClearDetail();
        return;
    }
    services_.showSprite(DBO_ObjectSpt, detail->picture);
    DBO_ObjectSpt->transform().SetAnchoredPosition(detail->place);
    DBO_ObjectName->text = detail->name;
    DBO_ObjectType->text = detail->kind;
    // The size is shown as text only and does not scale the picture.
    DBO_ObjectPlaySize->text = UpToTwoDecimals(detail->size);
}
