/*
 * Presses the codex panel's enhance, buy and equip buttons and checks the player's record, the
 * notice box and the slots' marks afterwards. A typical test adds a row, writes levels and
 * balances into record(), opens the row with panel->Init, presses, and answers the box with
 * ConfirmNotice. Money moves at that answer and not at the press, so the tests compare balances
 * after it. The last test needs no panel and calls ActivePetList on plain vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "growth/active_pet_list.h"
#include "growth/direct_purchase.h"
#include "growth/game_util_pet.h"
#include "growth/text_format.h"
#include "platform/manual_calendar_clock.h"
#include "tests/growth/codex_fixture.h"

namespace {

class CodexActionTest : public growthtest::CodexTest {
  protected:
    // The link reads clock on each call instead of keeping one value, so a test that moves the
    // clock also moves the time the panel sees.
    CodexActionTest() {
        panel->links.serverNow = [this] { return clock.Now(); };
    }

    bool NoticeShowing() const { return notice->Group_Notice->activeSelf(); }
    const std::string& NoticeText() const { return notice->Btn_Notice_Text->text; }
    // Builds the refusal for a balance that is too low. Enhancing and buying share this text and
    // differ only in the currency name: UI_DEFAULT_084 goes with Dia and UI_DEFAULT_085 with
    // souls.
    std::string ShortText(const char* currencyKey) const {
        return TextFormat::Fill(Text("UI_ETC_042"), {Text(currencyKey)});
    }

    // Appears in the purchase log as [05/04/2026 09:30:00], month first; changing this start time
    // means changing the expected log line too.
    platform::ManualCalendarClock clock{platform::DateTime::FromCivil(2026, 5, 4, 9, 30, 0).Value()};
};

// Level 3 costs 25, so 60 Dia become 35 and the row reaches level 4. One payment also adds one to
// AchRecord[3] and asks for one save.
TEST_F(CodexActionTest, EnhancementPaysTheLevelPriceInItsCurrency) {
    auto row = AddSlot(0, EquipTableType::normal, PriceType::Dia);
    record().EquipArray[0] = 3;
    record().dia = 60;
    panel->Init(row);
    // Taken after Init, so that only save requests from the enhancement itself are counted.
    const int32_t saves = player->SaveRequestCount();
    panel->EquipEnhance();
    ASSERT_TRUE(NoticeShowing());
    EXPECT_NE(NoticeText().find("<color=cyan>25</color> " + Text("UI_DEFAULT_084")), std::string::npos);

    ConfirmNotice();
    EXPECT_EQ(record().dia, 35);
    EXPECT_EQ(record().EquipArray[0], 4);
    EXPECT_EQ(record().AchRecord[3], 1);
    EXPECT_EQ(player->SaveRequestCount(), saves + 1);
    EXPECT_EQ(panel->Text_Item_Level->text, "Lv.4 / 5");

    // The 35 Dia left would cover the 30 that level 4 costs, so a second payment would not be
    // stopped by the balance; the answered box must have nothing left to run.
    ConfirmNotice();  // the same box confirmed twice pays once
    EXPECT_EQ(record().EquipArray[0], 4);
    EXPECT_EQ(record().dia, 35);
    EXPECT_EQ(record().AchRecord[3], 1);
}

// A refusal is either silent or a notice, depending on its reason. Both kinds must leave the level
// and the two balances as they were, even after the box is confirmed.
TEST_F(CodexActionTest, EnhancementRefusals) {
    struct Case {
        const char* what;
        PriceType currency;
        int32_t level;
        int32_t dia;
        int32_t soul;
        bool notice;
        std::string text;
    };
    const std::string name = Text("UI_DEFAULT_038");
    // Level 2 costs 20, so 19 is one short. The other currency stands at 1000 in both short cases,
    // which shows that the row's own currency is the one compared.
    const Case cases[] = {
        {"gold row", PriceType::Gold, 2, 1000, 1000, false, ""},
        {"not owned", PriceType::Dia, 0, 1000, 1000, false, ""},
        {"at the top level", PriceType::Soul, 5, 1000, 1000, true,
         "<color=cyan>" + name + "</color> " + Text("UI_ETC_039")},
        {"short of Dia", PriceType::Dia, 2, 19, 1000, true, ShortText("UI_DEFAULT_084")},
        {"short of souls", PriceType::Soul, 2, 1000, 19, true, ShortText("UI_DEFAULT_085")},
    };
    for (const Case& c : cases) {
        auto row = AddRow(0, EquipTableType::normal, c.currency);
        record().EquipArray[0] = c.level;
        record().dia = c.dia;
        record().soul = c.soul;
        panel->Init(row);
        // Answers whatever box the previous case may have left, so that NoticeShowing below
        // reports on this press alone.
        notice->Notice_Yes();
        panel->EquipEnhance();
        EXPECT_EQ(NoticeShowing(), c.notice) << c.what;
        if (c.notice) {
            EXPECT_EQ(NoticeText(), c.text) << c.what;
        }
        // Confirming a refusal must pay nothing; the three checks below would catch a payment
        // attached to the wrong box.
        ConfirmNotice();
        EXPECT_EQ(record().EquipArray[0], c.level) << c.what;
        EXPECT_EQ(record().dia, c.dia) << c.what;
        EXPECT_EQ(record().soul, c.soul) << c.what;
    }
}

TEST_F(CodexActionTest, EnhancementWithNoRowShownReportsAnError) {
    panel->EquipEnhance();
    EXPECT_EQ(NoticeText(), "Unknown error");
}

// The balance is compared again when the box is confirmed. Level 1 costs 15 souls: 15 is enough to
// open the box, but 14 at the answer leaves both level and souls untouched.
TEST_F(CodexActionTest, AConfirmKeptOpenWhileTheBalanceDropsPaysNothing) {
    auto row = AddSlot(0, EquipTableType::normal, PriceType::Soul);
    record().EquipArray[0] = 1;
    record().soul = 15;
    panel->Init(row);
    panel->EquipEnhance();
    record().soul = 14;
    ConfirmNotice();
    EXPECT_EQ(record().EquipArray[0], 1);
    EXPECT_EQ(record().soul, 14);
}

// Follows one purchase from refusal to grant: 2499 souls are one short of the price, 2500 pay it
// exactly and leave 0. The grant then sets level 1, adds the pet to the active list, queues one
// popup, closes the codex and logs the product.
TEST_F(CodexActionTest, BuyingThePetRowOwnsItPutsItIntoPlayAndClosesTheCodex) {
    auto pet = AddSlot<Pet>(DirectPurchase::INDEX_NUGURI, EquipTableType::pet);
    record().soul = 2499;
    panel->pivot_Group_Index->SetActive(true);
    panel->Init(pet);
    panel->PurchaseIndexItem();
    EXPECT_EQ(NoticeText(), ShortText("UI_DEFAULT_085"));

    record().soul = 2500;
    // Two pets leave one free place of three, so the bought pet is appended behind them and nobody
    // is moved out.
    record().List_activePet = {1, 2};
    panel->PurchaseIndexItem();
    EXPECT_NE(NoticeText().find("<color=cyan>2500</color>"), std::string::npos);
    ConfirmNotice();
    EXPECT_EQ(record().soul, 0);
    EXPECT_EQ(record().EquipArray[DirectPurchase::INDEX_NUGURI], 1);
    EXPECT_EQ(record().List_activePet, (std::vector<int32_t>{1, 2, DirectPurchase::INDEX_NUGURI}));
    ASSERT_EQ(popup->queue().size(), 1u);
    EXPECT_FALSE(panel->pivot_Group_Index->activeSelf());
    EXPECT_EQ(record().Log,
              (std::vector<std::string>{"[05/04/2026 09:30:00]ProcessPurchase: PASS. Product:row_18"}));
    EXPECT_FALSE(panel->Btn_GetPurchase->gameObject()->activeSelf());
    // Enhancing raises this counter, buying does not.
    EXPECT_EQ(record().AchRecord[3], 0);
}

// The first three cases hold 10'000 Dia, more than enough, so ownership or the missing offer must
// be what stops them, and they do so without a box. Only the low balance, 499 against 500, is
// explained to the player.
TEST_F(CodexActionTest, PurchaseRefusals) {
    struct Case {
        const char* what;
        int32_t index;
        int32_t level;
        int32_t dia;
        bool notice;
    };
    const Case cases[] = {
        {"already owned", DirectPurchase::INDEX_HAM, 1, 10'000, false},
        {"at its top level", DirectPurchase::INDEX_BLACKCLOTH, 5, 10'000, false},
        {"not for sale", 17, 0, 10'000, false},
        {"short of Dia", DirectPurchase::INDEX_HAM, 0, 499, true},
    };
    for (const Case& c : cases) {
        auto row = AddRow(c.index, EquipTableType::pet);
        record().EquipArray[static_cast<size_t>(c.index)] = c.level;
        record().dia = c.dia;
        panel->Init(row);
        notice->Notice_Yes();
        panel->PurchaseIndexItem();
        EXPECT_EQ(NoticeShowing(), c.notice) << c.what;
        ConfirmNotice();
        EXPECT_EQ(record().EquipArray[static_cast<size_t>(c.index)], c.level) << c.what;
        EXPECT_EQ(record().dia, c.dia) << c.what;
    }
    // Log entries belong to completed purchases, so the four refusals together leave none.
    EXPECT_TRUE(record().Log.empty());
}

// 7000 Dia would cover the price of 3000 twice, so a repeated payment would show as 1000 instead
// of 4000. A costume also must not enter the list of active pets.
TEST_F(CodexActionTest, APurchaseConfirmedTwicePaysOnce) {
    auto cloth = AddCloth(DirectPurchase::INDEX_BLACKCLOTH, "skin_black");
    record().dia = 7000;
    panel->Init(cloth);
    panel->PurchaseIndexItem();
    ConfirmNotice();
    ConfirmNotice();
    EXPECT_EQ(record().dia, 4000);
    EXPECT_EQ(record().EquipArray[DirectPurchase::INDEX_BLACKCLOTH], 1);
    EXPECT_EQ(record().Log.size(), 1u);
    EXPECT_TRUE(record().List_activePet.empty());
}

// Two paths change the same list under different rules. Do_Locate on pet 3 pushes out the
// earliest, {0, 1, 2} to {1, 2, 3}, and a second press takes pet 3 out again. GameUtil::TogglePet,
// despite its name, only adds, and only while fewer than three are active.
TEST_F(CodexActionTest, ThePanelsPetToggleMakesRoomButAGrantNeverTakesAPetOut) {
    std::vector<std::shared_ptr<Pet>> pets;
    for (int32_t i = 0; i < 5; ++i) {
        pets.push_back(AddSlot<Pet>(i, EquipTableType::pet));
        record().EquipArray[static_cast<size_t>(i)] = 1;
    }
    record().List_activePet = {0, 1, 2};
    panel->Init(pets[3]);
    panel->Do_Locate();
    EXPECT_EQ(record().List_activePet, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(panel->Text_Two_Item_Equip_Value->text, Text("UI_ETC_004"));
    panel->Do_Locate();
    EXPECT_EQ(record().List_activePet, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(panel->Text_Two_Item_Equip_Value->text, Text("UI_ETC_005"));

    record().List_activePet = {0, 1, 2};
    GameUtil::TogglePet(*pets[3]);
    EXPECT_EQ(record().List_activePet, (std::vector<int32_t>{0, 1, 2}));
    // Pet 1 is already active: the call neither removes it nor adds it a second time.
    GameUtil::TogglePet(*pets[1]);
    EXPECT_EQ(record().List_activePet, (std::vector<int32_t>{0, 1, 2}));
    record().List_activePet = {0};
    GameUtil::TogglePet(*pets[4]);
    EXPECT_EQ(record().List_activePet, (std::vector<int32_t>{0, 4}));
}

// The mark follows the costume whose clothStringData equals record().EquipCloth, so wearing
// another one must clear the old slot as well as light the new one.
TEST_F(CodexActionTest, WearingACostumeMovesTheEquippedMark) {
    auto pink = AddSlot<Cloth>(0, EquipTableType::cloth);
    pink->clothStringData = "skin_pink";
    auto black = AddSlot<Cloth>(1, EquipTableType::cloth);
    black->clothStringData = "skin_black";
    record().EquipArray = {1, 1};
    record().EquipCloth = "skin_pink";
    panel->SwitchTab(SelectItem::TabOf(EquipTableType::cloth));
    panel->pivot_Group_Index->SetActive(true);
    panel->Init(pink);
    EXPECT_TRUE(SlotOf(*pink)->Spt_isEquip->activeSelf());
    EXPECT_EQ(SlotOf(*pink)->Text_isEquipText->text, Text("UI_ETC_009"));
    EXPECT_FALSE(SlotOf(*black)->Spt_isEquip->activeSelf());

    std::vector<std::string> worn;
    // Stands in for the game's costume change and has to store the skin itself, since the marks
    // checked below depend on record().EquipCloth.
    panel->links.wearCostume = [this, &worn](const std::string& skin) {
        worn.push_back(skin);
        record().EquipCloth = skin;
    };
    panel->Init(black);
    panel->Do_Locate();
    EXPECT_EQ(worn, (std::vector<std::string>{"skin_black"}));
    EXPECT_EQ(record().EquipCloth, "skin_black");
    EXPECT_FALSE(SlotOf(*pink)->Spt_isEquip->activeSelf());
    EXPECT_TRUE(SlotOf(*black)->Spt_isEquip->activeSelf());
}

// Owning and opening a pet is not enough for the mark; it appears once Do_Locate has put the pet
// into play. Its caption differs from the one on a worn costume.
TEST_F(CodexActionTest, APetInPlayCarriesItsMarkInTheGrid) {
    auto pet = AddSlot<Pet>(0, EquipTableType::pet);
    record().EquipArray[0] = 1;
    panel->SwitchTab(SelectItem::TabOf(EquipTableType::pet));
    panel->pivot_Group_Index->SetActive(true);
    panel->Init(pet);
    EXPECT_FALSE(SlotOf(*pet)->Spt_isEquip->activeSelf());
    panel->Do_Locate();
    EXPECT_TRUE(SlotOf(*pet)->Spt_isEquip->activeSelf());
    EXPECT_EQ(SlotOf(*pet)->Text_isEquipText->text, Text("UI_ETC_010"));
}

// Runs both rules from the same starting list, copied for each call since both change it in place.
// With {1, 2, 3} and pet 4 the panel gives {2, 3, 4} and the grant changes nothing; with {1, 2}
// and pet 2 the panel removes it and the grant keeps it.
TEST(ActivePetListTest, ThePanelEvictsTheEarliestAndAGrantOnlyAddsWhileThereIsRoom) {
    struct Case {
        std::vector<int32_t> before;
        int32_t pet;
        std::vector<int32_t> panel;
        std::vector<int32_t> grant;
    };
    const Case cases[] = {
        {{}, 7, {7}, {7}},
        {{1, 2, 3}, 4, {2, 3, 4}, {1, 2, 3}},
        {{1, 2}, 2, {1}, {1, 2}},
        {{1, 2}, 3, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> toggled = c.before;
        ActivePetList::TogglePanel(toggled, c.pet);
        EXPECT_EQ(toggled, c.panel);
        std::vector<int32_t> granted = c.before;
        ActivePetList::AddGranted(granted, c.pet);
        EXPECT_EQ(granted, c.grant);
    }
}

}  // namespace
