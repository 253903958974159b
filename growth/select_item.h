#pragma once
// The equipment codex window: the grid of slots in five tabs and the detail panel of the row last
// touched, with its actions: enhance an owned row for Dia or Soul, buy one of the four purchasable
// rows, wear a costume, and put a pet into play or take it out.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/link.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/date_time.h"
#include "state/equip.h"

class ItemReceiver;

// One ability line of the detail panel: the line's object and its text.
struct ItemInfo {
    engine::GameObject* Spt_arrowLine = nullptr;
    engine::Text* Spt_Item_InfoLine = nullptr;
};

class SelectItem : public engine::Component, public engine::Singleton<SelectItem> {
  public:
    static constexpr int kTabCount = 5;
    static constexpr int kInfoLineCount = 3;

    // Makes the codex window (hidden) under `parent` with its tabs and detail panel.
    static SelectItem* Create(engine::GameObject* parent);
    // The tab of a row's table type: normal, legend, relic, pet, cloth.
    static int TabOf(EquipTableType type);

    // Makes the row's slot in the grid of its tab and adds it to ReceiverList.
    ItemReceiver* MakeReceiver(std::shared_ptr<Equip> row);
    // The object holding a tab's slots (its list's content).
    engine::GameObject* TabSlots(int tab) const { return lists_[static_cast<size_t>(tab)]->content; }
    // Shows the codex window: hides the HUD's codex mark and redraws every slot.
    void OpenCodex();

    // Shows the row in the detail panel.
    void Init(std::shared_ptr<Equip> row);
    // Redraws the selection look of every active slot.
    void CheckSelectItem();
    void SwitchTab(int i);
    void Open_HowToGetInfo();

    // The enhance button: confirms and pays one level of the shown owned row.
    void EquipEnhance();
    // The purchase button: confirms and pays the shown row when it is one of the four and not owned.
    void PurchaseIndexItem();
    // The equip button: wears the shown costume, or puts the shown pet into play or takes it out.
    void Do_Locate();
    // The shown pet enters play (the earliest one leaving when three are in play) or leaves it.
    void AddEquip_PetList();

    std::shared_ptr<Equip> showData;
    std::vector<ItemReceiver*> ReceiverList;
    engine::GameObject* pivot_Group_Index = nullptr;
    engine::Image* Spt_Item_Image = nullptr;
    engine::Text* Text_Item_Level = nullptr;
    engine::Text* Text_ItemName = nullptr;
    std::array<ItemInfo, kInfoLineCount> _ItemInfo{};
    engine::Image* Spt_Deco_Dia_One = nullptr;
    engine::Image* Spt_Deco_Dia_Two = nullptr;
    engine::GameObject* Group_OneButton = nullptr;
    engine::Button* Btn_One_Item_Enhace = nullptr;
    engine::Text* Text_One_Item_Enhance_Value = nullptr;
    engine::GameObject* Group_TwoButton = nullptr;
    engine::Button* Btn_Two_Item_Enhace = nullptr;
    engine::Text* Text_Two_Item_Enhance_Value = nullptr;
    engine::Button* Btn_Two_Item_Equip = nullptr;
    engine::Text* Text_Two_Item_Equip_Value = nullptr;
    engine::Text* petATKRATEtext = nullptr;
    engine::Button* Btn_HowTogetable = nullptr;
    engine::GameObject* Group_HowToGetInfo = nullptr;
    engine::Text* Text_GetableInfomation = nullptr;
    engine::Button* Btn_GetPurchase = nullptr;
    engine::Image* Spt_PurchaseTypeIcon = nullptr;
    engine::Text* Text_PurchasePrice = nullptr;
    std::array<engine::Image*, kTabCount> Btn_Select_Group{};
    std::array<engine::GameObject*, kTabCount> pivot_IndexList{};  // each tab's list of slots
    std::string Sprite_Select = "Img_Tab_Select";
    std::string Sprite_NonSelect = "Img_Tab_NonSelect";

    // What the panel asks of components built elsewhere; an empty one stands for one not in the scene.
    struct Links {
        // Dresses the heroine in the costume's skin (and stores it in EquipCloth).
        engine::Link<void(const std::string& skin)> wearCostume{"SelectItem.wearCostume"};
        // The server clock (server time with the device's offset).
        engine::Link<platform::DateTime()> serverNow{"SelectItem.serverNow"};
    } links;

  private:
    // The scrolled list of each tab, on pivot_IndexList.
    std::array<engine::ScrollView*, kTabCount> lists_{};
    void ShowButtons(const Equip& row, bool owned);
    void ShowAbilities(const Equip& row, int32_t level);
    void ShowPrice(const Equip& row, int32_t level);
    void Grant(const std::shared_ptr<Equip>& row);
    // Lays the pet roster out again, when there is one.
    static void RelayoutPets();
    // The damage text of the first pet object of the roster with the row's objectName.
    static std::optional<std::string> PetDpsText(const Equip& row);
};
