/*
 * Forwards the panels' requests to the shared sound, save, combat and sprite objects, looking each
 * one up at the time of the call so that no pointer to it is kept here.
 */
#include "growth/growth_services.h"

#include <string>

#include "combat/player_combat.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/player_data.h"

void GrowthServices::PlaySound(SoundTarget target) {
    Sound::Required().PlaySound(target);
}

void GrowthServices::Save() {
    PlayerData::Required().Save();
}

bool GrowthServices::PanelsPaused() {
    const PlayerCombat& combat = PlayerCombat::Required();
    return combat.isFirstLoginScreen() || combat.isCombatPause;
}

bool GrowthServices::IsRageMode() {
    const PlayerData& player = PlayerData::Required();
    // The member is a callable that may be unset; unset counts as no rage mode.
    return player.isRageMode && player.isRageMode();
}

void GrowthServices::RefreshEquipBonus() {
    PlayerData::Required().RefreshEquipBonus();
}

void GrowthServices::ShowSprite(engine::Image* image, std::string_view sprite, bool fitLongest,
                                engine::Vector2 box, float k) {
    if (image == nullptr) return;
    // The name is set before sizing because SetNativeSize works from the image it is given.
    image->sprite = std::string(sprite);
    image->transform().SetSize(SpriteLoader::Required().SetNativeSize(image, fitLongest, box.x, box.y, k));
}

void GrowthServices::ShowNativeSprite(engine::Image* image, std::string_view sprite) {
    if (image == nullptr) return;
    image->sprite = std::string(sprite);
    const engine::Vector2 native = SpriteLoader::Required().FindSprite(image->sprite).size;
    // A size without both sides positive, such as 64 x 0, is not applied, though the new sprite
    // name stays.
    if (native.x > 0 && native.y > 0) image->transform().SetSize(native);
}
