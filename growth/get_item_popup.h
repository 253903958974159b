#pragma once
// The reward popup: every reward shown to the player waits in one first-in, first-out queue; the popup
// shows the head, and a tap on it drops the head and shows the next until the queue is empty. Also
// grants customer-service and attendance rewards together with their popups. Sequences that must wait
// for the player to see a reward wait until IsClosed().

#include <cstdint>
#include <deque>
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

    // Offers the queue to the HUD and to combat, whose rewards it announces.
    void AnswerHudAndCombat();

  private:
    void ShowHead();
    // Adds n of each potion, queueing one popup per potion (in the customer-service or the attendance
    // form), then refreshes the potion labels.
    void GrantPotions(int32_t n, bool attendance);
    bool GrantEquip(int32_t position);

    std::deque<GetItemData> queue_;
};
