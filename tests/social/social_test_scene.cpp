/*
 * Fills the scene that the header's member initializers have already created: English texts, empty
 * preferences, equipment rows and a zeroed record. Texts and preferences are shared by the whole
 * process, so they are cleared before and after each test.
 */
#include "tests/social/social_test_scene.h"


namespace socialtest {

SocialTestScene::SocialTestScene() {
    Localization::Reset();
    Localization::SetLanguage("EN");
    engine::PlayerPrefs::DeleteAll();
    scene.MakeCurrent();
    // Combat's own frame is not under test: it only answers the pause questions.
    combat->SetEnabled(false);
    for (int32_t index = 0; index < kEquipRows; ++index) {
        std::shared_ptr<Equip> row;
        if (index == kPetRow) {
            row = std::make_shared<Pet>();
            row->Tabletype = EquipTableType::pet;
        } else {
            row = std::make_shared<Item>();
        }
        // The row's own index equals its place in equip_list.
        row->IndexOfList = index;
        row->objectName = "row_" + std::to_string(index);
        row->LocalizationTextKey = "UI_DEFAULT_038";
        row->spt_Index = "picture_" + std::to_string(index);
        row->MaxLevel = kMaxLevel;
        row->List_ability.resize(2);
        items->equip_list.push_back(row);
    }
    // One entry for each row of equip_list, so the same index serves both lists.
    record().EquipArray.assign(kEquipRows, 0);
    record().AchRecord.assign(9, 0);
    record().remain_potion = {0, 0, 0};
    record().List_activePet.clear();
    record().dia = 0;
    record().soul = 0;
}

SocialTestScene::~SocialTestScene() {
    Localization::Reset();
    engine::PlayerPrefs::DeleteAll();
}

void SocialTestScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(kFrame);
}

}  // namespace socialtest
