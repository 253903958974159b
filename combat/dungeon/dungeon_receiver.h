#pragma once
// One dungeon card of the dungeon panel: shows its row's boss, stage, price and rewards, and carries
// the fight button with its free or paid confirmation and the entry itself.

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/dungeon.h"

class DungeonReceiver : public engine::Component {
  public:
    // `dungeon_CheckList` values.
    static constexpr int32_t kLocked = 0;
    static constexpr int32_t kCleared = 2;

    const Dungeon* data = nullptr;
    engine::Image* Spt_BOSS = nullptr;
    engine::Text* Text_BOSS_Name = nullptr;
    engine::Text* Text_UnlockRecommandStage_Title = nullptr;
    engine::Text* Text_RecommandStage = nullptr;
    engine::Text* Text_Dun_Front = nullptr;
    engine::Image* Reward_Item_01_Image = nullptr;
    engine::Text* Reward_Item_01_Info_Text = nullptr;
    engine::Image* Reward_Item_02_Image = nullptr;
    engine::Image* Reward_Item_03_Image = nullptr;
    engine::GameObject* Spt_UnlockMark = nullptr;
    engine::GameObject* Spt_ClearMark = nullptr;
    engine::GameObject* pivot_Spt_Dun_Price = nullptr;
    engine::Text* Text_Dun_Price = nullptr;
    engine::Text* Text_Fight = nullptr;
    engine::Text* Spt_Reward_Text = nullptr;
    // The fight has started (the panel closes).
    engine::Event<> entered;
    // The info button asks for the row's boss information.
    engine::Event<const Dungeon&> infoAsked;

    // Fills the card from its row, the row's check value and whether today's free entry is open.
    void Refresh(const Dungeon& row, int32_t checkValue, bool freeOpen);

    // The fight button: a free or paid confirmation, or the short-of-diamonds message.
    void Btn_TryToDungeon();
    void EnterPaid() { EnterTheDungeon(false); }
    void EnterFree() { EnterTheDungeon(true); }
    // Pays and starts the dungeon. Refused while a dungeon runs or a stage starts or clears; the free
    // entry and the diamonds are checked again, so a late or repeated confirm never pays twice.
    void EnterTheDungeon(bool free);
    // The info button: the boss information panel of this card's row.
    void TouchShowDungeonInfo();

  private:
    // The record has a free-entry flag for this card's row.
    bool hasRecordEntry() const;
    bool freeEntryOpen() const;
    static void ShowDropPicture(engine::Image* image, const Item* item);
    static void TellShortOfDia();
};
