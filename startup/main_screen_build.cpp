// GameInitialize's main screen build at the entry: the codex, dungeon and shop cards made from the
// downloaded tables, the camera fitted to the screen's shape, and the heroine's costume.

#include <array>
#include <cstdio>
#include <utility>

#include "combat/player_skel_contorl.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "shell/draw_view_data.h"
#include "startup/game_initialize.h"
#include "startup/startup_layout.h"
#include "state/dungeon_table.h"
#include "state/item_table.h"
#include "state/player_data.h"

namespace {

// Both limits are width divided by height and belong to the wider class: a ratio of exactly 2.2 is
// wide, and exactly 1.5 counts as 16:9.
constexpr float kWideRatio = 2.2f;
constexpr float kSixteenNineRatio = 1.5f;

struct CameraFit {
    const char* log;  // "{0} Maybe ... = {1}:{2}"
    float orthographicSize;
    int width, height;  // 0: the resolution stays
};
constexpr CameraFit kWide{"Maybe Wide", 9.5f, 2400, 1080};
constexpr CameraFit kSixteenNine{"Maybe 16:9", 11, 1920, 1080};
constexpr CameraFit kFourThree{"Maybe 4:3", 14, 0, 0};

// Makes one card per row into `parent` until a card of a row's name exists already (a second entry
// in the same run finds the first build's cards); false when it stopped there.
template <class Rows, class Make, class Known>
bool MakeCards(const Rows& rows, Make make, Known known) {
    // The name is tested before each card is made, so a name repeated within one table stops the
    // build too: rows A, B, A give two cards and false.
    for (const auto& row : rows) {
        if (known(row)) return false;
        make(row);
    }
    return true;
}

template <class Row>
const std::string& NameOf(const std::shared_ptr<Row>& row) {
    return row->name;
}

bool HasChild(const engine::GameObject* parent, const std::string& name) {
    for (const engine::GameObject* child : parent->children()) {
        if (child->name() == name) return true;
    }
    return false;
}

}  // namespace

// Gives false as soon as one list meets a card it already has, and the lists after it are then
// left out.
bool GameInitialize::BuildCodexCards(ItemTable& items) {
    const std::array<std::pair<const std::vector<std::shared_ptr<Item>>*, engine::GameObject*>, 3> itemPasses = {
        {{&items.nomrals, items.IndexList_Normal},
         {&items.legends, items.IndexList_Legend},
         {&items.relics, items.IndexList_Relic}}};
    const auto pass = [&items](const auto& rows, engine::GameObject* parent) {
        if (parent == nullptr || !items.template_ItemReceiver) return true;  // a scene without the codex
        return MakeCards(
            rows,
            [&](const auto& row) {
                engine::GameObject* card = items.template_ItemReceiver(parent, row);
                // The name is the mark HasChild looks for at the next entry; without it the same
                // cards would be made again.
                card->SetName(NameOf(row));
            },
            [parent](const auto& row) { return HasChild(parent, NameOf(row)); });
    };
    for (const auto& [rows, parent] : itemPasses) {
        if (!pass(*rows, parent)) return false;
    }
    // The generic lambda serves these lists as well, since it needs no more of a row than a
    // pointer with a name.
    return pass(items.pets, items.IndexList_Pet) && pass(items.cloths, items.IndexList_Cloth);
}

bool GameInitialize::BuildDungeonCards(DungeonTable& dungeons) {
    if (dungeons.pivot_Dungeon == nullptr || !dungeons.template_DungeonCard) return true;  // no dungeon window
    const bool built = MakeCards(
        dungeons.table,
        [&dungeons](const Dungeon& row) {
            engine::GameObject* card = dungeons.template_DungeonCard(dungeons.pivot_Dungeon, row);
            card->SetName(row.name);
            // This list, not the strip's children, is what the check below searches, so each new
            // card must be added to it.
            dungeons.DungeonCard.push_back(card);
        },
        [&dungeons](const Dungeon& row) {
            for (const engine::GameObject* card : dungeons.DungeonCard) {
                if (card->name() == row.name) return true;
            }
            return false;
        });
    if (!built) return false;
    const StartupLayout::MainScreen& l = StartupLayout::Shipped().mainScreen;
    // Widens the strip to hold one card width per row: 8 rows at a width of 300 give 2400. It runs
    // only after a full build.
    dungeons.pivot_Dungeon->transform().SetSize(
        {static_cast<float>(dungeons.table.size()) * l.DungeonCardWidth, l.DungeonStripHeight});
    return true;
}

bool GameInitialize::BuildShopCards(ItemTable& items) {
    const auto stripOf = [&items](ShopCardType type) -> engine::GameObject* {
        switch (type) {
            case ShopCardType::Package: return items.pivot_PI_Package;
            case ShopCardType::Dia: return items.pivot_PI_Dia;
            case ShopCardType::Cloth: return items.pivot_PI_Cloth;
            case ShopCardType::Pet: return items.pivot_PI_Pet;
            case ShopCardType::Soul: return items.pivot_PI_Soul;
        }
        // Reached only by a value outside the listed types; the loop below then makes no card on a
        // strip for that row.
        return nullptr;
    };
    if (!items.template_ShopCardReceiver) return true;  // a scene without the shop
    const auto make = [&items](engine::GameObject* strip, const ShopCard& row) {
        engine::GameObject* card = items.template_ShopCardReceiver(strip, row);
        card->SetName(row.name);
        items.InstantPrefabs.push_back(card);
    };
    for (const ShopCard& row : items.shopcards) {
        // Tested before the display rules, against cards really made. A row that was hidden
        // earlier left no card and does not stop the build.
        for (const engine::GameObject* made : items.InstantPrefabs) {
            if (made->name() == row.name) return false;
        }
        // Level 0 sets no condition. A level of 50 hides the card from bundle 49 and shows it from
        // bundle 50 on.
        const bool bundleShows = row.ShowBundleLevel == 0 || BundleVersionCode >= row.ShowBundleLevel;
        const bool shown = row.isDisplay && row.orderLayer != ShopOrderLayer::hide && bundleShows;
        if (engine::GameObject* strip = stripOf(row.type); shown && strip != nullptr) make(strip, row);
        // The command package is sold from the package strip whether its row shows or not.
        if (row.productID == ShopProductId::c_014_commandpackage) make(items.pivot_PI_Package, row);
    }
    // Waits until the list is complete, and is not reached when an existing card ended the build
    // early.
    for (engine::GameObject* card : items.InstantPrefabs) items.initShopCard(card);
    return true;
}

void GameInitialize::BuildIndexAndShop() {
    ItemTable& items = ItemTable::Required();
    // The codex window shows while its cards are made.
    engine::GameObject* codex = DrawView_Data::Required().Group_Index;
    if (codex != nullptr) codex->SetActive(true);
    PlayerSaveData& record = PlayerData::Record();
    // Only ever grows the array: a record with 3 entries against 5 equipment rows gets two zeros
    // at the end, and a longer one is not cut.
    if (record.EquipArray.size() < items.equip_list.size())
        record.EquipArray.resize(items.equip_list.size(), 0);
    // The order counts, as each build runs only if the one before it gave true.
    if (!BuildCodexCards(items) || !BuildDungeonCards(DungeonTable::Required()) || !BuildShopCards(items))
        return;
    if (codex != nullptr) codex->SetActive(false);
}

void GameInitialize::AspectRatioInitialize() {
    engine::Screen::SetNeverSleep(true);
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // A height of 0 gives ratio 0 instead of a division by zero, which then selects the 4:3 fit.
    const float ratio = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0;
    // Tested from the widest down: 2400x1080 is 2.22 and wide, 1920x1080 is 1.78 and 16:9,
    // 1024x768 is 1.33 and 4:3.
    const CameraFit& fit = ratio >= kWideRatio ? kWide : ratio >= kSixteenNineRatio ? kSixteenNine : kFourThree;
    char line[96];
    std::snprintf(line, sizeof line, "%g %s = %d:%d", static_cast<double>(ratio), fit.log, width, height);
    engine::Log::Info(line);
    if (mainCam != nullptr) mainCam->orthographicSize = fit.orthographicSize;
    if (fit.width > 0) engine::Screen::SetResolution(fit.width, fit.height, true);
}

void GameInitialize::CostumeEquipSet() {
    PlayerSkelContorl& heroine = PlayerSkelContorl::Required();
    // The record's text field has no null: an empty one stands for a costume never chosen.
    const std::string& worn = PlayerData::Record().EquipCloth;
    // The basic skin is only a fallback for display; EquipCloth itself is not written here.
    heroine.ApplyNewAttachment(worn.empty() ? heroine.skin_1_basic : worn);
}
