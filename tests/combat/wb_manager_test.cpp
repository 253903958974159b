// The world boss battle: entrance, attack windows, the counter's five buttons, the result panel and
// leaving the screen.

#include <cmath>
#include <string>
#include <vector>

#include "combat/effects/bg_changer.h"
#include "combat/effects/camera_shake.h"
#include "combat/world_boss/wb_manager.h"
#include "combat/world_boss/wb_table_loader.h"
#include "engine/animator.h"
#include "engine/time.h"
#include "wb_scene_test.h"

namespace worldbosstest {
namespace {

using WorldBossBattleTest = WorldBossSceneTest;

// From the enter button to the battle: two dissolves of their duration plus a frame, the warning, the
// shake.
float EntranceSeconds(const WB_Values& v) {
    return 2 * (v.DissolveSeconds + 0.025f) + v.waitTime_Warning + v.waitTime_EntranceShake;
}

TEST_F(WorldBossBattleTest, EntranceSwitchesTheScreenAndStartsTheBattle) {
    const float enteredAt = engine::Time::time();
    manager->WB_Entrace();
    // The pause takes effect in the same call, while the switch to the world boss has to wait for
    // the first dissolve.
    EXPECT_TRUE(combat->isCombatPause);
    EXPECT_FALSE(combat->isCombatWorldBoss);
    EXPECT_TRUE(manager->dissolve->gameObject()->activeSelf());

    // One dissolve and two frames bring the test just past the switch, so the views, texts,
    // background and the heroine's place are checked before the battle has begun.
    RunSeconds(values.DissolveSeconds + 2 * kFrame);
    EXPECT_TRUE(combat->isCombatWorldBoss);
    EXPECT_EQ(effects.background->mySprite->sprite, effects.background->DefaultBackground[15]);
    EXPECT_EQ(heroine->gameObject()->parent()->name(), WB_SceneValues::kWorldBossField);
    for (engine::GameObject* view : manager->WBUIList) EXPECT_TRUE(view->activeSelf()) << view->name();
    for (engine::GameObject* view : manager->NormalUIList) EXPECT_FALSE(view->activeSelf()) << view->name();
    EXPECT_EQ(manager->WB_Name_Title->text, "월드보스 - 푸른늑대");
    EXPECT_EQ(manager->WB_HP_Title->text,
              "남음 체력 " + UnitMath::BigToFullText(WB_TableLoader::GetData(1).HP_MAX));
    EXPECT_EQ(manager->WB_EnableAttackTime->text, "공격가능 시간 5초");

    ASSERT_TRUE(RunUntil([this] { return manager->warningObject->activeSelf(); }));
    EXPECT_EQ(wb.boss->Anim()->currentStateName(), WB_Manager::kStateSkill3);
    EXPECT_FALSE(manager->isWBStart);
    ASSERT_TRUE(RunUntil([this] { return manager->isWBStart; }));
    // The waits end on whole frames, so the total may be off by a frame or two.
    EXPECT_NEAR(engine::Time::time() - enteredAt, EntranceSeconds(values), 2 * kFrame);
    EXPECT_FALSE(manager->warningObject->activeSelf());
    EXPECT_EQ(wb.boss->Anim()->currentStateName(), WB_Manager::kStateIdle);
}

TEST_F(WorldBossBattleTest, APressDuringTheEntranceOrTheBattleIsIgnored) {
    manager->WB_Entrace();
    RunFrames(10);
    manager->WB_Entrace();
    Enter();
    const float startedAt = manager->WB_TryTime;
    manager->WB_Entrace();
    RunFrames(1);
    EXPECT_TRUE(manager->isWBStart);
    // The clock has to go on from where it was. A restarted entrance would also have switched the
    // dissolve object back on, which WB_Entrace does within the call.
    EXPECT_GT(manager->WB_TryTime, startedAt);
    EXPECT_FALSE(manager->dissolve->gameObject()->activeSelf());
}

TEST_F(WorldBossBattleTest, TheAttackWindowCountsDownFiveSecondsInWholeSeconds) {
    Enter();
    struct Case {
        float after;
        const char* text;
    };
    float elapsed = 0;
    // The times count from the start of the window. The seconds left are 4.6, 4.4, 2.5 and 0.55,
    // and the label shows them rounded to 5, 4, 2 and 1.
    for (const Case& c : {Case{0.4f, "공격가능 시간 5초"}, Case{0.6f, "공격가능 시간 4초"},
                          Case{2.5f, "공격가능 시간 2초"}, Case{4.45f, "공격가능 시간 1초"}}) {
        // Just the time since the last case is run: 0.4, then 0.2, 1.9 and 1.95 s.
        RunSeconds(c.after - elapsed);
        elapsed = c.after;
        SCOPED_TRACE(c.after);
        EXPECT_EQ(manager->WB_EnableAttackTime->text, c.text);
        // The bar shows the share of the five seconds that is left, for example 4.6 / 5 = 0.92
        // after 0.4 s.
        EXPECT_NEAR(manager->WB_EnableAttackFillamount->fillAmount, (5 - c.after) / 5, 0.01f);
        EXPECT_TRUE(manager->isAttackWindowOpen());
        EXPECT_FALSE(manager->isWBActionStart);
    }
    RunToCounter();
    EXPECT_NEAR(manager->WB_TryTime, 5, 2 * kFrame);
    EXPECT_FALSE(manager->isAttackWindowOpen());
    EXPECT_FLOAT_EQ(manager->WB_EnableAttackFillamount->fillAmount, 0);
    // Cam1 shows the attack window and Cam2 the counter, so the switch goes with the closing of
    // the window.
    EXPECT_FALSE(manager->Cam1->enabled());
    EXPECT_TRUE(manager->Cam2->enabled());
}

TEST_F(WorldBossBattleTest, ShotsInTheWindowDealNoDamageAndAddNoRage) {
    Enter();
    const int bulletsBefore = static_cast<int>(combat->Attack_Particle_Group->children().size());
    // The pointer is pressed anew in each of the forty frames. They end inside the window, which
    // the next check confirms, so the lack of shots is not due to its closing.
    for (int i = 0; i < 40; ++i) {
        engine::Input::PressPointer({460, 620});
        RunFrames(1);
    }
    EXPECT_TRUE(manager->isAttackWindowOpen());
    EXPECT_EQ(static_cast<int>(combat->Attack_Particle_Group->children().size()), bulletsBefore);
    EXPECT_EQ(effects.rage->value, 0);
    EXPECT_EQ(heroine->NotRage_Anim->currentStateName(), PlayerSkelContorl::kStandState);
    EXPECT_EQ(manager->data.HP, manager->data.HP_MAX);
    EXPECT_EQ(manager->WB_DEAL_STACK, "0");
    // The attack timer still runs and is re-armed in the window.
    EXPECT_GT(combat->AutoAtkTimer, 0);
}

TEST_F(WorldBossBattleTest, TouchingAllFiveButtonsOpensANewWindow) {
    Enter();
    RunToCounter();
    ASSERT_EQ(CounterButtons().size(), 5u);
    // The size is compared without its sign, so a mirrored boss passes too.
    EXPECT_EQ(std::abs(wb.boss->pivot->transform().localScale().x), values.BossSideScale);
    TouchBtnReceiver* first = CounterButtons().front();
    // The first button is tapped by itself, after waiting for it to appear, to check that a touch
    // hides it and starts its effect. PlayCounter then plays the round with -1, which leaves no
    // button out.
    ASSERT_TRUE(RunUntil([first] { return first->isShown(); }));
    TapOn(first->pivot);
    EXPECT_FALSE(first->isShown());
    EXPECT_TRUE(first->psTouch->isPlaying());
    PlayCounter(-1);
    EXPECT_FALSE(manager->isWBEnd);
    // A passed counter leads straight back to the window, with the first camera on and no result
    // panel.
    EXPECT_TRUE(manager->isAttackWindowOpen());
    EXPECT_TRUE(manager->Cam1->enabled());
    EXPECT_FALSE(manager->Cam2->enabled());
    EXPECT_FALSE(manager->pivot_WB_Result->activeSelf());
    for (TouchBtnReceiver* button : CounterButtons()) EXPECT_FALSE(button->isShown());
    // The next window runs its five seconds and another counter follows.
    RunToCounter();
    EXPECT_FALSE(manager->isWBEnd);
}

TEST_F(WorldBossBattleTest, MissingOneButtonEndsTheBattleWithTheFailureResult) {
    // The first and the last of the five buttons are the two ends of the row: one miss is enough,
    // wherever it comes.
    for (int missed : {0, 4}) {
        SCOPED_TRACE(missed);
        Enter();
        RunToCounter();
        PlayCounter(missed);
        ASSERT_TRUE(manager->isWBEnd);
        EXPECT_TRUE(manager->pivot_WB_Result->activeSelf());
        EXPECT_EQ(manager->WB_Result_TitleText->text, "월드보스 결과");
        EXPECT_EQ(manager->WB_Result_REsultIconText->text, "도전실패");
        EXPECT_TRUE(manager->WB_Result_ResultIconSpt->effectEnabled);
        EXPECT_EQ(manager->WB_Result_PlayTime->text, WB_Manager::PlayTimeText(manager->WB_TryTime));
        EXPECT_EQ(manager->WB_Result_RemainWBHP->text,
                  "남은 보스 체력 : " + UnitMath::BigToText(manager->data.HP));
        // This line shows the damage of the battle just fought, which is 0 here. The total below
        // it is read from the player's record.
        EXPECT_EQ(manager->WB_Result_Deal->text, "입힌 피해량 : 0");
        EXPECT_EQ(manager->WB_Result_DealStack->text, "월드보스 피해총량 : " + record().WB_DMG_STACK);
        EXPECT_EQ(manager->WB_Result_GetSoul->text, "영혼석 0 개");
        for (TouchBtnReceiver* button : CounterButtons()) EXPECT_FALSE(button->isShown());

        // The result stays: the frame step and the clock stop.
        const float time = manager->WB_TryTime;
        // A clock that still ran would be three seconds ahead by the next line.
        RunSeconds(3);
        EXPECT_FLOAT_EQ(manager->WB_TryTime, time);
        // Leaving the screen resets the battle, so the second round of the loop can enter again.
        manager->WB_UI_SET(false);
    }
}

TEST_F(WorldBossBattleTest, TheCounterShowsEachButtonInTurnInsideTheArea) {
    Enter();
    RunToCounter();
    std::vector<TouchBtnReceiver*> buttons = CounterButtons();
    ASSERT_TRUE(RunUntil([&] { return buttons[0]->isShown(); }));
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        // While button i is the latest to appear, those after it must still be hidden. The
        // interval at the end of the loop body then brings up the next one.
        for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_FALSE(buttons[j]->isShown());
        const engine::Vector2 at = buttons[i]->transform().anchoredPosition();
        EXPECT_GE(at.x, values.ButtonMinX);
        EXPECT_LE(at.x, values.ButtonMaxX);
        EXPECT_GE(at.y, values.ButtonMinY);
        EXPECT_LE(at.y, values.ButtonMaxY);
        RunSeconds(values.waitTime_ButtonInterval);
    }
    // None has been touched, so the earlier buttons must still be there when the last one has
    // come.
    for (TouchBtnReceiver* button : buttons) EXPECT_TRUE(button->isShown());
}

TEST_F(WorldBossBattleTest, ASecondBattleCountsItsOwnPlayTime) {
    Enter();
    RunToCounter();
    PlayCounter(0);
    const float first = manager->WB_TryTime;
    manager->WB_UI_SET(false);
    Enter();
    EXPECT_FALSE(manager->pivot_WB_Result->activeSelf());
    RunToCounter();
    PlayCounter(0);
    // Both battles miss the first button and so end at the same point. A clock that was not set
    // back on entering would show about twice the first time.
    EXPECT_NEAR(manager->WB_TryTime, first, 2 * kFrame);
}

TEST_F(WorldBossBattleTest, LeavingRestoresNormalPlayAndStopsTheBattle) {
    Enter();
    RunToCounter();
    // The waits add up to the middle of the counter, so the screen is left while its sequence is
    // still under way.
    RunSeconds(values.waitTime_WindUp + values.waitTime_Shout + values.waitTime_AttackWait + kFrame);
    manager->WB_UI_SET(false);
    EXPECT_FALSE(combat->isCombatPause);
    EXPECT_FALSE(combat->isCombatWorldBoss);
    EXPECT_FALSE(manager->isWBStart);
    // The picture returns to the one stored in the player's record, in place of the fixed entry 15
    // used for the battle.
    EXPECT_EQ(effects.background->mySprite->sprite,
              effects.background->DefaultBackground[static_cast<size_t>(record().BackGroundIndex)]);
    EXPECT_EQ(heroine->gameObject()->parent(), field.field);
    for (engine::GameObject* view : manager->WBUIList) EXPECT_FALSE(view->activeSelf()) << view->name();
    for (engine::GameObject* view : manager->NormalUIList) EXPECT_TRUE(view->activeSelf()) << view->name();

    // Nothing of the counter goes on behind normal play.
    RunSeconds(10);
    // Nobody touches a button in these ten seconds. A counter that went on would count as missed
    // and set isWBEnd.
    EXPECT_FALSE(manager->isWBEnd);
    EXPECT_FALSE(manager->isWBActionStart);
    EXPECT_FALSE(combat->isCombatPause);
    EXPECT_TRUE(manager->Cam1->enabled());
    for (TouchBtnReceiver* button : CounterButtons()) EXPECT_FALSE(button->isShown());
}

TEST_F(WorldBossBattleTest, EveryOwnedPetLinesUpInTheBattleAndReturnsAfter) {
    for (const auto& row : items->pets) record().EquipArray[static_cast<size_t>(row->IndexOfList)] = 1;
    // The player owns each pet but has just one active. That makes the difference visible: the
    // battle lines up the whole roster, and normal play shows a single pet again.
    record().List_activePet = {items->pets.front()->IndexOfList};
    roster->InitPetCombat();
    Enter();
    ASSERT_EQ(roster->pets.size(), items->pets.size());
    for (size_t j = 0; j < roster->pets.size(); ++j) {
        EXPECT_TRUE(roster->pets[j]->gameObject()->activeSelf());
        // Each pet stands at the battle position with its own index, so the list of positions
        // needs at least as many entries as the roster.
        EXPECT_EQ(roster->pets[j]->transform().localPosition(), roster->pet_pos_WorldBoss[j]);
    }
    manager->WB_UI_SET(false);
    int shown = 0;
    for (PetObject* pet : roster->pets) shown += pet->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(WorldBossBattleTest, ACameraShakeJittersForAboutFifteenFramesThenRests) {
    Enter();
    CameraShake* shake = manager->shakeScript_Cam1;
    manager->Cam1->transform().SetLocalPosition({5, 5, 5});
    shake->DoShake();
    int moving = 0;
    // The limit of 100 frames ends the loop if the shake never stops. The count then fails the
    // check below instead of hanging the test.
    while (shake->Shaking && moving < 100) {
        RunFrames(1);
        ++moving;
    }
    // About 15 jittering frames (float steps of 0.02 leave a sliver), then the one that puts it back.
    EXPECT_NEAR(moving, 16, 1);
    EXPECT_EQ(manager->Cam1->transform().localPosition(), shake->ResetPos);
    EXPECT_EQ(manager->Cam1->transform().localRotation(), engine::Quaternion::Euler(shake->ResetRot));
}

TEST(WorldBossPlayTime, SecondsAndMinutes) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Up to and including 60 the time is given in seconds alone, and beyond it in minutes and
    // seconds. Rounding carries into the minutes, so 119.6 reads 2 minutes 0 seconds and not 1
    // minute 60. There are no hours: 3725 is 62 * 60 + 5.
    for (const Case& c :
         {Case{0, "도전시간 : 0초"}, Case{9.5f, "도전시간 : 10초"}, Case{42.4f, "도전시간 : 42초"},
          Case{60, "도전시간 : 60초"}, Case{60.4f, "도전시간 : 1분 0초"}, Case{61.5f, "도전시간 : 1분 2초"},
          Case{119.6f, "도전시간 : 2분 0초"}, Case{3725, "도전시간 : 62분 5초"}}) {
        EXPECT_EQ(WB_Manager::PlayTimeText(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace worldbosstest
