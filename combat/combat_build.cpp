/*
 * Assembles combat in one pass and hands back the parts other code needs. The field comes first
 * because later steps hang on it: pets and the world boss screen are built on its field object,
 * while the dungeon window and the HUD callbacks take its PlayerCombat. Moving a step up can
 * therefore leave it without its input.
 */
#include "combat/combat_build.h"

#include "combat/combat_scene.h"
#include "combat/combat_scene_values.h"
#include "combat/dungeon/dungeon_control.h"
#include "combat/dungeon/dungeon_scene.h"
#include "combat/effects/combat_effects_scene.h"
#include "combat/effects/combat_effects_values.h"
#include "combat/pet/pet_combat_scene.h"
#include "combat/pet/pet_combat_values.h"
#include "combat/player_combat.h"
#include "combat/world_boss/wb_scene.h"
#include "combat/world_boss/wb_tab.h"
#include "engine/camera.h"
#include "server/server_link.h"
#include "shell/draw_view_data.h"
#include "shell/localization_update_component_text.h"
#include "shell/re_act_ui.h"

namespace {

// The HUD's and the text refresher's questions about combat.
void AnswerHud(PlayerCombat* combat, ReActUI& hud, LocalizationUpdateComponentText& texts) {
    // These callbacks keep the raw `combat` pointer, so it must outlive the HUD and the text
    // refresher.
    hud.links.isCombatPause = [combat] { return combat->isCombatPause; };
    hud.links.isCombatWorldBoss = [combat] { return combat->isCombatWorldBoss; };
    // Hands out the address, not the value, so the HUD can read and change PlayerCombat's own
    // switch.
    hud.links.autoPotionUse = [combat] { return &combat->AutoPotionUse; };
    hud.links.fullAutoCheatMode = [combat] { return &combat->FullAutoCheatMode; };
    texts.links.isCombatPause = [combat] { return combat->isCombatPause; };
}

}  // namespace

platform::Result<CombatBuild::Made> CombatBuild::Build(const UiLayers& layers, PlayerData& player,
                                                       ReActUI& hud, LocalizationUpdateComponentText& texts) {
    // All five sets of values load before the first object is created, so a failed load returns
    // its error without leaving a half-built field in the scene.
    const auto values = CombatSceneValues::Load();
    if (!values) return platform::Fail(values.Error());
    const auto effects = CombatEffectsSceneValues::Load();
    if (!effects) return platform::Fail(effects.Error());
    const auto pets = PetCombatSceneValues::Load();
    if (!pets) return platform::Fail(pets.Error());
    const auto worldBoss = WB_SceneValues::Load();
    if (!worldBoss) return platform::Fail(worldBoss.Error());
    const auto dungeons = DungeonSceneValues::Load();
    if (!dungeons) return platform::Fail(dungeons.Error());

    Made made{};
    made.mainCamera =
        layers.field->scene()->CreateObject("Main Camera", layers.field)->AddComponent<engine::Camera>();
    // The HUD layer goes in as the pickup layer, which puts the pickups there instead of in the
    // field.
    const CombatScene::Components field = CombatScene::Build(layers.field, values.Value(), layers.hud);
    made.combat = field.combat;
    // Pets act after the heroine each frame, and are laid out by the first bonus recompute.
    PetCombatScene::Build(field.field, pets.Value(), &player);
    CombatEffectsScene::Build(layers.hud, effects.Value(), &player, layers.field);
    // The world boss screen needs the rage gauge, background, HUD and pets.
    const WB_Scene::Components boss =
        WB_Scene::Build(layers.hud, field.field, worldBoss.Value(), layers.windows);
    // The heroine comes out of the world boss build, so this pointer is null until that step has
    // run.
    made.heroine = boss.heroine;
    made.worldBossTab = boss.tab;
    made.worldBossTab->links.postForm = [](std::string_view path, const platform::Form& form) {
        return ServerLink::Post(path, form);
    };
    made.dungeon = DungeonScene::Build(layers.windows, dungeons.Value(), made.combat, &hud, layers.overlays);
    AnswerHud(made.combat, hud, texts);
    return made;
}
