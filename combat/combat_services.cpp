/*
 * Forwards to the scene's Sound and SpriteLoader; SpriteName copies what SpriteNameView returns,
 * so both give the same name.
 */
#include "combat/combat_services.h"

#include "shell/sound.h"
#include "shell/sprite_loader.h"

void CombatServices::PlaySound(SoundTarget target) {
    Sound::Required().PlaySound(target);
}

std::string CombatServices::SpriteName(std::string_view name) {
    return std::string(SpriteNameView(name));
}

std::string_view CombatServices::SpriteNameView(std::string_view name) {
    return SpriteLoader::Required().FindSprite(name).name;
}
