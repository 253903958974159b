#pragma once
// The dungeon panel: lays its cards out from a row of the dungeon table on, and fills the boss
// information panel of a dungeon.

#include <cstdint>
#include <vector>

#include "combat/dungeon/boss_info.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "state/dungeon.h"

class DungeonReceiver;

class DungeonControl : public engine::Component, public engine::Singleton<DungeonControl> {
  public:
    engine::GameObject* pivot = nullptr;
    // One card per dungeon row, in table order.
    std::vector<DungeonReceiver*> DungeonCard;
    BossInfo bossInfo;

    // Takes the card as the next one and listens to it: an entry closes the panel, its info button shows
    // the boss information.
    void AddCard(DungeonReceiver* card);
    // Hides the boss information and the panel, and tells the HUD the window is closed.
    void Close();
    // Card i shows row start + i; the walk ends at the first row missing from the table or from either
    // of the record's dungeon lists, and the cards after it keep their state. The HUD's new-dungeon
    // mark is hidden: the player has seen the cards.
    void Refresh_RecommandStage(int32_t start);
    void BossInfoRefresh(const Dungeon& dungeon);

  private:
    static void FillGetableItem(const BossInfo::GetableItem& view, const Item* item, float chance);
};
