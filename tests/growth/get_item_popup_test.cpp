/*
 * Pushes rewards into the popup's queue and checks what is shown, what is credited to the record
 * and when the popup counts as closed. The entry on display stays at the front of the queue until
 * a tap removes it, and removing the last one closes the popup. Rewards arrive directly, through
 * the links of the HUD and combat, or through the customer service and attendance calls, which
 * also change the record. Entries built from an equipment row take their lines from its first two
 * abilities.
 */
#include "growth/get_item_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sequence.h"
#include "tests/growth/growth_scene_test.h"

namespace {

// Notes when a sequence waiting for the popup to close goes on.
class PopupWaiter : public engine::Component {
  public:
    void Begin() { StartSequence(WaitForPopup()); }
    bool resumed = false;

  private:
    engine::Sequence WaitForPopup() {
        // The condition is polled through the static query, so the waiting sequence needs no
        // pointer to the popup.
        co_await engine::Until([] { return GetItemPopup::Closed(); });
        resumed = true;
    }
};

class GetItemPopupTest : public growthtest::GrowthSceneTest {
  protected:
    GetItemPopupTest() {
        // Connects the popup to the HUD's and combat's links; the announcement test calls those
        // links directly.
        popup->AnswerHudAndCombat();
        RunFrames(1);
    }

    // Includes the entry on display, since it leaves the queue only when it is tapped away.
    std::vector<std::string> QueuedNames() const {
        std::vector<std::string> names;
        for (const GetItemData& entry : popup->queue()) names.push_back(entry.name);
        return names;
    }

    GetItemPopup* popup = GetItemPopup::Create(canvas);
};

TEST_F(GetItemPopupTest, TapsWalkTheQueueInArrivalOrderAndTheLastOneClosesIt) {
    EXPECT_TRUE(popup->IsClosed());
    popup->PushQueue(GetItemPopup::Make_Gid("first", "icon_a", "", "a1", "a2"));
    popup->PushQueue(GetItemPopup::Make_Gid("second", "icon_b", "", "b1", ""));
    popup->PushQueue(GetItemPopup::Make_Gid("third", "icon_c", "", "", ""));

    const char* shown[] = {"first", "second", "third"};
    for (const char* name : shown) {
        ASSERT_FALSE(popup->IsClosed());
        EXPECT_EQ(popup->Text_ItemName->text, name);
        // Each click removes the head, so the next name is visible at once, without running a
        // frame. The third click finds nothing behind it and closes the popup.
        popup->Btn_Next->Click();
    }
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_TRUE(popup->queue().empty());
    EXPECT_TRUE(GetItemPopup::Closed());
}

TEST_F(GetItemPopupTest, APushWhileShowingKeepsTheHeadAndReplaysItsLight) {
    popup->PushQueue(GetItemPopup::Make_Gid("first", "icon_a", "", "line", "second line"));
    // The light is cleared and stopped by hand, so finding it playing afterwards can only be the
    // work of the second push.
    popup->ps_light->Clear();
    popup->ps_light->Stop(true);
    popup->PushQueue(GetItemPopup::Make_Gid("second", "icon_b", "", "", ""));

    EXPECT_EQ(popup->Text_ItemName->text, "first");
    EXPECT_EQ(popup->Text_Ability_01->text, "line");
    EXPECT_EQ(popup->Text_Ability_02->text, "second line");
    EXPECT_EQ(popup->Spt_ItemIcon->sprite, "icon_a");
    EXPECT_TRUE(popup->ps_light->isPlaying());
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(GetItemPopupTest, TheIconIsFittedByItsLongerSideIntoTheBox) {
    popup->PushQueue(GetItemPopup::Make_Gid("gift", "Img_dia_01", "", "", ""));  // 160 x 140
    const engine::Vector2 size = popup->Spt_ItemIcon->transform().size();
    // The longer side, 160, is scaled to 200, a factor of 1.25; the shorter follows with 140 *
    // 1.25 = 175, keeping the proportions.
    EXPECT_FLOAT_EQ(size.x, 200);
    EXPECT_FLOAT_EQ(size.y, 175);
}

TEST_F(GetItemPopupTest, ASequenceWaitingForThePopupGoesOnOnlyAfterTheLastTap) {
    popup->PushQueue(GetItemPopup::Make_Gid("first", "", "", "", ""));
    popup->PushQueue(GetItemPopup::Make_Gid("second", "", "", "", ""));
    auto* waiter = scene.CreateObject("Waiter")->AddComponent<PopupWaiter>();
    waiter->Begin();
    RunFrames(3);
    popup->NextPop();
    RunFrames(3);
    // One entry is still queued after the first tap, so the popup has not closed in between and
    // the waiter must not have slipped through.
    EXPECT_FALSE(waiter->resumed);
    popup->NextPop();
    RunFrames(1);
    EXPECT_TRUE(waiter->resumed);
}

TEST_F(GetItemPopupTest, TheHudAndCombatAnnounceTheirRewardsThroughTheQueue) {
    hud->links.pushRewardPopup("Potion", "icon", "5", "line", "");
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Potion"}));
    ASSERT_TRUE(combat->links.isItemPopupShowing);
    EXPECT_FALSE(combat->IsItemPopupClosed());
    // Empties the queue, so the equipment entry pushed next is the one at the front.
    popup->NextPop();
    EXPECT_TRUE(combat->IsItemPopupClosed());

    auto row = AddRow(0, EquipTableType::normal);
    combat->links.pushEquipPopup(*row);
    EXPECT_EQ(popup->queue().front().name, Text("UI_DEFAULT_038"));
}

TEST_F(GetItemPopupTest, LevelOneAbilityLinesRoundHalvesToEvenAndSkipLockedOnes) {
    struct Case {
        float base;
        float perLevel;
        StatusType status;
        OperationType operation;
        bool locked;
        std::string expected;
    };
    const std::string attack = Text("UI_DEFAULT_038");
    const std::string critDamage = Text("UI_DEFAULT_041");
    const std::string gold = Text("UI_DEFAULT_059");
    // The shown value is base plus one level's step. Halves go to the even neighbour: 2 + 0.5 =
    // 2.5 gives 2, but 3 + 0.5 = 3.5 gives 4. Minus puts its sign before the rounded 1.2, while a
    // negative rate keeps its own sign. Critical damage gets a percent sign even with Plus, and
    // 1500 is shortened to 1.50a.
    const Case cases[] = {
        {2.0f, 0.5f, StatusType::ATK, OperationType::Plus, false, attack + " +2"},
        {3.0f, 0.5f, StatusType::ATK, OperationType::Plus, false, attack + " +4"},
        {1.0f, 0.2f, StatusType::ATK, OperationType::Minus, false, attack + " -1"},
        {10.0f, 2.0f, StatusType::Crid, OperationType::Plus, false, critDamage + " +12%"},
        {4.0f, 1.0f, StatusType::GoldBonus, OperationType::Rate, false, gold + " +5%"},
        {-4.0f, -1.0f, StatusType::GoldBonus, OperationType::Rate, false, gold + " -5%"},
        {1500.0f, 0.0f, StatusType::ATK, OperationType::Plus, false, attack + " +1.50a"},
        {5.0f, 1.0f, StatusType::ATK, OperationType::Plus, true, ""},
    };
    for (const Case& c : cases) {
        auto row = AddRow(0, EquipTableType::normal);
        // The second ability feeds Line_02; the first stays as AddRow made it.
        Ability& ability = row->List_ability[1];
        ability.isLock = c.locked;
        ability.status = c.status;
        ability.operation = c.operation;
        ability.Default_Status_Value = c.base;
        ability.Level_Per_Status = c.perLevel;
        EXPECT_EQ(GetItemPopup::Make_Gid(*row).Line_02, c.expected) << c.base << " + " << c.perLevel;
    }
}

TEST_F(GetItemPopupTest, ARowWithTooFewAbilitiesGivesEmptyLines) {
    auto row = AddRow(0, EquipTableType::normal);
    // Leaves only the first ability, so the second line must come out empty rather than be read
    // past the end of the list.
    row->List_ability.resize(1);
    const GetItemData entry = GetItemPopup::Make_Gid(*row);
    EXPECT_FALSE(entry.Line_01.empty());
    EXPECT_TRUE(entry.Line_02.empty());
}

TEST_F(GetItemPopupTest, CustomerServiceGiftsCreditAndAnnounce) {
    popup->PushQueue_CS("DIA", 30);
    popup->PushQueue_CS("SOUL", 7);
    popup->PushQueue_CS("POTION", 5);
    // Gold is not among the gifts handled here: it adds no entry to the queue.
    popup->PushQueue_CS("GOLD", 99);

    EXPECT_EQ(record().dia, 30);
    EXPECT_EQ(record().soul, 7);
    // One potion gift credits its amount to each of the three kinds and announces each kind
    // separately, so four calls leave five entries.
    EXPECT_EQ(record().remain_potion, (std::vector<int32_t>{5, 5, 5}));
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"DIA", "SOUL", "POTION", "POTION", "POTION"}));
    const std::deque<GetItemData>& q = popup->queue();
    EXPECT_EQ(q[0].Line_01, "[CS] DIA 30");
    EXPECT_EQ(q[0].spt_index, "Img_Dia(High)");
    EXPECT_EQ(q[1].Line_01, "[CS] SOUL 7");
    const char* icons[] = {"Img_power_Portion", "Img_speed_Portion", "Img_gold_Portion"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(q[2 + i].spt_index, icons[i]);
        EXPECT_EQ(q[2 + i].Line_01.substr(0, 4), "[CS]");
        EXPECT_TRUE(q[2 + i].Line_02.empty());
    }
}

TEST_F(GetItemPopupTest, AttendanceRewardsCreditAndAnnounceWithTheirOwnNames) {
    popup->PushQueue_ATTEND("DIA", 100);
    popup->PushQueue_ATTEND("SOUL", 3);
    popup->PushQueue_ATTEND("POTION", 2);

    EXPECT_EQ(record().dia, 100);
    EXPECT_EQ(record().soul, 3);
    EXPECT_EQ(record().remain_potion, (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(QueuedNames(),
              (std::vector<std::string>{Text("UI_DEFAULT_084"), Text("UI_DEFAULT_085"), Text("UI_ETC_104"),
                                        Text("UI_ETC_105"), Text("UI_ETC_106")}));
    // The line joins the attendance caption in brackets with the entry's own EquipName.
    EXPECT_EQ(popup->queue()[0].Line_01, "[" + Text("UI_DEFAULT_122") + "] " + popup->queue()[0].EquipName);
}

TEST_F(GetItemPopupTest, AttendanceEquipmentRaisesTheLevelUpToTheTopAndAddsPetsOnly) {
    struct Case {
        int32_t levelBefore;
        std::vector<int32_t> petsBefore;
        int32_t levelAfter;
        std::vector<int32_t> petsAfter;
    };
    // For equipment the number is a table position, not an amount. The row's top level is 5 and
    // three pets fill the field, so {0, 1, 2} stays unchanged although the level still rises from
    // 1 to 2.
    const Case cases[] = {
        {0, {}, 1, {3}},
        {2, {1, 2}, 3, {1, 2, 3}},
        {2, {3}, 3, {3}},              // a pet in play stays in play
        {1, {0, 1, 2}, 2, {0, 1, 2}},  // no room: nothing is taken out for it
        {5, {3}, 5, {3}},              // already at its top level
    };
    for (const Case& c : cases) {
        // The pet must be added first: AddRow extends EquipArray to cover index 3, which the next
        // line writes.
        auto pet = AddPet(3);
        record().EquipArray[3] = c.levelBefore;
        record().List_activePet = c.petsBefore;
        const size_t queued = popup->queue().size();
        popup->PushQueue_ATTEND("EQUIP", 3);
        EXPECT_EQ(record().EquipArray[3], c.levelAfter);
        EXPECT_EQ(record().List_activePet, c.petsAfter);
        // The queue is not emptied between cases, so growth is measured from the size before the
        // call. One entry is added even when the level was already at its top.
        EXPECT_EQ(popup->queue().size(), queued + 1);
        EXPECT_TRUE(hud->Mark_Index->activeSelf());
    }
}

TEST_F(GetItemPopupTest, AttendanceEquipmentOutsideTheTableGrantsNothing) {
    AddRow(0, EquipTableType::normal);
    // With a single row only position 0 is valid; these lie just below, just past and far past it.
    for (int32_t position : {-1, 1, 500}) {
        popup->PushQueue_ATTEND("EQUIP", position);
        EXPECT_TRUE(popup->queue().empty()) << position;
    }
    // A refused position must not extend the level array either.
    EXPECT_EQ(record().EquipArray, (std::vector<int32_t>{0}));
}

}  // namespace
