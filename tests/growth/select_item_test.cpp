/*
 * Checks what the codex displays: the slots in its grid, the detail panel for the opened row, and
 * the text helpers behind the ability and how-to-get lines. Levels are written into
 * record().EquipArray at the row's index, where 0 means not owned, and must be there before
 * panel->Init or a slot's ShowMyData draws them. Many tests walk a table of cases, building a new
 * row for each. The two text helpers are called directly, without opening the panel.
 */
#include "growth/select_item.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/pet/pet_combat.h"
#include "engine/player_prefs.h"
#include "growth/how_to_get_text.h"
#include "growth/item_ability_text.h"
#include "tests/growth/codex_fixture.h"

namespace {

using growthtest::CodexTest;

// The new mark needs both ownership and a row that has not been looked at. ShowMyData records the
// look in PlayerPrefs under the row's objectName, which turns the mark off.
TEST_F(CodexTest, SlotsShowOwnershipAndTheNewItemMarkUntilLookedAt) {
    auto owned = AddSlot(0, EquipTableType::normal);
    auto unowned = AddSlot(1, EquipTableType::normal);
    owned->grade = EquipGrade::sr;
    record().EquipArray[0] = 2;
    ItemReceiver* ownedSlot = SlotOf(*owned);
    ItemReceiver* unownedSlot = SlotOf(*unowned);
    ownedSlot->Init();
    unownedSlot->Init();

    EXPECT_TRUE(ownedSlot->Spt_Item_Grade->enabled());
    // Grade sr takes entry 2 of the grade sprites, so the order of that list matters.
    EXPECT_EQ(ownedSlot->Spt_Item_Grade->sprite, ownedSlot->spt_Grade_list[2]);
    EXPECT_FALSE(ownedSlot->Spt_Item_Off->enabled());
    EXPECT_TRUE(ownedSlot->Spt_Item_NewMark->enabled());
    EXPECT_FALSE(unownedSlot->Spt_Item_Grade->enabled());
    EXPECT_TRUE(unownedSlot->Spt_Item_Off->enabled());
    EXPECT_FALSE(unownedSlot->Spt_Item_NewMark->enabled());

    ownedSlot->ShowMyData();
    unownedSlot->ShowMyData();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(owned->objectName), 1);
    EXPECT_FALSE(ownedSlot->Spt_Item_NewMark->enabled());
    // Looking at an unowned row stores nothing, so an early look does not use up the mark. The row
    // is still shown in the panel, as the next check tells.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(unowned->objectName));
    EXPECT_EQ(panel->showData, unowned);
}

// The background has three states: entry 2 for the row being shown, 1 for owned, 0 for not owned.
// Being shown wins over being owned, as the first slot is both.
TEST_F(CodexTest, TheSelectionBackgroundMarksTheShownRowAndOwnership) {
    auto shown = AddSlot(0, EquipTableType::normal);
    auto owned = AddSlot(1, EquipTableType::normal);
    auto unowned = AddSlot(2, EquipTableType::normal);
    record().EquipArray = {1, 1, 0};
    panel->pivot_Group_Index->SetActive(true);
    // Only this slot is asked to show itself, yet the other two are checked as well: opening a row
    // has to refresh the whole grid.
    SlotOf(*shown)->ShowMyData();

    EXPECT_EQ(SlotOf(*shown)->Spt_Item_SelectBG->sprite, SlotOf(*shown)->spt_Select_list[2]);
    EXPECT_EQ(SlotOf(*owned)->Spt_Item_SelectBG->sprite, SlotOf(*owned)->spt_Select_list[1]);
    EXPECT_EQ(SlotOf(*unowned)->Spt_Item_SelectBG->sprite, SlotOf(*unowned)->spt_Select_list[0]);
}

// The offer depends on the row's index and not on its type: pets 16 and 18 are for sale while pet
// 17 is not. Each row is opened twice, first unowned and then at level 1, when both the offer and
// the how-to-get button must go.
TEST_F(CodexTest, AnUnownedRowShowsHowToGetItAndOnlyTheFourSpecialRowsOfferAPurchase) {
    struct Case {
        int32_t index;
        EquipTableType type;
        bool purchasable;
        const char* price;
    };
    const Case cases[] = {
        {16, EquipTableType::pet, true, "500"},    {18, EquipTableType::pet, true, "2500"},
        {21, EquipTableType::cloth, true, "1000"}, {22, EquipTableType::cloth, true, "3000"},
        {17, EquipTableType::pet, false, ""},      {3, EquipTableType::normal, false, ""},
    };
    for (const Case& c : cases) {
        auto row = AddRow(c.index, c.type);
        row->MaxLevel = 50;
        panel->Init(row);
        // The stored level is 0, but the panel shows at least level 1; the 50 comes from the
        // MaxLevel set above.
        EXPECT_EQ(panel->Text_Item_Level->text, "Lv.1 / 50");
        EXPECT_TRUE(panel->Btn_HowTogetable->gameObject()->activeSelf());
        EXPECT_EQ(panel->Text_GetableInfomation->text, HowToGetText::For(*row));
        // A button is visible only if its group is active too, so either one being off is enough
        // to hide enhancement. The check therefore joins both flags instead of demanding a
        // particular one.
        EXPECT_FALSE(panel->Btn_One_Item_Enhace->gameObject()->activeSelf() &&
                     panel->Group_OneButton->activeSelf());
        EXPECT_FALSE(panel->Btn_Two_Item_Enhace->gameObject()->activeSelf() &&
                     panel->Group_TwoButton->activeSelf());
        EXPECT_EQ(panel->Btn_GetPurchase->gameObject()->activeSelf(), c.purchasable) << c.index;
        if (c.purchasable) {
            EXPECT_EQ(panel->Text_PurchasePrice->text, c.price);
        }

        record().EquipArray[static_cast<size_t>(c.index)] = 1;
        panel->Init(row);
        EXPECT_FALSE(panel->Btn_GetPurchase->gameObject()->activeSelf()) << c.index;
        EXPECT_FALSE(panel->Btn_HowTogetable->gameObject()->activeSelf());
    }
}

// Pets and costumes use the layout with two buttons, the other types the one with a single button.
// Prices rise by 5 per level from 10 at level 0, so level 1 costs 15 and level 3 costs 25; at the
// top level, 5 of 5, MAX replaces the price.
TEST_F(CodexTest, TheDetailPanelShowsTheLevelPriceAndLayoutOfTheRow) {
    struct Case {
        EquipTableType type;
        int32_t level;
        bool oneButton;
        const char* levelText;
        const char* price;
    };
    const Case cases[] = {
        {EquipTableType::normal, 3, true, "Lv.3 / 5", "25"},
        {EquipTableType::legend, 5, true, "Lv.5 / 5", "MAX"},
        {EquipTableType::relic, 0, true, "Lv.1 / 5", "10"},
        {EquipTableType::pet, 1, false, "Lv.1 / 5", "15"},
        {EquipTableType::cloth, 4, false, "Lv.4 / 5", "30"},
    };
    for (const Case& c : cases) {
        auto row = AddRow(0, c.type);
        record().EquipArray[0] = c.level;
        panel->Init(row);
        EXPECT_EQ(panel->Group_OneButton->activeSelf(), c.oneButton);
        EXPECT_EQ(panel->Group_TwoButton->activeSelf(), !c.oneButton);
        EXPECT_EQ(panel->Text_Item_Level->text, c.levelText);
        // Each layout has its own price text, so the one belonging to the visible group is read.
        const engine::Text* price =
            c.oneButton ? panel->Text_One_Item_Enhance_Value : panel->Text_Two_Item_Enhance_Value;
        EXPECT_EQ(price->text, c.price);
        // Holds for two-button rows as well: the icon of the one-button layout is set whichever
        // layout is showing.
        EXPECT_EQ(panel->Spt_Deco_Dia_One->sprite, "Img_Dia(High)");
    }
}

// An item keeps its picture's proportions: the width is 213.7 x 0.7 = 149.59, and the height
// 149.59 x 140 / 160 = 130.89125. Pets and costumes take the full box, whatever the shape of the
// picture.
TEST_F(CodexTest, ThePictureIsShrunkForItemsAndSetToTheBoxForCostumesAndPets) {
    struct Case {
        EquipTableType type;
        engine::Vector2 size;
    };
    // A 160 x 140 picture against the 213.7 x 176.68 box with factor 0.7 (149.59 wide).
    const Case cases[] = {{EquipTableType::normal, {149.59f, 130.89125f}},
                          {EquipTableType::pet, {213.7f, 176.68f}},
                          {EquipTableType::cloth, {213.7f, 176.68f}}};
    for (const Case& c : cases) {
        auto row = AddRow(0, c.type);
        row->spt_Index = "Img_dia_01";
        panel->Init(row);
        const engine::Vector2 size = panel->Spt_Item_Image->transform().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    }
}

// The value is the base plus the per-level step times the level, with both numbers cut to whole
// ones first: 2.9 and 1.5 at level 3 give 2 + 1 x 3 = 5, not 7. The green part is the step that
// the next level adds.
TEST_F(CodexTest, CodexAbilityLinesFollowTheLevelLimitAndShowTheNextIncrement) {
    const std::string attack = Localization::GetText("UI_DEFAULT_038");
    const std::string gold = Localization::GetText("UI_DEFAULT_059");
    const std::string critDamage = Localization::GetText("UI_DEFAULT_041");
    const std::string up = "<color=#2AFF00> +1</color>";
    struct Case {
        float base, perLevel;
        StatusType status;
        OperationType operation;
        bool limited;
        int32_t owned;
        std::string expected;
    };
    // A limited ability stops at its Level_Max of 5, so level 7 still reads +5, and the green step
    // stays. At level 10, the maximum passed to CodexLine, the step is left out. Level 0 reads
    // like level 1 with an empty green part. The sign follows the result, -8 + 3 giving -5%, while
    // Minus puts its own sign before 8 + 2 = 10.
    const Case cases[] = {
        {2.9f, 1.5f, StatusType::ATK, OperationType::Plus, false, 3, attack + " +5" + up},
        {0, 1, StatusType::ATK, OperationType::Plus, true, 5, attack + " +5" + up},
        {0, 1, StatusType::ATK, OperationType::Plus, true, 7, attack + " +5" + up},
        {0, 1, StatusType::ATK, OperationType::Plus, false, 10, attack + " +10"},
        {0, 1, StatusType::ATK, OperationType::Plus, false, 0, attack + " +1<color=#2AFF00> </color>"},
        {-8, 1, StatusType::GoldBonus, OperationType::Rate, false, 3, gold + " -5%" + up},
        {8, 1, StatusType::GoldBonus, OperationType::Rate, false, 3, gold + " +11%" + up},
        {8, 1, StatusType::Crid, OperationType::Minus, false, 2, critDamage + " -10%" + up},
    };
    for (const Case& c : cases) {
        Ability ability;
        ability.Default_Status_Value = c.base;
        ability.Level_Per_Status = c.perLevel;
        ability.status = c.status;
        ability.operation = c.operation;
        ability.isLevelLimit = c.limited;
        ability.Level_Max = 5;
        EXPECT_EQ(ItemAbilityText::CodexLine(ability, c.owned, 10), c.expected)
            << c.base << " at " << c.owned;
    }
}

// Two separate rules hide a line: a locked ability, and the third place on a costume. The hidden
// third line must also have its text emptied.
TEST_F(CodexTest, LockedAbilitiesAreHiddenAndACostumeHasNoThirdLine) {
    auto cloth = AddCloth(0, "skin");
    cloth->List_ability.resize(3, cloth->List_ability[0]);
    // Locked only after the copies are made, so the second and third abilities stay unlocked; the
    // third is then hidden because the row is a costume and not because of a lock.
    cloth->List_ability[0].isLock = true;
    record().EquipArray[0] = 1;
    panel->Init(cloth);
    EXPECT_FALSE(panel->_ItemInfo[0].Spt_arrowLine->activeSelf());
    EXPECT_TRUE(panel->_ItemInfo[1].Spt_arrowLine->activeSelf());
    EXPECT_FALSE(panel->_ItemInfo[2].Spt_arrowLine->activeSelf());
    EXPECT_TRUE(panel->_ItemInfo[2].Spt_Item_InfoLine->text.empty());
}

// The DPS line comes from the pet in the roster and not from the row, so an owned pet that is not
// on the field has an empty line.
TEST_F(CodexTest, APetShowsTheDamageOfItsPetOnTheFieldWhenThereIsOne) {
    auto onField = AddPet(0);
    auto offField = AddPet(1);
    record().EquipArray = {1, 1};
    panel->Init(onField);
    EXPECT_TRUE(panel->petATKRATEtext->text.empty());  // no pet on the field yet

    // Puts just the first pet on the field; after the next Init the roster holds one pet with its
    // DPS worked out.
    items->pets = {onField};
    panel->Init(onField);
    ASSERT_EQ(roster->pets.size(), 1u);
    EXPECT_FALSE(roster->pets[0]->DPS.empty());
    EXPECT_EQ(panel->petATKRATEtext->text, "DPS " + roster->pets[0]->DPS);
    // Moving from a pet with a DPS line to one without must clear the text, or the first pet's
    // number would stay under the second.
    panel->Init(offField);
    EXPECT_TRUE(panel->petATKRATEtext->text.empty());
}

// Every text starts with the same bracketed header, and the type decides how the rest is built.
// Legend and relic rows add a second bracketed line before the source.
TEST_F(CodexTest, HowToGetTextsFollowTheTableType) {
    const std::string header = "[" + Localization::GetText("EQUIP_001") + "]\n";
    struct Case {
        EquipTableType type;
        const char* tableId;
        const char* etcValue;
        std::string expected;
    };
    // etcValue holds a text key and, after a comma, an optional chance: "EQUIP_002,15" prints the
    // text of EQUIP_002 and then 15%. With "many", which is no number, the chance is dropped and
    // the source still prints. Within one type the TableID matters too: ITEM_1014 gets a 100 in
    // front and ITEM_1016 does not.
    const Case cases[] = {
        {EquipTableType::normal, "ITEM_1000", "", header + Localization::GetText("EQUIP_002")},
        {EquipTableType::normal, "ITEM_1003", "", header + "40" + Localization::GetText("EQUIP_003")},
        {EquipTableType::pet, "ITEM_1014", "EQUIP_002", header + "100" + Localization::GetText("EQUIP_002")},
        {EquipTableType::pet, "ITEM_1016", "EQUIP_002", header + Localization::GetText("EQUIP_002")},
        {EquipTableType::cloth, "ITEM_1021", "EQUIP_003", header + Localization::GetText("EQUIP_003")},
        {EquipTableType::legend, "ITEM_1015", "EQUIP_002,15",
         header + "[" + Localization::GetText("EQUIP_082") + "]\n" + Localization::GetText("EQUIP_002") +
             "-" + Localization::GetText("EQUIP_083") + " 15%" + Localization::GetText("EQUIP_084")},
        {EquipTableType::relic, "ITEM_1034", "EQUIP_002",
         header + "[" + Localization::GetText("EQUIP_082") + "]\n" + Localization::GetText("EQUIP_002")},
        {EquipTableType::relic, "ITEM_1035", "EQUIP_002,many",
         header + "[" + Localization::GetText("EQUIP_082") + "]\n" + Localization::GetText("EQUIP_002")},
    };
    for (const Case& c : cases) {
        Equip row;
        row.Tabletype = c.type;
        row.TableID = c.tableId;
        row.etcValue = c.etcValue;
        // Set on all rows, but only ITEM_1003 prints it, which shows that the stage does not leak
        // into the other texts.
        row.GetableStage = 40;
        EXPECT_EQ(HowToGetText::For(row), c.expected) << c.tableId;
    }
}

// Goes through every tab and compares all lists and buttons after each switch, so a list left on
// from the tab before would be caught.
TEST_F(CodexTest, ATabShowsOnlyItsOwnSlots) {
    AddSlot(0, EquipTableType::normal);
    AddSlot(1, EquipTableType::pet);
    for (int i = 0; i < SelectItem::kTabCount; ++i) {
        panel->SwitchTab(i);
        for (int j = 0; j < SelectItem::kTabCount; ++j) {
            const auto tab = static_cast<size_t>(j);
            EXPECT_EQ(panel->pivot_IndexList[tab]->activeSelf(), i == j);
            EXPECT_EQ(panel->Btn_Select_Group[tab]->sprite,
                      i == j ? panel->Sprite_Select : panel->Sprite_NonSelect);
        }
    }
    // A slot sits two levels below its tab's list, hence the double parent. Index 3 is the pet
    // tab, so the order of pivot_IndexList has to match the tab numbers.
    EXPECT_EQ(slots[1]->gameObject()->parent()->parent(), panel->pivot_IndexList[3]) << "in the pet tab's list";
}

// The mark is raised first through ReAct_GetNewItem, so that opening the codex has something to
// hide.
TEST_F(CodexTest, OpeningTheCodexHidesTheNewItemMark) {
    hud->ReAct_GetNewItem();
    panel->OpenCodex();
    EXPECT_FALSE(hud->Mark_Index->activeSelf());
    EXPECT_TRUE(panel->pivot_Group_Index->activeSelf());
}

}  // namespace
