/*
 * Turns the parsed CombatEffectsValues into live objects under the canvas. Build runs one private
 * builder per feature; each makes a root object, adds the feature's component and fills that
 * component's public fields with the widgets it will drive. The helpers before the class make the
 * repeated parts: a potion's particle effect, a buff widget and a damage-number view. The links
 * between parts are set here too: taps reach PlayerUse, the animator's play state starts
 * DmgTextFloat, and the player's formulas can ask for rage mode.
 */
#include "combat/effects/combat_effects_scene.h"

#include <string>

#include "combat/effects/dmg_text_float.h"
#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/player_data.h"
#include "state/ui_builder.h"

namespace {

// The buttons lie over the HUD's potion pictures and only catch their taps.
constexpr engine::Color kInvisible = engine::Color::clear();
constexpr engine::Color kGaugeColour{0.25f, 0.05f, 0.05f, 0.8f};
constexpr engine::Color kBuffFillColour{0.95f, 0.8f, 0.2f, 1};

engine::ParticleSystem* PotionEffect(engine::GameObject* parent, std::string name,
                                     const CombatEffectsValues& v) {
    // The effect must not burst when the scene is built, so it waits for the Play call in
    // PlayerUse::UsePotion. Its duration equals the particle lifetime, so both end on the same
    // setting.
    auto* effect = UiBuilder::Place(parent, std::move(name), ToBox(v.PotionEffect))
                       ->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->burstCount = v.PotionEffectBurst;
    effect->startLifetime = v.PotionEffectLifetime;
    effect->duration = v.PotionEffectLifetime;
    return effect;
}

// Makes one hidden widget of a running buff. The kind indexes BuffIcons unchecked here and relies
// on CheckValues having refused kinds out of range. The number only keeps the names of widgets of
// one kind apart.
BuffUI BuffWidget(engine::GameObject* parent, const CombatEffectsValues::BuffWidget& w,
                  const CombatEffectsValues& v, size_t number) {
    const UiBuilder::Box box = ToBox(w.box);
    const std::string name = "BuffUI_" + std::to_string(w.kind) + "_" + std::to_string(number);
    BuffUI widget;
    // The widget's back holds the fill, the icon and the seconds.
    widget.obj_parent = UiBuilder::Picture(parent, name, box, UiBuilder::kBarBack)->gameObject();
    widget.spt_fillamount =
        UiBuilder::Picture(widget.obj_parent, "spt_fillamount", {{0, 0}, box.size}, kBuffFillColour);
    // The potion's icon at the left end, the seconds beside it.
    const float side = box.size.y;
    // Positions count from the widget's centre. In a 120 x 30 box the side is 30, so the icon's
    // centre is (30 - 120) / 2 = -45 and it covers -60 to -30.
    const UiBuilder::Box icon{{(side - box.size.x) / 2, 0}, {side, side}};
    widget.spt_Icon =
        UiBuilder::Picture(widget.obj_parent, "spt_Icon", icon, v.BuffIcons[static_cast<size_t>(w.kind)]);
    // The seconds take the width the icon leaves: in the same 120 x 30 box they are 90 wide around
    // x = 15, from -30 to 60.
    const UiBuilder::Box seconds{{side / 2, 0}, {box.size.x - side, side}};
    widget.text_remainTime =
        UiBuilder::Outlined(UiBuilder::Label(widget.obj_parent, "text_remainTime", seconds, v.BuffFontSize));
    widget.obj_parent->SetActive(false);
    return widget;
}

// A number view: its text, the critical label above it, and an animator whose play state floats the
// view up from the hit while it fades out; a new play starts the float again from the new hit.
engine::GameObject* NumberView(engine::GameObject* parent, size_t number, const CombatEffectsValues& v) {
    const UiBuilder::Box box = ToBox(v.DamageNumberView);
    engine::Text* text =
        UiBuilder::Label(parent, "DmgText_" + std::to_string(number), box, ShowDmgText::kNormalFontSize);
    engine::GameObject* view = text->gameObject();
    // The label is a child of the number's object, so it moves and fades with it. Its name must
    // stay kCriticalLabelName, because ShowDmgText::Start finds it by that name.
    engine::Text* label = UiBuilder::Label(view, ShowDmgText::kCriticalLabelName,
                                           {{0, box.size.y / 2}, box.size}, ShowDmgText::kNormalFontSize);
    label->color = ShowDmgText::kCriticalColor;
    auto* group = view->AddComponent<engine::CanvasGroup>();
    // A pooled view stays unseen until its first hit, when DmgTextFloat::Begin sets the alpha to
    // 1.
    group->alpha = 0;
    auto* anim = view->AddComponent<engine::Animator>();
    anim->AddState(CombatEffectsScene::kIdleState, v.DamageNumberSeconds, true);
    anim->AddState(ShowDmgText::kPlayState, v.DamageNumberSeconds);
    // Leaving the play state by itself is what ends a float: DmgTextFloat::LateUpdate sees another
    // state, writes the final pose and stops.
    anim->AddExitTransition(ShowDmgText::kPlayState, CombatEffectsScene::kIdleState);
    auto* motion = view->AddComponent<DmgTextFloat>();
    motion->anim = anim;
    motion->group = group;
    motion->rise = v.DamageNumberRise;
    // The callback keeps a bare pointer to the float, which sits on the same view as the animator
    // that holds the callback.
    anim->AddStateEnterBehaviour(ShowDmgText::kPlayState, [motion](const std::string&) { motion->Begin(); });
    return view;
}

}  // namespace

// Runs the builders in an order that also sets the order of siblings under the canvas: gauge,
// potions, buff widgets, then numbers. The returned pointers refer to components owned by their
// scene objects.
CombatEffectsScene::Components CombatEffectsScene::Build(engine::GameObject* canvas,
                                                         const CombatEffectsValues& values,
                                                         PlayerData* player,
                                                         engine::GameObject* backgroundParent) {
    Components built{};
    built.background = BuildBackground(backgroundParent ? backgroundParent : canvas, values);
    built.rage = BuildRage(canvas, values);
    built.use = BuildPotions(canvas, values);
    built.buffs = BuildBuffWidgets(canvas, values);
    built.numbers = BuildNumbers(canvas, values);
    if (player != nullptr) {
        // The function captures nothing and asks BerserkerRage at each call, so the formulas see
        // the current mode and not the one at build time.
        player->isRageMode = [] { return BerserkerRage::RageModeOn(); };
    }
    return built;
}

BGchanger* CombatEffectsScene::BuildBackground(engine::GameObject* canvas,
                                               const CombatEffectsValues& values) {
    engine::Image* picture = UiBuilder::Picture(canvas, "BGchanger", ToBox(values.Background));
    // Objects already under the parent, such as the HUD, would otherwise come before the new
    // picture in the sibling order and be covered by it.
    picture->gameObject()->SetAsFirstSibling();
    auto* background = picture->gameObject()->AddComponent<BGchanger>();
    background->mySprite = picture;
    background->DefaultBackground = values.DefaultBackground;
    background->BossBackGround = values.BossBackGround;
    return background;
}

// The gauge picture carries the component itself, and its value label fills the same box, centred
// on it.
BerserkerRage* CombatEffectsScene::BuildRage(engine::GameObject* canvas, const CombatEffectsValues& values) {
    const UiBuilder::Box box = ToBox(values.RageGauge);
    engine::Image* gauge = UiBuilder::Picture(canvas, "BerserkerRage", box, kGaugeColour);
    auto* rage = gauge->gameObject()->AddComponent<BerserkerRage>();
    rage->br_Value =
        UiBuilder::WhiteLabel(gauge->gameObject(), "br_Value", {{0, 0}, box.size}, values.RageFontSize);
    return rage;
}

PlayerUse* CombatEffectsScene::BuildPotions(engine::GameObject* canvas, const CombatEffectsValues& values) {
    // One root holds the component, the three effects and the buttons, so they share one place
    // among the canvas's children.
    engine::GameObject* root = UiBuilder::Child(canvas, "PlayerUse");
    auto* use = root->AddComponent<PlayerUse>();
    use->ps_RedPotion = PotionEffect(root, "ps_RedPotion", values);
    use->ps_GreenPotion = PotionEffect(root, "ps_GreenPotion", values);
    use->ps_YellowPotion = PotionEffect(root, "ps_YellowPotion", values);
    for (int32_t i = 0; i < kPotionKindCount; ++i) {
        const auto button =
            UiBuilder::Button(root, "Btn_Potion_" + std::to_string(i),
                              ToBox(values.PotionButtons[static_cast<size_t>(i)]), values.BuffFontSize);
        button.button->gameObject()->GetComponent<engine::Image>()->color = kInvisible;
        // The kind is captured by value, since the loop variable is gone by the time of a tap.
        // PlayerUse is looked up at the tap, so the listener holds no pointer to it.
        button.button->onClick.AddListener([i] { PlayerUse::Required().UsePotion(i); });
    }
    return use;
}

BuffControl* CombatEffectsScene::BuildBuffWidgets(engine::GameObject* canvas,
                                                  const CombatEffectsValues& values) {
    engine::GameObject* root = UiBuilder::Child(canvas, "BuffControl");
    auto* buffs = root->AddComponent<BuffControl>();
    // The position in this array is the potion kind: 0 red, 1 green, 2 yellow. It must keep the
    // order of PotionKind.
    std::vector<BuffUI>* lists[] = {&buffs->RedPotion, &buffs->GreenPotion, &buffs->YellowPotion};
    for (const CombatEffectsValues::BuffWidget& widget : values.BuffWidgets) {
        std::vector<BuffUI>& list = *lists[widget.kind];
        // The list's size before the push is the widget's number, so two widgets of kind 1 are
        // named BuffUI_1_0 and BuffUI_1_1. Widgets keep the order of the scene values within their
        // kind.
        list.push_back(BuffWidget(root, widget, values, list.size()));
    }
    return buffs;
}

ShowDmgText* CombatEffectsScene::BuildNumbers(engine::GameObject* canvas, const CombatEffectsValues& values) {
    engine::GameObject* root = UiBuilder::Child(canvas, "ShowDmgText");
    auto* numbers = root->AddComponent<ShowDmgText>();
    for (int32_t i = 0; i < values.DamageNumberPool; ++i) {
        // ShowDmgText::Start builds its working list from list_object, so the pool has to be
        // filled before Start runs.
        numbers->list_object.push_back(NumberView(root, static_cast<size_t>(i), values));
    }
    return numbers;
}
