#pragma once
// Test fixture of the codex: the growth scene with the codex window, the reward popup and a slot for
// every row added.

#include <memory>
#include <string>

#include "combat/pet/pet_combat.h"
#include "growth/get_item_popup.h"
#include "growth/item_receiver.h"
#include "growth/select_item.h"
#include "tests/growth/growth_scene_test.h"

namespace growthtest {

class CodexTest : public GrowthSceneTest {
  protected:
    CodexTest() { RunFrames(1); }

    // A row with its slot in the grid.
    template <class Row = Item>
    std::shared_ptr<Row> AddSlot(int32_t index, EquipTableType type, PriceType price = PriceType::Dia) {
        std::shared_ptr<Row> row = AddRow<Row>(index, type, price);
        slots.push_back(panel->MakeReceiver(row));
        return row;
    }
    ItemReceiver* SlotOf(const Equip& row) const {
        for (ItemReceiver* slot : slots) {
            if (slot->myData.get() == &row) return slot;
        }
        return nullptr;
    }
    // Confirms the message box's question (every action on its YES button runs).
    void ConfirmNotice() { notice->YES->onClick.Invoke(); }

    GetItemPopup* popup = GetItemPopup::Create(canvas);
    // The pets on the field, laid out again when one goes into play.
    PetCombat* roster = scene.CreateObject("PetCombat")->AddComponent<PetCombat>();
    SelectItem* panel = SelectItem::Create(canvas);
    std::vector<ItemReceiver*> slots;
};

}  // namespace growthtest
