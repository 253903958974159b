#pragma once
// The scene values of the dungeon panel, its cards, the boss information panel and the dissolve cover,
// read from the data resource "scene/combat_dungeons.json". Boxes are in their parent's space.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "state/scene_box.h"

struct DungeonValues {
    using Parts = std::map<std::string, SceneBox, std::less<>>;

    // The parts of a card, in the card's space (the price text in the price pivot's). The boss
    // thumbnail is the info button; the fight button's label is the fight text.
    static constexpr std::array<const char*, 15> kCardParts = {"Spt_BOSS",
                                                               "Text_BOSS_Name",
                                                               "Text_UnlockRecommandStage_Title",
                                                               "Text_RecommandStage",
                                                               "Text_Dun_Front",
                                                               "Reward_Item_01_Image",
                                                               "Reward_Item_01_Info_Text",
                                                               "Reward_Item_02_Image",
                                                               "Reward_Item_03_Image",
                                                               "Spt_UnlockMark",
                                                               "Spt_ClearMark",
                                                               "pivot_Spt_Dun_Price",
                                                               "Text_Dun_Price",
                                                               "Btn_Fight",
                                                               "Spt_Reward_Text"};
    // The parts of the boss information panel, in the panel's space.
    static constexpr std::array<const char*, 7> kBossInfoParts = {
        "BossInfo_Spt",   "BossInfo_BigName", "BossInfo_Name", "BossInfo_ReqireStage",
        "BossInfo_Timer", "BossInfo_HP",      "Btn_Close_Info"};
    // The parts of one drop item of the boss information panel, in the item group's space.
    static constexpr std::array<const char*, 6> kGetableParts = {"Title",   "Spt",     "Name",
                                                                 "Option1", "Option2", "GetPer"};

    float DissolveSeconds = 0;
    int32_t FontSize = 0;
    SceneBox Panel;
    SceneBox ClosePanelButton;
    // Card 0's box; card i lies CardStep lower.
    SceneBox FirstCard;
    float CardStep = 0;
    Parts CardParts;
    SceneBox BossInfoPanel;
    Parts BossInfoParts;
    SceneBox GetableItem01;
    SceneBox GetableItem02;
    Parts GetableParts;
};

class DungeonSceneValues {
  public:
    static constexpr std::string_view kResource = "scene/combat_dungeons.json";

    // Every value must be present and of its type; sizes, the font and the dissolve time above 0.
    static platform::Result<DungeonValues> Parse(std::string_view text);
    static platform::Result<DungeonValues> Load();
};
