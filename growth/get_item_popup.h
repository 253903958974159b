#pragma once
// The reward popup: every reward shown to the player waits in one first-in, first-out queue; the popup
// shows the head, and a tap on it drops the head and shows the next until the queue is empty. Also
// grants customer-service and attendance rewards together with their popups, and the potions and
// equipment levels that mails share. Sequences that must wait for the player to see a reward wait
// until IsClosed().

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "growth/get_item_data.h"
#include "state/equip.h"
#include "state/potion_table.h"

class GetItemPopup : public engine::Component, public engine::Singleton<GetItemPopup> {
  public:
    // Makes the popup's objects under `parent` (the canvas), hidden, and returns the component.
    static GetItemPopup* Create(engine::GameObject* parent);
    static GetItemPopup* I() { return Instance(); }
    // True when no popup shows, also when the scene has no popup at all.
    static bool Closed();

    static GetItemData Make_Gid(std::string name, std::string spt_index, std::string EquipName,
                                std::string Line_01, std::string Line_02);
    // The entry of an equipment row: its name, picture and the level-1 lines of abilities 0 and 1.
    static GetItemData Make_Gid(const Equip& row);
    // The line of ability `index` at level 1; empty for an ability the row does not have.
    static std::string SetItemAbilityInfo(const Equip& row, size_t index);

    // Appends the entry, then shows the head (a popup already showing stays, its light replays).
    void PushQueue(GetItemData data);
    void PushQueue(const Equip& row);
    // The popup's tap: drops the head, then shows the next or hides.
    void NextPop();
    // Credits a customer-service gift ("DIA", "SOUL", "POTION") and queues its popups; no save.
    void PushQueue_CS(std::string_view kind, int32_t n);
    // Credits an attendance reward ("DIA", "SOUL", "POTION", "EQUIP" of a list position) and queues its
    // popups; no save.
    void PushQueue_ATTEND(std::string_view kind, int32_t n);

    bool IsClosed() const { return !pivot->activeSelf(); }
    const std::deque<GetItemData>& queue() const { return queue_; }

    engine::GameObject* pivot = nullptr;
    engine::ParticleSystem* ps_light = nullptr;
    engine::Image* Spt_ItemIcon = nullptr;
    engine::Text* Text_ItemName = nullptr;
    engine::Text* Text_Ability_01 = nullptr;
    engine::Text* Text_Ability_02 = nullptr;
    engine::Button* Btn_Next = nullptr;

    // Adds n of each potion to the record (held at the ends of the int32 range), calling `announce`
    // once a potion in table order, then refreshes the potion labels. Nothing without a record.
    static void GrantPotions(int32_t n, const std::function<void(const PotionRow&)>& announce);
    // One level of the equipment row at list position `position` (never past its top level), the
    // codex new-item mark and the row's popup, then the equipment bonuses. Nullptr (logged) when
    // there is no such row or the record has no level for it.
    static const Equip* GrantEquipLevel(int32_t position);

    // Offers the queue to the HUD and to combat, whose rewards it announces.
    void AnswerHudAndCombat();

  private:
    void ShowHead();

    std::deque<GetItemData> queue_;
};
