#pragma once
// Test fixture: a scene with the services the growth panels use (record and tables, text refresher,
// HUD, message box, a paused combat component for the pause state), run in fixed 0.025 s frames with
// the game's English texts, and a small equipment table built in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/player_combat.h"
#include "engine/player_prefs.h"
#include "engine/recording_audio_backend.h"
#include "engine/scene.h"
#include "shell/localization.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/cloth.h"
#include "state/item.h"
#include "state/item_table.h"
#include "state/pet.h"
#include "state/player_data.h"
#include "tests/support/game_services.h"

namespace growthtest {

class GrowthSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.025f;

    GrowthSceneTest() {
        Localization::Reset();
        Localization::SetLanguage("EN");
        engine::PlayerPrefs::DeleteAll();
        // Combat's own frame is not under test: it stays disabled and only answers the pause questions.
        combat->SetEnabled(false);
        record().AchRecord.assign(9, 0);
        record().remain_potion = {0, 0, 0};
        record().BuffArray = {0, 0, 0};
        record().List_activePet.clear();
        record().gold = 0;
        record().dia = 0;
        record().soul = 0;
    }
    ~GrowthSceneTest() override {
        Localization::Reset();
        engine::PlayerPrefs::DeleteAll();
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(kFrame);
    }

    PlayerSaveData& record() { return player->saveData(); }
    std::string Text(const char* key) const { return Localization::GetText(key); }

    // An equipment row of the given kind at list position `index`, with two unlocked ATK abilities.
    template <class Row = Item>
    std::shared_ptr<Row> AddRow(int32_t index, EquipTableType type, PriceType price = PriceType::Dia) {
        auto row = std::make_shared<Row>();
        row->IndexOfList = index;
        row->Tabletype = type;
        row->objectName = "row_" + std::to_string(index);
        row->LocalizationTextKey = "UI_DEFAULT_038";
        row->spt_Index = "picture_" + std::to_string(index);
        row->Thumnail_index = "icon_" + std::to_string(index);
        row->MaxLevel = 5;
        row->Enhance_PriceType = price;
        row->Default_Price = 10;
        row->Level_Per_Price = 5;
        Ability ability;
        ability.Default_Status_Value = 2;
        ability.Level_Per_Status = 1;
        row->List_ability = {ability, ability};
        // Positions skipped so far hold plain unowned items, so the list has no holes.
        while (items->equip_list.size() <= static_cast<size_t>(index)) {
            auto filler = std::make_shared<Item>();
            filler->IndexOfList = static_cast<int32_t>(items->equip_list.size());
            filler->List_ability.resize(2);
            items->equip_list.push_back(filler);
        }
        items->equip_list[static_cast<size_t>(index)] = row;
        if (record().EquipArray.size() <= static_cast<size_t>(index))
            record().EquipArray.resize(index + 1, 0);
        return row;
    }
    std::shared_ptr<Pet> AddPet(int32_t index) { return AddRow<Pet>(index, EquipTableType::pet); }
    std::shared_ptr<Cloth> AddCloth(int32_t index, std::string skin) {
        auto cloth = AddRow<Cloth>(index, EquipTableType::cloth);
        cloth->clothStringData = std::move(skin);
        return cloth;
    }

    engine::RecordingAudioBackend backend;
    engine::Scene scene;
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    testsupport::GameServices services = testsupport::GameServices::Add(scene);
    PlayerData* player = services.player;
    ItemTable* items = services.items;
    PlayerCombat* combat = scene.CreateObject("PlayerCombat")->AddComponent<PlayerCombat>();
    Notice* notice = Notice::Create(canvas);
    ReActUI* hud = ReActUI::Create(canvas);
    SpriteLoader* sprites = SpriteLoader::Create(canvas);
    Sound* sound = Sound::Create(canvas);
};

}  // namespace growthtest
