/*
 * Checks how picture names and gift codes lead to sprites, and that the game's own registry is
 * complete. SetSpriteLoader builds the lookup list List_NameToSprite from List_sprite, and
 * FindSprite searches it by name. FindSpriteGiftAction picks a sprite from the parts of a gift
 * code. The loader starts out with the game's registry, so a test that wants its own sprites
 * changes List_sprite and must call SetSpriteLoader before looking anything up. A failed lookup
 * returns a reference to nullImage, which is why such checks compare addresses.
 */
#include "shell/sprite_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log.h"
#include "platform/json.h"
#include "state/item_table.h"
#include "state/table_loader.h"
#include "tests/shell/shell_scene_test.h"

namespace {

class SpriteLoaderTest : public shelltest::ShellSceneTest {
  protected:
    // Gives only the sprite's name, which is enough to tell icons apart. Tests that must recognise
    // the fallback itself call the loader directly.
    std::string GiftIcon(const std::string& giftAction) const {
        return loader->FindSpriteGiftAction(giftAction).name;
    }

    SpriteLoader* loader = SpriteLoader::Create(canvas);
};

TEST_F(SpriteLoaderTest, RegistryNamesHaveNoBlanksOrDots) {
    struct Case {
        const char* raw;
        const char* registered;
    };
    // Each blank or dot becomes its own underscore, so " ." gives two, while brackets stay. The
    // first three names differ raw, yet all register as Img_dia_01.
    const Case cases[] = {
        {"Img_dia_01", "Img_dia_01"},
        {"Img dia 01", "Img_dia_01"},
        {"Img.dia.01", "Img_dia_01"},
        {"a b.c", "a_b_c"},
        {" .", "__"},
        {"", ""},
        {"Img_Dia(High)", "Img_Dia(High)"},
    };
    loader->List_sprite.clear();
    for (const Case& c : cases) loader->List_sprite.push_back({c.raw, {10, 10}});
    loader->SetSpriteLoader();
    // Names that end up equal still get an entry each, in the order of List_sprite, which is what
    // lets the loop compare by index.
    ASSERT_EQ(loader->List_NameToSprite.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(loader->List_NameToSprite[i].NameID, cases[i].registered) << cases[i].raw;
        EXPECT_EQ(loader->List_NameToSprite[i].SpriteID.name, cases[i].raw) << "the sprite itself is kept";
    }
}

TEST_F(SpriteLoaderTest, NamesAreMatchedExactlyAndTheFirstOfTwoWins) {
    // The two sizes are what shows which of the equal names was found.
    loader->List_sprite = {{"Hero", {1, 1}}, {"Hero", {2, 2}}};
    loader->SetSpriteLoader();
    EXPECT_EQ(loader->FindSprite("Hero").size, (engine::Vector2{1, 1}));

    engine::LogCapture log;
    // A different case, a trailing blank, an unknown name and an empty one: none is matched
    // loosely, and each logs one warning, four in all.
    for (const char* missing : {"hero", "Hero ", "Villain", ""}) {
        EXPECT_EQ(&loader->FindSprite(missing), &loader->nullImage) << missing;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("Villain"));
}

TEST_F(SpriteLoaderTest, NativeSizeShrinksIntoTheBoxOrFitsTheLongerSide) {
    struct Case {
        engine::Vector2 native;
        bool fitLongest;
        float w, h, k;
        engine::Vector2 expected;
    };
    // Without fitLongest, a picture too big for the box gets its longer side set to the box side
    // times k: 400x200 in 100x100 with 0.9 is 90 wide and 90 * 200 / 400 = 45 high. One that fits,
    // such as 50x40, is left alone. With fitLongest the longer side always takes the box side,
    // even when that enlarges it: 50x40 becomes 200 wide and 200 * 40 / 50 = 160 high, and k plays
    // no part.
    const Case cases[] = {
        {{400, 200}, false, 100, 100, 0.9f, {90, 45}},   {{50, 40}, false, 100, 100, 0.9f, {50, 40}},
        {{50, 40}, true, 200, 200, 0, {200, 160}},       {{200, 400}, false, 100, 100, 0.9f, {45, 90}},
        {{100, 100}, false, 100, 200, 0.5f, {100, 100}},  // square: judged by height
        {{400, 200}, true, 100, 0, 0, {100, 50}},
    };
    auto* image = canvas->AddComponent<engine::Image>();
    for (const Case& c : cases) {
        loader->List_sprite = {{"pic", c.native}};
        loader->SetSpriteLoader();
        image->sprite = "pic";
        const engine::Vector2 size = loader->SetNativeSize(image, c.fitLongest, c.w, c.h, c.k);
        EXPECT_FLOAT_EQ(size.x, c.expected.x) << c.native.x << "x" << c.native.y;
        EXPECT_FLOAT_EQ(size.y, c.expected.y) << c.native.x << "x" << c.native.y;
        // The fitted size is only returned. The transform is left at the native size, so applying
        // the result is up to the caller.
        EXPECT_EQ(image->transform().size(), c.native) << "the image first takes the native size";
    }
    image->sprite = "not in the registry";
    engine::LogCapture quiet;
    // An unknown picture gives a zero size even with fitLongest set, not a 200 unit box.
    EXPECT_EQ(loader->SetNativeSize(image, true, 200, 200, 0), (engine::Vector2{0, 0}));
}

TEST_F(SpriteLoaderTest, CurrencyIconsGrowWithTheAmount) {
    struct Case {
        const char* gift;
        const char* icon;
    };
    // A threshold belongs to the higher icon: 124 is still the plain one and 125 the first pile,
    // 749 the first and 750 the second, 24999 the fifth and 25000 the sixth. The code is split at
    // underscores, with the kind second and the amount third. The MAIL row shows that another
    // first word is accepted and that a fourth part is ignored.
    const Case cases[] = {
        {"ACTION_DIA_124", "Img_Dia(High)"},   {"ACTION_DIA_125", "Img_dia_01"},
        {"ACTION_DIA_749", "Img_dia_01"},      {"ACTION_DIA_750", "Img_dia_02"},
        {"ACTION_DIA_4999", "Img_dia_03"},     {"ACTION_DIA_11249", "Img_dia_04"},
        {"ACTION_DIA_24999", "Img_dia_05"},    {"ACTION_DIA_25000", "Img_dia_06"},
        {"ACTION_DIA_0", "Img_Dia(High)"},     {"ACTION_SOUL_124", "Img_Soul(High)"},
        {"ACTION_SOUL_125", "Img_stone_01"},   {"ACTION_SOUL_1750", "Img_stone_03"},
        {"ACTION_SOUL_25000", "Img_stone_06"}, {"ACTION_POTION_3", "Img_All_Portion"},
        {"MAIL_DIA_750_extra", "Img_dia_02"},
    };
    for (const Case& c : cases) EXPECT_EQ(GiftIcon(c.gift), c.icon) << c.gift;
}

TEST_F(SpriteLoaderTest, PackageCodesPickTheirIcons) {
    struct Case {
        int code;
        const char* icon;
    };
    // Codes run in blocks, tested at their ends: 200 to 206 are packages 01 to 07, 207 to 212
    // diamonds 01 to 06, and 213 to 218 stones 01 to 06. So 212 is the sixth diamond icon, as 212
    // - 206 = 6. Codes 199 and 219 stand outside the blocks with packages 08 and 09, and their
    // outer neighbours 198 and 220 have no icon.
    const Case cases[] = {
        {199, "Img_package_08"},
        {200, "Img_package_01"},
        {206, "Img_package_07"},
        {207, "Img_dia_01"},
        {212, "Img_dia_06"},
        {213, "Img_stone_01"},
        {218, "Img_stone_06"},
        {219, "Img_package_09"},
        {198, ""},
        {220, ""},
        {998, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GiftIcon("ACTION_CS_" + std::to_string(c.code)), c.icon) << c.code;
    }
}

TEST_F(SpriteLoaderTest, EquipmentGiftsShowTheRowsPicture) {
    // The number in an equipment gift is the row's position in equip_list, counted from 0, so the
    // order of the push_back calls decides the expected pictures.
    auto* items = scene.CreateObject("ItemTable")->AddComponent<ItemTable>();
    for (const char* picture : {"Equip_item_apple", "Equip_item_brick"}) {
        auto row = std::make_shared<Equip>();
        row->spt = picture;
        items->equip_list.push_back(row);
    }
    items->equip_list.push_back(std::make_shared<Equip>());  // a row without a picture
    EXPECT_EQ(GiftIcon("ACTION_EQUIP_0"), "Equip_item_apple");
    EXPECT_EQ(GiftIcon("ACTION_EQUIP_1"), "Equip_item_brick");
    EXPECT_EQ(GiftIcon("ACTION_EQUIP_2"), "");
}

TEST_F(SpriteLoaderTest, UnreadableGiftActionsGiveTheFallbackWithALogLine) {
    // The table exists but is empty, so ACTION_EQUIP_0 fails because its index is out of range and
    // not for want of a table.
    scene.CreateObject("ItemTable")->AddComponent<ItemTable>();
    // These cover missing parts, an empty amount, a letter after or a blank before the digits, an
    // index past the end or below zero, and a number too large for 64 bits.
    const char* unreadable[] = {"",
                                "ACTION",
                                "ACTION_DIA",
                                "ACTION_DIA_",
                                "ACTION_DIA_12x",
                                "ACTION_DIA_ 5",
                                "ACTION_EQUIP_0",
                                "ACTION_EQUIP_-1",
                                "ACTION_CS_99999999999999999999"};
    for (const char* gift : unreadable) {
        // A new capture for each gift makes the count exact: one warning per bad code, neither
        // silence nor a repeat.
        engine::LogCapture log;
        EXPECT_EQ(&loader->FindSpriteGiftAction(gift), &loader->nullImage) << gift;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << gift;
    }
    EXPECT_EQ(&loader->FindSpriteGiftAction("ACTION_GOLD_5"), &loader->nullImage) << "an unknown kind";
}

TEST_F(SpriteLoaderTest, ABrokenRegistryIsRefusedAndKeepsTheOldOne) {
    // In order: no text, an array at the top, an object in place of the sprite array, an entry
    // without a size, and a name that is not a string.
    const char* broken[] = {"", "[]", "{\"sprites\": {}}", "{\"sprites\": [{\"name\": \"a\"}]}",
                            "{\"sprites\": [{\"name\": 5, \"width\": 1, \"height\": 1}]}"};
    for (const char* json : broken) {
        EXPECT_FALSE(loader->LoadSpriteList(json).Ok()) << json;
        // Looking up one of the game's own pictures shows that the old lookup list still works
        // after the refusal.
        EXPECT_EQ(loader->FindSprite("Img_dia_01").name, "Img_dia_01") << json;
    }
}

TEST_F(SpriteLoaderTest, TheGamesRegistryLoadsWithTheLoadingCoverHidden) {
    // Nothing is loaded in this test: Create alone has to fill the registry, hide the cover and
    // set the instance.
    EXPECT_GT(loader->List_NameToSprite.size(), 100u);
    ASSERT_NE(loader->SortLoadingPage, nullptr);
    EXPECT_FALSE(loader->SortLoadingPage->activeSelf());
    EXPECT_EQ(loader->EmptyShopCardSpt.name, "Img_shopcard_empty");
    EXPECT_EQ(SpriteLoader::Instance(), loader);
}

// Every picture the game's tables name is in the registry, so no row draws the fallback.
TEST_F(SpriteLoaderTest, TheRegistryHoldsEveryPictureOfTheTableDump) {
    auto dump = platform::ParseJson(shelltest::ReadFile(shelltest::GameDataPath("tables.json")));
    ASSERT_TRUE(dump.Ok()) << dump.Error();
    const char* fields[] = {"spt_Index", "Thumnail_index", "Sprite_Background_index", "Sprite_Enemy_index",
                            "Sprite_Enemy_Thumnail_index"};
    engine::LogCapture log;
    // Counts the names really compared. Without it, renamed fields in the dump would let the test
    // pass with nothing checked.
    int checked = 0;
    for (const auto& [table, rows] : dump.Value().items()) {
        for (const auto& row : rows) {
            for (const char* field : fields) {
                // contains has to come first, because reading a missing key from a const JSON
                // object is not allowed. Fields that hold something other than text are passed
                // over.
                if (!row.contains(field) || !row[field].is_string()) continue;
                const std::string name = row[field].get<std::string>();
                if (name.empty()) continue;
                // FindSprite never fails outright, so a missing picture shows up as a returned
                // name that differs from the one asked for.
                EXPECT_EQ(loader->FindSprite(name).name, name) << table << "." << field;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);

    // Boss icons are named after the boss's picture.
    for (const auto& [table, field] :
         {std::pair{"ENEMY_STAGEBOSS", "spt_Index"}, std::pair{"DUNGEON_LIST", "Sprite_Enemy_index"}}) {
        for (const auto& row : dump.Value()[table]) {
            // FindSprite matches exactly, so the built name goes through SafeName first. Unlike
            // the loop above, nothing is skipped here: every row of these two tables must name a
            // picture as text.
            const std::string icon = TableLoader::SafeName("BossIcon_" + row[field].get<std::string>());
            EXPECT_EQ(loader->FindSprite(icon).name, icon) << table;
        }
    }
    // Pictures the game names in its code.
    for (const char* name : {"Img_Gold(High)", "Img_All_Portion", "Btn_Auto_on", "Btn_Auto_off",
                             "costume_info_img_1", "costume_info_img_4", "GameIcon_KR", "GameIcon_CH"}) {
        EXPECT_EQ(loader->FindSprite(name).name, name);
    }
}

}  // namespace
