/*
 * Builds one codex slot and keeps its look in step with the player's record. Init draws what
 * depends on ownership, and CheckSelectItem draws what depends on the row shown in the detail
 * panel and on what is equipped. The slot reaches its window only through the two callbacks in
 * window_, and a tap goes through ShowMyData. A slot without a row ignores these calls.
 */
#include "growth/item_receiver.h"

#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "growth/active_pet_list.h"
#include "growth/growth_layout.h"
#include "growth/growth_services.h"
#include "shell/localization.h"
#include "state/cloth.h"
#include "state/player_data.h"
#include "state/ui_builder.h"

namespace {

constexpr int kLookedAt = 1;
constexpr std::string_view kWornKey = "UI_ETC_009";
constexpr std::string_view kInPlayKey = "UI_ETC_010";

// A slot's look; its layout is the growth layout's.
constexpr engine::Color kCoverTint{0.2f, 0.2f, 0.2f, 0.6f};
constexpr const char* kNewMarkSprite = "Mark_NewItem";

}  // namespace

ItemReceiver* ItemReceiver::Create(engine::GameObject* parent, std::shared_ptr<Equip> row, Window window) {
    const GrowthLayout::CodexSlot& l = GrowthLayout::Shipped().codexSlot;
    const std::string name = row->name.empty() ? row->objectName : row->name;
    engine::Image* background = UiBuilder::Panel(parent, name, {{0, 0}, l.Size});
    engine::GameObject* slot = background->gameObject();
    auto* receiver = slot->AddComponent<ItemReceiver>();
    receiver->Spt_Item_SelectBG = background;
    // The frame lies under the icon, so the icon shows whatever the frame's picture covers.
    receiver->Spt_Item_Grade = UiBuilder::Picture(slot, "Spt_Item_Grade", l.Frame);
    receiver->Spt_Item_Icon = UiBuilder::Picture(slot, "Spt_Item_Icon", l.Icon);
    // Made after the icon so the dark tint lies over it; the marks made later stay above the
    // cover.
    receiver->Spt_Item_Off = UiBuilder::Picture(slot, "Spt_Item_Off", l.Frame);
    receiver->Spt_Item_Off->color = kCoverTint;
    receiver->Spt_Item_NewMark = UiBuilder::Picture(slot, "Spt_Item_NewMark", l.NewMark);
    receiver->Spt_Item_NewMark->sprite = kNewMarkSprite;
    receiver->Spt_isEquip = UiBuilder::Picture(slot, "Spt_isEquip", l.EquipMark)->gameObject();
    receiver->Text_isEquipText =
        UiBuilder::Label(receiver->Spt_isEquip, "Text_isEquipText", {{0, 0}, l.EquipMark.size}, l.EquipFontSize);
    receiver->Spt_isEquip->SetActive(false);
    slot->AddComponent<engine::Button>()->onClick.AddListener([receiver] { receiver->ShowMyData(); });
    // The row must be in place before Init, which returns at once without one. It is moved only
    // here because the slot's name was read from it above.
    receiver->window_ = std::move(window);
    receiver->myData = std::move(row);
    receiver->Init();
    return receiver;
}

bool ItemReceiver::SameRow(const Equip& a, const Equip& b) {
    // Rows loaded twice have different addresses, so the name, objectName and list index are
    // compared, and all three must match.
    return &a == &b || (a.name == b.name && a.objectName == b.objectName && a.IndexOfList == b.IndexOfList);
}

void ItemReceiver::OnEnable() {
    if (!myData) return;
    Init();
    CheckSelectItem();
}

void ItemReceiver::Init() {
    if (!myData) return;
    const GrowthLayout::CodexSlot& l = GrowthLayout::Shipped().codexSlot;
    GrowthServices::ShowSprite(Spt_Item_Icon, myData->Thumnail_index, false, l.Icon.size, l.IconFit);
    const bool owned = PlayerData::OwnedLevel(*myData) >= 1;
    Spt_Item_Grade->SetEnabled(owned);
    if (owned) {
        const auto grade = static_cast<size_t>(myData->grade);
        // A grade outside the list uses the first frame: 1 gives Img_Grade_Rare, 3 gives
        // Img_Grade_Normal. A negative grade becomes a huge size_t and takes the same way.
        Spt_Item_Grade->sprite = grade < spt_Grade_list.size() ? spt_Grade_list[grade] : spt_Grade_list[0];
    }
    Spt_Item_Off->SetEnabled(!owned);
    Spt_Item_NewMark->SetEnabled(owned && engine::PlayerPrefs::GetInt(myData->objectName) == 0);
}

void ItemReceiver::ShowMyData() {
    if (!myData) return;
    // Stored before the Init below, which reads it back and removes the new-item mark. A tap on a
    // row not yet owned stores nothing, so the mark can still appear once the row is gained.
    if (PlayerData::OwnedLevel(*myData) >= 1) engine::PlayerPrefs::SetInt(myData->objectName, kLookedAt);
    window_.show(myData);
    Init();
}

void ItemReceiver::CheckSelectItem() {
    if (!myData) return;
    const Equip* shownRow = window_.shownRow();
    // With no row shown, the background and equipped mark stay as they were last drawn.
    if (shownRow == nullptr) return;
    const bool shown = SameRow(*shownRow, *myData);
    const bool owned = PlayerData::OwnedLevel(*myData) >= 1;
    // Being shown outranks ownership, so an unowned row open in the panel also gets background 2.
    Spt_Item_SelectBG->sprite = spt_Select_list[shown ? 2 : owned ? 1 : 0];

    const PlayerSaveData& data = PlayerData::Record();
    bool equipped = false;
    std::string_view markKey;
    // Costumes are recognized by their class and pets by table type. Other rows leave equipped
    // false, which hides the mark.
    if (const auto* cloth = dynamic_cast<const Cloth*>(myData.get())) {
        equipped = data.EquipCloth == cloth->clothStringData;
        markKey = kWornKey;
    } else if (myData->Tabletype == EquipTableType::pet) {
        equipped = ActivePetList::Contains(data.List_activePet, myData->IndexOfList);
        markKey = kInPlayKey;
    }
    Spt_isEquip->SetActive(equipped);
    if (equipped) Text_isEquipText->text = Localization::GetText(markKey);
}
