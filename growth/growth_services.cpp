#include "growth/growth_services.h"

#include <algorithm>
#include <limits>
#include <string>

#include "combat/player_combat.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/player_data.h"

PlayerData* GrowthServices::Player() {
    return PlayerData::Instance();
}

PlayerSaveData* GrowthServices::Record() {
    PlayerData* player = Player();
    return player ? &player->saveData() : nullptr;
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

void GrowthServices::RaiseAchievement(AchType counter, int32_t by) {
    PlayerSaveData* data = Record();
    const auto index = static_cast<size_t>(counter);
    if (data == nullptr || index >= data->AchRecord.size()) return;
    const int64_t raised = static_cast<int64_t>(data->AchRecord[index]) + by;
    data->AchRecord[index] = static_cast<int32_t>(std::clamp<int64_t>(
        raised, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // The achievement panel redraws its row through the HUD's link once it exists.
    ReActUI* hud = Hud();
    if (hud && hud->links.refreshAchievementRow)
        hud->links.refreshAchievementRow(static_cast<int32_t>(index));
}

int32_t GrowthServices::OwnedLevel(const Equip& row) {
    const int32_t* level = OwnedLevelEntry(row);
    return level ? *level : 0;
}

int32_t* GrowthServices::OwnedLevelEntry(const Equip& row) {
    PlayerSaveData* data = Record();
    if (data == nullptr || row.IndexOfList < 0 ||
        static_cast<size_t>(row.IndexOfList) >= data->EquipArray.size()) {
        return nullptr;
    }
    return &data->EquipArray[static_cast<size_t>(row.IndexOfList)];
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
