#include "combat/combat_services.h"

#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/player_data.h"

PlayerData* CombatServices::Player() {
    return PlayerData::Instance();
}

void CombatServices::PlaySound(SoundTarget target) {
    if (Sound* sound = Sound::i()) sound->PlaySound(target);
}

std::string CombatServices::SpriteName(std::string_view name) {
    return std::string(SpriteNameView(name));
}

std::string_view CombatServices::SpriteNameView(std::string_view name) {
    const SpriteLoader* loader = SpriteLoader::Instance();
    return loader ? std::string_view(loader->FindSprite(name).name) : name;
}
