/*
 * Builds the world boss battle's objects in code and wires them to the manager: the heroine's two
 * looks, the boss with its cameras, the battle screen, the tab and the curtains. Build makes the
 * manager first, and the other steps store their objects in its fields. Clicks then drive the
 * battle: the tab's enter button starts the entrance, the counter's buttons report touches and the
 * leave button switches back. Visibility rests on two lists, one for the boss screen and one for
 * normal play, which the manager shows in turn.
 */
#include "combat/world_boss/wb_scene.h"

#include <string>

#include "combat/enemy_receiver.h"
#include "combat/player_combat.h"
#include "combat/skel_animation_script.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/dissolve_effect.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "shell/re_act_ui.h"
#include "state/ui_builder.h"

namespace {

constexpr int kFontSize = 24;
constexpr int kTitleFontSize = 30;
constexpr int kSmallFontSize = 20;
constexpr engine::Color kHPFill{0.85f, 0.15f, 0.15f, 1};
constexpr engine::Color kWindowFill{0.95f, 0.8f, 0.2f, 1};
constexpr engine::Color kCurtain = engine::Color::black();
// Per side, so ten buttons are made; a counter uses the five of one side.
constexpr size_t kButtonsPerSide = 5;
constexpr int kCounterCameraDepth = 1;

// Battle HUD on the canvas (origin at its centre).
constexpr UiBuilder::Box kNameTitle{{0, 490}, {460, 44}};
constexpr UiBuilder::Box kHPTitle{{0, 450}, {460, 36}};
constexpr UiBuilder::Box kHPBar{{0, 420}, {460, 24}};
constexpr UiBuilder::Box kAttackTime{{0, -195}, {500, 40}};
constexpr UiBuilder::Box kAttackBar{{0, -228}, {500, 20}};
constexpr UiBuilder::Box kLeaveButton{{310, 580}, {80, 60}};
constexpr UiBuilder::Box kWarning{{0, 160}, {520, 120}};
// Result panel.
constexpr UiBuilder::Box kResultPanel{{0, 0}, {600, 660}};
constexpr UiBuilder::Box kResultTitle{{0, 270}, {540, 50}};
constexpr UiBuilder::Box kResultIcon{{0, 170}, {140, 140}};
constexpr UiBuilder::Box kResultIconText{{0, 80}, {540, 40}};
constexpr float kResultLineTop = 20;
// Negative, because y grows upwards: the five lines stand at 20, -32, -84, -136 and -188.
constexpr float kResultLineStep = -52;
constexpr engine::Vector2 kResultLineSize{540, 40};
// The tab.
constexpr UiBuilder::Box kTabButton{{-300, 430}, {96, 96}};
constexpr UiBuilder::Box kTabPanel{{0, 0}, {640, 860}};
constexpr float kTabLineTop = 330;
// Seven lines run from 330 down to 330 - 6 * 56 = -6, which leaves kRankPrice at -120 below them.
constexpr float kTabLineStep = -56;
constexpr engine::Vector2 kTabLineSize{580, 44};
constexpr UiBuilder::Box kRankPrice{{0, -120}, {580, 80}};
constexpr UiBuilder::Box kEnterButton{{-130, -300}, {220, 90}};
constexpr UiBuilder::Box kRankButton{{130, -300}, {220, 90}};
constexpr const char* kCloseText = "X";
constexpr const char* kChallengeKey = "UI_GAME_037";
constexpr const char* kRankingKey = "UI_GAME_009";

engine::Vector3 ToVector(const std::array<float, 3>& v) {
    return {v[0], v[1], v[2]};
}

// The look's animator: rests in the first state; an attack trigger enters the attack state, which
// returns to rest at its end. Each state plays its skeletal animation on the look's figure.
engine::Animator* LookAnimator(engine::GameObject* look, const WB_Values& v) {
    auto* figure = look->AddComponent<engine::SkeletonAnimation>();
    auto* anim = look->AddComponent<engine::Animator>();
    for (const WB_Values::State& state : v.HeroineStates) {
        // The figure knows the animation by animationName, the animator knows the state by name.
        // The script attached below links the two, so the names may differ.
        figure->DefineAnimation(state.animationName, state.length);
        anim->AddState(state.name, state.length, state.loop);
        SkelAnimationScript{state.animationName, state.speed}.AttachTo(*anim, state.name);
    }
    // The list must hold at least one entry, as front() has no result on an empty one. Its order
    // matters too: the first state is the one to rest in.
    const std::string& stand = v.HeroineStates.front().name;
    // Two triggers lead into the same attack state: this one from rest, the next one through a
    // transition of its own.
    anim->AddTransition(stand, v.HeroineAttackState, PlayerSkelContorl::kReAttackTrigger);
    anim->AddTransition("", v.HeroineAttackState, PlayerSkelContorl::kAnyStateAttackTrigger);
    anim->AddExitTransition(v.HeroineAttackState, stand);
    anim->Play(stand);
    return anim;
}

}  // namespace

// The order of the steps matters. The boss field exists before the heroine, whose placements refer
// to it, and the manager before the builders that fill it. BuildTab has to precede the normal
// combat views, because it assigns NormalUIList as a whole.
WB_Scene::Components WB_Scene::Build(engine::GameObject* canvas, engine::GameObject* field,
                                                 const WB_Values& v, engine::GameObject* windows) {
    engine::GameObject* worldBossField = UiBuilder::Child(field, WB_SceneValues::kWorldBossField);
    Components made{};
    made.heroine = BuildHeroine(field, worldBossField, v);

    // Holds the manager and the tab's component and is in neither visibility list, so switching
    // screens does not deactivate the object that runs the entrance and the counter.
    engine::GameObject* holder = UiBuilder::Child(canvas, "WorldBoss");
    made.manager = holder->AddComponent<WB_Manager>();
    made.levels = holder->AddComponent<WB_TableLoader>();
    WB_Manager* manager = made.manager;
    // The same value scales the boss in BuildBoss; the counter sets it again with the sign of its
    // side, so both must come from one source or the boss would change size.
    manager->BossSideScale = v.BossSideScale;
    // These times and the button area replace the defaults in the manager's header.
    manager->waitTime_Warning = v.waitTime_Warning;
    manager->waitTime_EntranceShake = v.waitTime_EntranceShake;
    manager->waitTime_WindUp = v.waitTime_WindUp;
    manager->waitTime_Shout = v.waitTime_Shout;
    manager->waitTime_AttackWait = v.waitTime_AttackWait;
    manager->waitTime_ButtonInterval = v.waitTime_ButtonInterval;
    manager->waitTime_LastButton = v.waitTime_LastButton;
    manager->waitTime_Hit = v.waitTime_Hit;
    manager->waitTime_StrongAttack = v.waitTime_StrongAttack;
    manager->waitTime_Recover = v.waitTime_Recover;
    manager->ButtonMinX = v.ButtonMinX;
    manager->ButtonMaxX = v.ButtonMaxX;
    manager->ButtonMinY = v.ButtonMinY;
    manager->ButtonMaxY = v.ButtonMaxY;
    made.boss = BuildBoss(worldBossField, manager, v);

    engine::GameObject* screen = UiBuilder::Child(canvas, "Group_WorldBoss");
    screen->transform().SetSize(UiBuilder::kCanvasSize);
    BuildBattleHud(screen, manager);
    BuildCounterButtons(screen, manager, v);
    BuildResult(screen, manager);
    // Without a parent of its own for windows, the tab's panel goes on the canvas.
    made.tab = BuildTab(canvas, windows ? windows : canvas, holder, manager);
    BuildDissolves(canvas, manager, v);

    manager->WBUIList = {worldBossField, screen};
    // The label's parent is listed, so that whatever stands around the quantity is shown and
    // hidden with it. If there is no label, the list keeps its two entries.
    if (engine::Text* potions = ReActUI::Required().txt_posion_01_WB_Quantity) {
        manager->WBUIList.push_back(potions->gameObject()->parent());
    }
    // Appended to the open button and the tab's panel that BuildTab has put in the list.
    for (engine::GameObject* view : NormalCombatViews()) manager->NormalUIList.push_back(view);
    // The scene starts in normal play. WB_UI_SET(true) shows these objects when the first curtain
    // is done.
    for (engine::GameObject* object : manager->WBUIList) object->SetActive(false);
    return made;
}

// Makes the normal look on the heroine's own object and the rage look on a child, so the second
// follows the first in place and scale. Both get the same states and triggers from LookAnimator,
// each with an animator of its own.
PlayerSkelContorl* WB_Scene::BuildHeroine(engine::GameObject* field, engine::GameObject* worldBossField,
                                                const WB_Values& v) {
    engine::GameObject* heroine = UiBuilder::Child(field, "Heroine");
    auto* normalLook = heroine->AddComponent<engine::SpriteRenderer>();
    normalLook->sprite = v.HeroineSprite;
    normalLook->size = {v.HeroineSize, v.HeroineSize};
    engine::Animator* normalAnim = LookAnimator(heroine, v);

    engine::GameObject* rage = UiBuilder::Child(heroine, "Rage_Object");
    auto* rageLook = rage->AddComponent<engine::SpriteRenderer>();
    rageLook->sprite = v.HeroineRageSprite;
    rageLook->size = {v.HeroineSize, v.HeroineSize};
    engine::Animator* rageAnim = LookAnimator(rage, v);
    // Hidden once its parts are made, so the heroine starts in her normal look.
    rage->SetActive(false);

    auto* control = heroine->AddComponent<PlayerSkelContorl>();
    control->skin_1_basic = v.skin_1_basic;
    control->skin_2_PinkDress = v.skin_2_PinkDress;
    control->skin_3_BlackUniform = v.skin_3_BlackUniform;
    control->skin_4_Knight = v.skin_4_Knight;
    control->NotRage_Anim = normalAnim;
    control->Rage_anim = rageAnim;
    control->NotRage_render = normalLook;
    control->Rage_Object = rage;
    for (const WB_Values::Preset& p : v.ZanPosDataList) {
        // Any parent name other than the combat field's selects the boss field.
        engine::GameObject* parent = p.Parent == WB_SceneValues::kCombatField ? field : worldBossField;
        // The position is given relative to the parent but stored in world space, computed once
        // here. With a parent at (0, 2, 0), unrotated and unscaled, (1, 0, 0) becomes (1, 2, 0).
        // The fields must therefore be in place before this, and moving one later does not update
        // the presets.
        control->ZanPosDataList.push_back({p.DataName,
                                           parent,
                                           parent->transform().TransformPoint(p.Position),
                                           {p.Scale, p.Scale, 1}});
    }
    control->anim->SetSkin(v.skin_1_basic);
    // Done after the loop above, when the presets are in the list.
    control->ZanPosDataSET(PlayerSkelContorl::kPresetNormal);
    return control;
}

// Puts the boss, its animator holder and both cameras under the boss field, so that they disappear
// with it in normal play.
WB_Animator* WB_Scene::BuildBoss(engine::GameObject* worldBossField, WB_Manager* manager,
                                       const WB_Values& v) {
    engine::GameObject* boss = UiBuilder::Child(worldBossField, "WB_Boss");
    boss->transform().SetLocalPosition(v.BossPosition);
    boss->transform().SetLocalScale({v.BossSideScale, v.BossSideScale, v.BossSideScale});
    auto* picture = boss->AddComponent<engine::SpriteRenderer>();
    picture->sprite = v.BossSprite;
    picture->size = {v.BossSize, v.BossSize};
    auto* anim = boss->AddComponent<engine::Animator>();
    // Idle is made here and looped; the manager's other states, Skill3, AttackWait, Hit and
    // StrongAttack, have to come from BossStates under exactly those names.
    anim->AddState(WB_Manager::kStateIdle, 1, true);
    for (const WB_Values::State& state : v.BossStates)
        anim->AddState(state.name, state.length, state.loop);
    auto* shout = UiBuilder::Child(boss, "ps_forceShout")->AddComponent<engine::ParticleSystem>();
    // Kept silent at the start; the counter plays it with each shake of the second camera.
    shout->playOnAwake = false;

    auto* holder = UiBuilder::Child(worldBossField, "WB_Animator")->AddComponent<WB_Animator>();
    // The holder has no animator itself; WB_Animator finds the boss's through this pivot.
    holder->pivot = boss;
    holder->ps_forceShout = shout;
    // The field is hidden in normal play, where a search would not find the holder.
    WB_Animator::SetInstance(holder);

    CameraShake* shakers[2] = {};
    engine::Camera* cameras[2] = {};
    // Both cameras start from the same place and angle, each with its own shaker, so the entrance
    // can shake the first and the counter the second.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* object = UiBuilder::Child(worldBossField, "Cam" + std::to_string(i + 1));
        object->transform().SetLocalPosition(ToVector(v.CameraResetPos));
        object->transform().SetLocalEulerAngles(ToVector(v.CameraResetRot));
        cameras[i] = object->AddComponent<engine::Camera>();
        shakers[i] = object->AddComponent<CameraShake>();
        // The shaker gets the same values as the transform above; the two must agree, or its rest
        // position would differ from the camera's.
        shakers[i]->ResetPos = ToVector(v.CameraResetPos);
        shakers[i]->ResetRot = ToVector(v.CameraResetRot);
    }
    cameras[1]->depth = kCounterCameraDepth;
    // Off until SwitchCamWBAction turns it on and the first one off; ClearBattleViews and
    // SwitchCamWBWait turn them back.
    cameras[1]->SetEnabled(false);
    manager->Cam1 = cameras[0];
    manager->Cam2 = cameras[1];
    manager->shakeScript_Cam1 = shakers[0];
    manager->shakeScript_Cam2 = shakers[1];
    return holder;
}

// Makes the labels without text: InitWB writes them at the entrance, before the screen is shown,
// and the attack time and its bar are then updated by each frame of an open window.
void WB_Scene::BuildBattleHud(engine::GameObject* screen, WB_Manager* manager) {
    manager->WB_Name_Title = UiBuilder::WhiteLabel(screen, "WB_Name_Title", kNameTitle, kTitleFontSize);
    manager->WB_HP_Title = UiBuilder::WhiteLabel(screen, "WB_HP_Title", kHPTitle, kSmallFontSize);
    manager->WB_HP_Fillamount = UiBuilder::FillBar(screen, "WB_HP_Fillamount", kHPBar, kHPFill);
    manager->WB_EnableAttackTime =
        UiBuilder::WhiteLabel(screen, "WB_EnableAttackTime", kAttackTime, kFontSize);
    manager->WB_EnableAttackFillamount =
        UiBuilder::FillBar(screen, "WB_EnableAttackFillamount", kAttackBar, kWindowFill);
    UiBuilder::LabelledButton leave = UiBuilder::Button(screen, "Btn_WB_Exit", kLeaveButton, kFontSize);
    leave.label->text = kCloseText;
    // Works at any step of the battle on screen, because WB_UI_SET(false) stops the routines
    // itself. The manager must outlive the button, as the listener keeps a plain pointer; the same
    // holds for the other listeners here.
    leave.button->onClick.AddListener([manager] { manager->WB_UI_SET(false); });
    manager->warningObject = UiBuilder::Picture(screen, "WB_Warning", kWarning, "Boss_Warning")->gameObject();
    manager->warningObject->SetActive(false);
}

// Gives each button an outer object with the receiver and the burst, and an inner one, the pivot,
// that is shown and hidden. The counter moves the outer object, so button and burst move together.
void WB_Scene::BuildCounterButtons(engine::GameObject* screen, WB_Manager* manager,
                                         const WB_Values& v) {
    engine::GameObject* area = UiBuilder::Child(screen, "StrongAttackTouchButtons");
    // The counter's random positions are relative to this area: with the area at (0, -50), a
    // button placed at (100, 80) appears at (100, 30) on the screen.
    area->transform().SetAnchoredPosition({v.ButtonArea.x, v.ButtonArea.y});
    const engine::Vector2 size{v.ButtonSize, v.ButtonSize};
    for (auto [side, buttons] : {std::pair{"Left", &manager->StrongAttackTouchButtons_Left},
                                 std::pair{"Right", &manager->StrongAttackTouchButtons_Right}}) {
        for (size_t i = 0; i < kButtonsPerSide; ++i) {
            engine::GameObject* object =
                UiBuilder::Child(area, std::string("TouchBtn_") + side + "_" + std::to_string(i));
            object->transform().SetSize(size);
            auto* receiver = object->AddComponent<TouchBtnReceiver>();
            UiBuilder::LabelledButton button =
                UiBuilder::Button(object, "Btn_Touch", {{0, 0}, size}, kFontSize, "Btn_WB_Touch");
            receiver->pivot = button.button->gameObject();
            receiver->Btn_Touch = button.button;
            // A child of the outer object and not of the pivot: TouchSuccess hides the pivot just
            // before it plays the burst, which would vanish with it.
            receiver->psTouch = UiBuilder::Child(object, "psTouch")->AddComponent<engine::ParticleSystem>();
            receiver->psTouch->playOnAwake = false;
            // A touch hides the pivot, and that is what the counter's isShown() test reads at its
            // end.
            button.button->onClick.AddListener([receiver] { receiver->TouchSuccess(); });
            // Starts hidden; the counter shows the buttons one by one through ResetReceiver.
            receiver->pivot->SetActive(false);
            buttons->push_back(receiver);
        }
    }
}

// Makes the result panel as part of the battle screen, so leaving hides it with the screen. The
// entrance still has to switch it off, or it would return with the next battle.
void WB_Scene::BuildResult(engine::GameObject* screen, WB_Manager* manager) {
    engine::Image* panel = UiBuilder::Panel(screen, "pivot_WB_Result", kResultPanel, "Panel_WB_Result");
    engine::GameObject* result = panel->gameObject();
    manager->pivot_WB_Result = result;
    manager->WB_Result_TitleText =
        UiBuilder::Label(result, "WB_Result_TitleText", kResultTitle, kTitleFontSize);
    manager->WB_Result_ResultIconSpt =
        UiBuilder::Picture(result, "WB_Result_ResultIconSpt", kResultIcon, "Icon_WB_Result");
    manager->WB_Result_REsultIconText =
        UiBuilder::Label(result, "WB_Result_REsultIconText", kResultIconText, kFontSize);
    // The two arrays are parallel: the label made with names[i] is stored through lines[i]. A new
    // line needs an entry at the same place in both.
    engine::Text** lines[] = {&manager->WB_Result_PlayTime, &manager->WB_Result_RemainWBHP,
                              &manager->WB_Result_Deal, &manager->WB_Result_DealStack,
                              &manager->WB_Result_GetSoul};
    const char* names[] = {"WB_Result_PlayTime", "WB_Result_RemainWBHP", "WB_Result_Deal",
                           "WB_Result_DealStack", "WB_Result_GetSoul"};
    for (size_t i = 0; i < std::size(lines); ++i) {
        // The third line, i = 2, gets 20 - 52 * 2 = -84.
        const float y = kResultLineTop + kResultLineStep * static_cast<float>(i);
        *lines[i] = UiBuilder::Label(result, names[i], {{0, y}, kResultLineSize}, kFontSize);
    }
    result->SetActive(false);
}

// Builds the open button, the panel with its two boards, and the buttons for entering and ranking.
// The component sits on the holder, so it stays active while the panel is closed.
WB_TAB* WB_Scene::BuildTab(engine::GameObject* canvas, engine::GameObject* windows, engine::GameObject* holder,
                                 WB_Manager* manager) {
    auto* tab = holder->AddComponent<WB_TAB>();
    UiBuilder::LabelledButton open =
        UiBuilder::Button(canvas, "Btn_WB_Tab", kTabButton, kFontSize, "Btn_WorldBoss");
    open.button->onClick.AddListener([tab] { tab->Open_WB_Tab(); });

    engine::GameObject* group =
        UiBuilder::Panel(windows, "WB_Group", kTabPanel, "Panel_WorldBoss")->gameObject();
    tab->WB_Group = group;
    tab->WB_BattleBoard = UiBuilder::Child(group, "WB_BattleBoard");
    tab->WB_RankBoard = UiBuilder::Child(group, "WB_RankBoard");
    engine::GameObject* board = tab->WB_BattleBoard;
    // Here too the fields and the names must keep the same order; that order is also the one on
    // the panel, from top to bottom.
    engine::Text** lines[] = {&tab->WB_Name_01, &tab->WB_Name_02,        &tab->WB_Level,       &tab->WB_HPMAX,
                              &tab->RemainHP,   &tab->WB_IFSOUL_CHALAGE, &tab->WB_IFSOUL_CLEAR};
    const char* names[] = {"WB_Name_01", "WB_Name_02",        "WB_Level",       "WB_HPMAX",
                           "RemainHP",   "WB_IFSOUL_CHALAGE", "WB_IFSOUL_CLEAR"};
    for (size_t i = 0; i < std::size(lines); ++i) {
        const float y = kTabLineTop + kTabLineStep * static_cast<float>(i);
        *lines[i] = UiBuilder::Label(board, names[i], {{0, y}, kTabLineSize}, kFontSize);
    }
    tab->RankPrice_IFSOUL = UiBuilder::Label(board, "RankPrice_IFSOUL", kRankPrice, kFontSize);
    UiBuilder::LabelledButton enter =
        UiBuilder::Button(board, "Btn_WB_Entrace", kEnterButton, kFontSize, "Btn_WB_Entrace");
    enter.button->onClick.AddListener([manager] { manager->WB_Entrace(); });
    // The label is bound to a text key instead of being given a fixed text, as is the ranking
    // button's below.
    LocalizationUpdateComponentText::BindLabel(kChallengeKey, enter.label);
    UiBuilder::LabelledButton rank =
        UiBuilder::Button(board, "Btn_SendWBRankData", kRankButton, kFontSize, "Btn_WB_Rank");
    rank.button->onClick.AddListener([tab] { tab->SendWBRankData(); });
    LocalizationUpdateComponentText::BindLabel(kRankingKey, rank.label);
    MenuBar::AddCloseButton(group);
    // Over the main screen as the menu windows are, and closed by the back key as they are.
    ReActUI::Required().popupList.push_back(group);
    group->SetActive(false);
    // The battle board is left active, so it is the one showing when the panel is first activated.
    tab->WB_RankBoard->SetActive(false);

    // Replaces the list, so entries added earlier would be lost. With the panel in it, entering a
    // battle closes the tab and leaving the battle shows it again.
    manager->NormalUIList = {open.button->gameObject(), group};
    return tab;
}

// Makes two full-size black curtains directly on the canvas. They can't be part of the battle
// screen, since the first one plays while that screen is still hidden.
void WB_Scene::BuildDissolves(engine::GameObject* canvas, WB_Manager* manager,
                                    const WB_Values& v) {
    // Addresses of the manager's fields, so that the loop below fills them directly.
    engine::DissolveEffect** effects[] = {&manager->dissolve, &manager->dissolve2};
    const char* names[] = {"WB_Dissolve", "WB_Dissolve2"};
    for (size_t i = 0; i < std::size(effects); ++i) {
        engine::Image* curtain =
            UiBuilder::Panel(canvas, names[i], {{0, 0}, UiBuilder::kCanvasSize}, kCurtain);
        *effects[i] = curtain->gameObject()->AddComponent<engine::DissolveEffect>();
        (*effects[i])->duration = v.DissolveSeconds;
        // ShowDissolve activates a curtain when its turn comes; the entrance hides it after
        // waiting for the duration set here.
        curtain->gameObject()->SetActive(false);
    }
}

// Collects the groups around the enemies, the boss and the retry button. It reads PlayerCombat's
// fields as they are now, so these must be filled before Build; an enemy added later would stay
// visible in the boss battle.
std::vector<engine::GameObject*> WB_Scene::NormalCombatViews() {
    std::vector<engine::GameObject*> views;
    const PlayerCombat& combat = PlayerCombat::Required();
    // The parent is taken so that what stands beside the enemy in its group is hidden too. Entries
    // must not be null and need a parent; the boss and the retry button below may be missing.
    for (const EnemyReceiver* slot : combat.normals) views.push_back(slot->gameObject()->parent());
    if (combat.boss) views.push_back(combat.boss->gameObject()->parent());
    if (combat.pivot_BOSS_RetryBtn) views.push_back(combat.pivot_BOSS_RetryBtn->parent());
    return views;
}
