#include "growth/growth_services.h"

#include <string>

#include "combat/player_combat.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/player_data.h"

PlayerData* GrowthServices::Player() {
    return PlayerData::Instance();
}

ReActUI* GrowthServices::Hud() {
    return ReActUI::Instance();
}

void GrowthServices::PlaySound(SoundTarget target) {
    if (Sound* sound = Sound::i()) sound->PlaySound(target);
}

void GrowthServices::Save() {
    if (PlayerData* player = Player()) player->Save();
}

bool GrowthServices::PanelsPaused() {
    const PlayerCombat* combat = PlayerCombat::Instance();
    return combat != nullptr && (combat->isFirstLoginScreen() || combat->isCombatPause);
}

bool GrowthServices::IsRageMode() {
    const PlayerData* player = Player();
    return player && player->isRageMode && player->isRageMode();
}

void GrowthServices::RefreshEquipBonus() {
    if (PlayerData* player = Player()) player->RefreshEquipBonus();
}

void GrowthServices::ShowSprite(engine::Image* image, std::string_view sprite, bool fitLongest,
                                engine::Vector2 box, float k) {
    if (image == nullptr) return;
    image->sprite = std::string(sprite);
    const SpriteLoader* loader = SpriteLoader::Instance();
    image->transform().SetSize(loader ? loader->SetNativeSize(image, fitLongest, box.x, box.y, k) : box);
}

void GrowthServices::ShowNativeSprite(engine::Image* image, std::string_view sprite) {
    if (image == nullptr) return;
    image->sprite = std::string(sprite);
    const SpriteLoader* loader = SpriteLoader::Instance();
    const engine::Vector2 native = loader ? loader->FindSprite(image->sprite).size : engine::Vector2{};
    if (native.x > 0 && native.y > 0) image->transform().SetSize(native);
}
