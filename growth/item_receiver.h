#pragma once
// One slot of the equipment codex grid: the row's icon, its grade frame when owned, a grey cover when
// not, a new-item mark until the owned row has been looked at, the selection background and, for
// costumes and pets, the equipped mark. A tap shows the row in the detail panel.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/equip.h"

class ItemReceiver : public engine::Component {
  public:
    // What a slot asks of the window it sits in.
    struct Window {
        // The row the detail panel shows, null while it shows none.
        std::function<const Equip*()> shownRow;
        // Shows a row in the detail panel.
        std::function<void(std::shared_ptr<Equip>)> show;
    };

    // Makes a slot for the row under `parent` (its place is the grid's to set), named after the row.
    static ItemReceiver* Create(engine::GameObject* parent, std::shared_ptr<Equip> row, Window window);
    // Rows of one name are the same row, also across table loads.
    static bool SameRow(const Equip& a, const Equip& b);

    // Redraws icon, frame, cover and new-item mark.
    void Init();
    // The slot's tap: marks an owned row as looked at and shows it in the detail panel.
    void ShowMyData();
    // Redraws the selection background and the equipped mark (nothing while the panel shows no row).
    void CheckSelectItem();

    std::shared_ptr<Equip> myData;
    engine::Image* Spt_Item_SelectBG = nullptr;
    engine::Image* Spt_Item_Icon = nullptr;
    engine::Image* Spt_Item_Grade = nullptr;
    engine::Image* Spt_Item_Off = nullptr;
    engine::Image* Spt_Item_NewMark = nullptr;
    engine::GameObject* Spt_isEquip = nullptr;
    engine::Text* Text_isEquipText = nullptr;
    // Frames by grade; backgrounds: [0] not owned, [1] owned, [2] shown in the panel.
    std::array<std::string, 3> spt_Grade_list = {"Img_Grade_Normal", "Img_Grade_Rare", "Img_Grade_SR"};
    std::array<std::string, 3> spt_Select_list = {"Img_Slot_Off", "Img_Slot_On", "Img_Slot_Select"};

  protected:
    void OnEnable() override;

  private:
    Window window_;
};
