// SelectItem's window and detail panel. The panel's actions are in select_item_actions.cpp.

#include "growth/select_item.h"

#include "combat/pet/pet_combat.h"
#include "engine/scene.h"
#include "growth/active_pet_list.h"
#include "growth/direct_purchase.h"
#include "growth/growth_layout.h"
#include "growth/growth_services.h"
#include "growth/how_to_get_text.h"
#include "growth/item_ability_text.h"
#include "growth/item_receiver.h"
#include "growth/text_format.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "shell/re_act_ui.h"
#include "state/player_data.h"
#include "state/ui_builder.h"

namespace {

// Captions of the equip button: the first for a row not owned, the next two for an owned pet in
// play or out of it, the last for an owned costume.
constexpr std::string_view kNotOwnedEquipKey = "UI_ETC_007";
constexpr std::string_view kPetInPlayKey = "UI_ETC_004";
constexpr std::string_view kPetOutKey = "UI_ETC_005";
constexpr std::string_view kWearKey = "UI_ETC_006";
constexpr std::string_view kHowToGetKey = "EQUIP_001";
constexpr std::string_view kMaxPrice = "MAX";
constexpr std::string_view kDiaIcon = "Img_Dia(High)";
constexpr std::string_view kSoulIcon = "Img_Soul(High)";
// A costume has no third ability line.
constexpr size_t kCostumeHiddenLine = 2;

// The index is the tab number given by TabOf, so this table, kTabKeys and the switch in TabOf must
// keep one order. These names only build object names such as "Tab_Relic"; the visible captions
// come from kTabKeys.
constexpr std::array<const char*, SelectItem::kTabCount> kTabNames = {"Normal", "Legend", "Relic", "Pet",
                                                                      "Cloth"};
constexpr std::array<const char*, SelectItem::kTabCount> kTabKeys = {"UI_GAME_026", "UI_GAME_027", "UI_GAME_028",
                                                                     "UI_GAME_029", "UI_GAME_030"};

std::string T(std::string_view key) {
    return Localization::GetText(key);
}

// Normal, legend and relic rows can only be enhanced, so one button is enough; pets and costumes
// also need the equip button. ShowButtons, ShowPrice and the picture sizing in Init all branch on
// this, so a row is treated alike in each.
bool OneButtonLayout(const Equip& row) {
    return row.Tabletype != EquipTableType::cloth && row.Tabletype != EquipTableType::pet;
}

// The price button: a currency icon and the price text.
struct PriceButton {
    engine::Button* button;
    engine::Text* price;
    engine::Image* icon;
};

PriceButton MakePriceButton(engine::GameObject* parent, const char* name, UiBuilder::Box box) {
    const GrowthLayout::Codex& l = GrowthLayout::Shipped().codex;
    const UiBuilder::LabelledButton made = UiBuilder::Button(parent, name, box, l.FontSize, "Btn_Price");
    // The button's built-in caption gives way to the separate price label and icon made below.
    made.label->gameObject()->SetActive(false);
    engine::GameObject* face = made.button->gameObject();
    engine::Image* icon = UiBuilder::Picture(face, std::string(name) + "_Icon", l.ButtonIcon);
    return {made.button, UiBuilder::Label(face, std::string(name) + "_Value", l.ButtonPrice, l.FontSize), icon};
}

// A box whose y is from the window's top edge, in the window's space.
UiBuilder::Box BelowWindowTop(const UiBuilder::Box& box) {
    // Positions count from the window's middle, so half the height is added: in a window 1000
    // high, a box at y -100 lands at 400.
    return {{box.position.x, MenuBar::kWindow.size.y / 2 + box.position.y}, box.size};
}

}  // namespace

// Builds the whole window once and fills the pointers the other methods use without a null test,
// so nothing else here may run before it. The listeners keep a plain pointer to the panel, which
// has to outlive its buttons.
SelectItem* SelectItem::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("SelectItem", parent);
    auto* panel = root->AddComponent<SelectItem>();
    const GrowthLayout::Codex& l = GrowthLayout::Shipped().codex;
    panel->pivot_Group_Index =
        UiBuilder::Panel(root, "pivot_Group_Index", MenuBar::kWindow, "Panel_Codex")->gameObject();
    engine::GameObject* detail =
        UiBuilder::Panel(panel->pivot_Group_Index, "Detail", BelowWindowTop(l.Detail), "Panel_CodexDetail")
            ->gameObject();

    panel->Spt_Item_Image = UiBuilder::Panel(detail, "Spt_Item_Image", l.Picture);
    panel->Text_ItemName = UiBuilder::Label(detail, "Text_ItemName", l.Name, l.NameFontSize);
    panel->Text_Item_Level = UiBuilder::Label(detail, "Text_Item_Level", l.Level, l.FontSize);
    // Each line sits one InfoStep below the one before: with a step of 40 the offsets are 0, -40
    // and -80. The line's object and its text are kept together because ShowAbilities switches the
    // one and writes the other.
    for (size_t i = 0; i < panel->_ItemInfo.size(); ++i) {
        const UiBuilder::Box box{{l.Info.position.x, l.Info.position.y - l.InfoStep * static_cast<float>(i)},
                                 l.Info.size};
        engine::Text* line = UiBuilder::Label(detail, "Spt_Item_InfoLine_" + std::to_string(i), box, l.FontSize,
                                              engine::TextAlignment::MiddleLeft);
        panel->_ItemInfo[i] = {line->gameObject(), line};
    }
    panel->petATKRATEtext = UiBuilder::Label(detail, "petATKRATEtext", l.PetDps, l.FontSize);

    panel->Group_OneButton = UiBuilder::Group(detail, "Group_OneButton", l.OneGroup);
    const PriceButton one = MakePriceButton(panel->Group_OneButton, "Btn_One_Item_Enhace", l.EnhanceButton);
    panel->Btn_One_Item_Enhace = one.button;
    panel->Text_One_Item_Enhance_Value = one.price;
    panel->Spt_Deco_Dia_One = one.icon;
    panel->Group_TwoButton = UiBuilder::Group(detail, "Group_TwoButton", l.TwoGroup);
    const PriceButton two = MakePriceButton(panel->Group_TwoButton, "Btn_Two_Item_Enhace", l.TwoEnhanceButton);
    panel->Btn_Two_Item_Enhace = two.button;
    panel->Text_Two_Item_Enhance_Value = two.price;
    panel->Spt_Deco_Dia_Two = two.icon;
    const UiBuilder::LabelledButton equip = UiBuilder::Button(panel->Group_TwoButton, "Btn_Two_Item_Equip",
                                                              l.TwoEquipButton, l.FontSize, "Btn_Equip");
    panel->Btn_Two_Item_Equip = equip.button;
    panel->Text_Two_Item_Equip_Value = equip.label;
    // One group at a time lies over the other; the first row shown picks its own.
    panel->Group_TwoButton->SetActive(false);

    const UiBuilder::LabelledButton howToGet =
        UiBuilder::Button(detail, "Btn_HowTogetable", l.HowToGetButton, l.FontSize, "Btn_HowToGet");
    LocalizationUpdateComponentText::BindLabel(std::string(kHowToGetKey), howToGet.label);
    panel->Btn_HowTogetable = howToGet.button;
    panel->Group_HowToGetInfo =
        UiBuilder::Panel(detail, "Group_HowToGetInfo", l.HowToGetInfo, "Panel_HowToGet")->gameObject();
    panel->Text_GetableInfomation = UiBuilder::Label(panel->Group_HowToGetInfo, "Text_GetableInfomation",
                                                     {{0, 0}, l.HowToGetInfo.size}, l.FontSize);
    // Starts closed; Open_HowToGetInfo flips it.
    panel->Group_HowToGetInfo->SetActive(false);
    const PriceButton purchase = MakePriceButton(detail, "Btn_GetPurchase", l.PurchaseButton);
    panel->Btn_GetPurchase = purchase.button;
    panel->Text_PurchasePrice = purchase.price;
    panel->Spt_PurchaseTypeIcon = purchase.icon;

    // The loop index ties a tab's button, picture, list and caption together, and the listener
    // keeps its own copy of it for SwitchTab.
    for (int i = 0; i < kTabCount; ++i) {
        const auto tab = static_cast<size_t>(i);
        const UiBuilder::LabelledButton button =
            UiBuilder::Button(panel->pivot_Group_Index, std::string("Tab_") + kTabNames[tab],
                              BelowWindowTop({{l.TabLeft + l.TabStep * static_cast<float>(i), l.TabY}, l.TabSize}),
                              l.FontSize);
        LocalizationUpdateComponentText::BindLabel(kTabKeys[tab], button.label);
        button.button->onClick.AddListener([panel, i] { panel->SwitchTab(i); });
        // The button's own image is kept because SwitchTab marks the open tab by changing its
        // sprite.
        panel->Btn_Select_Group[tab] = button.button->gameObject()->GetComponent<engine::Image>();
        panel->lists_[tab] =
            UiBuilder::Scroll(panel->pivot_Group_Index, std::string("IndexList_") + kTabNames[tab],
                              l.List.In(MenuBar::kWindow.size));
        panel->pivot_IndexList[tab] = panel->lists_[tab]->gameObject();
    }
    MenuBar::AddCloseButton(panel->pivot_Group_Index);
    // Must follow the loop, since SwitchTab touches the picture and list of every tab and these
    // pointers are null until then.
    panel->SwitchTab(0);

    // Both enhance buttons lead to the same action, which works on the row held in showData and
    // not on the button pressed.
    panel->Btn_One_Item_Enhace->onClick.AddListener([panel] { panel->EquipEnhance(); });
    panel->Btn_Two_Item_Enhace->onClick.AddListener([panel] { panel->EquipEnhance(); });
    panel->Btn_Two_Item_Equip->onClick.AddListener([panel] { panel->Do_Locate(); });
    panel->Btn_HowTogetable->onClick.AddListener([panel] { panel->Open_HowToGetInfo(); });
    panel->Btn_GetPurchase->onClick.AddListener([panel] { panel->PurchaseIndexItem(); });
    // Only the window is hidden, not the root with this component, so slots can be added before
    // the codex is first opened.
    panel->pivot_Group_Index->SetActive(false);
    return panel;
}

int SelectItem::TabOf(EquipTableType type) {
    switch (type) {
        case EquipTableType::normal:
            return 0;
        case EquipTableType::legend:
            return 1;
        case EquipTableType::relic:
            return 2;
        case EquipTableType::pet:
            return 3;
        case EquipTableType::cloth:
            return 4;
    }
    // Reached only by a value outside the listed types, which then falls into the first tab
    // instead of giving an index beyond the arrays.
    return 0;
}

// Slots fill the grid in the order of the calls. The tab is read from the row first, because the
// row is moved into the slot further down.
ItemReceiver* SelectItem::MakeReceiver(std::shared_ptr<Equip> row) {
    engine::ScrollView* list = lists_[static_cast<size_t>(TabOf(row->Tabletype))];
    // Counted before the new slot joins the list's content, so it is the slot's own zero-based
    // place.
    const size_t place = list->content->children().size();
    // Gives the slot two ways back to this panel: asking which row is shown, null before the first
    // Init, and asking to show a row. Both hold `this`, so the panel has to outlive its slots.
    ItemReceiver::Window window{[this] { return showData.get(); },
                                [this](std::shared_ptr<Equip> shown) { Init(std::move(shown)); }};
    ItemReceiver* slot = ItemReceiver::Create(list->content, std::move(row), std::move(window));
    const GrowthLayout::Codex& l = GrowthLayout::Shipped().codex;
    const auto columns = static_cast<size_t>(l.SlotColumns);
    UiBuilder::PlaceInGrid(slot->gameObject(), place, columns, {l.SlotStep, l.SlotStep});
    // The content grows with the last slot: place 7 in 5 columns is in row 7 / 5 + 1 = 2, so the
    // height is two steps.
    const size_t rows = place / columns + 1;
    list->SetContentSize({list->transform().size().x, l.SlotStep * static_cast<float>(rows)});
    ReceiverList.push_back(slot);
    return slot;
}

void SelectItem::OpenCodex() {
    pivot_Group_Index->SetActive(true);
    if (engine::GameObject* mark = ReActUI::Required().Mark_Index) mark->SetActive(false);
    // Goes over the slots of all tabs and calls each directly, where this class's own
    // CheckSelectItem would pass over those in hidden tabs.
    for (ItemReceiver* slot : ReceiverList) {
        slot->Init();
        slot->CheckSelectItem();
    }
}

void SelectItem::RelayoutPets() {
    PetCombat::Required().InitPetCombat();
}

std::optional<std::string> SelectItem::PetDpsText(const Equip& row) {
    for (const PetObject* pet : PetCombat::Required().pets) {
        // The roster may hold empty places and pets without data, so both are tested before the
        // name. Without a match the result is empty and ShowPrice leaves the damage text blank.
        if (pet && pet->data && pet->data->objectName == row.objectName) return pet->DPS;
    }
    return std::nullopt;
}

// Shows a row in a fixed order: showData first, then buttons, selection, picture and texts. A null
// row is ignored and the last one stays on show.
void SelectItem::Init(std::shared_ptr<Equip> row) {
    if (!row) return;
    showData = std::move(row);
    const Equip& shown = *showData;
    // Comes before the texts are filled, so that ShowPrice looks for the pet's damage text in the
    // roster as it is now laid out.
    if (shown.Tabletype == EquipTableType::pet) RelayoutPets();
    // A level of 1 or more means the row is owned; that one test decides which buttons appear.
    const int32_t level = PlayerData::OwnedLevel(shown);
    ShowButtons(shown, level >= 1);
    // The slots compare themselves with showData, so they are redrawn only after it has changed.
    CheckSelectItem();

    const GrowthLayout::Codex& l = GrowthLayout::Shipped().codex;
    if (OneButtonLayout(shown)) {
        GrowthServices::ShowSprite(Spt_Item_Image, shown.spt_Index, false, l.Picture.size, l.PictureFit);
    } else {
        Spt_Item_Image->sprite = shown.spt_Index;
        Spt_Item_Image->transform().SetSize(l.Picture.size);
    }
    // A row not owned is shown as level 1: with a MaxLevel of 50, level 0 reads "Lv.1 / 50". The
    // abilities and the price below still get the real level.
    Text_Item_Level->text = TextFormat::Fill(
        "Lv.{0} / {1}", {std::to_string(level >= 1 ? level : 1), std::to_string(shown.MaxLevel)});
    Text_ItemName->text = T(shown.LocalizationTextKey);
    if (shown.Enhance_PriceType != PriceType::Gold) {
        const std::string_view icon = shown.Enhance_PriceType == PriceType::Dia ? kDiaIcon : kSoulIcon;
        GrowthServices::ShowSprite(Spt_Deco_Dia_One, icon, false, l.ButtonIcon.size, l.ButtonIconFit);
        // The second button's icon copies picture and size from the first, so both layouts show
        // the same currency whichever group is on.
        Spt_Deco_Dia_Two->sprite = Spt_Deco_Dia_One->sprite;
        Spt_Deco_Dia_Two->transform().SetSize(Spt_Deco_Dia_One->transform().size());
    }
    ShowAbilities(shown, level);
    // The order of these last calls matters. The damage text is cleared before ShowPrice, which
    // writes it only for a pet found in the roster, and ShowAbilities runs earlier because
    // ShowPrice then blanks a costume's third line.
    petATKRATEtext->text.clear();
    ShowPrice(shown, level);
}

// Sets only the buttons of the row's own layout; the group around them is switched in ShowPrice.
// An owned row gets its enhance button, and a row not owned gets the how-to-get button in its
// place.
void SelectItem::ShowButtons(const Equip& row, bool owned) {
    const bool one = OneButtonLayout(row);
    if (one) {
        Btn_One_Item_Enhace->gameObject()->SetActive(owned);
        Btn_One_Item_Enhace->interactable = owned;
    } else {
        Btn_Two_Item_Enhace->gameObject()->SetActive(owned);
        Btn_Two_Item_Equip->gameObject()->SetActive(owned);
        Btn_Two_Item_Enhace->interactable = owned;
        Btn_Two_Item_Equip->interactable = owned;
    }
    Btn_HowTogetable->gameObject()->SetActive(!owned);
    // An owned row cannot be bought again.
    const DirectPurchase* purchase = owned ? nullptr : DirectPurchase::Find(row.IndexOfList);
    // Shown only when the row is not owned and DirectPurchase has an entry for its index. Price
    // and icon are written in that case alone, so a hidden button keeps its old ones.
    Btn_GetPurchase->gameObject()->SetActive(purchase != nullptr);
    if (purchase != nullptr) {
        Text_PurchasePrice->text = std::to_string(purchase->price);
        const std::string_view icon = purchase->currency == PriceType::Dia ? kDiaIcon : kSoulIcon;
        GrowthServices::ShowNativeSprite(Spt_PurchaseTypeIcon, icon);
    }
    if (!owned) {
        Text_GetableInfomation->text = HowToGetText::For(row);
        if (!one) Text_Two_Item_Equip_Value->text = T(kNotOwnedEquipKey);
        // The captions below describe what an owned pet or costume can do, so a row not owned
        // stops here.
        return;
    }
    if (row.Tabletype == EquipTableType::pet) {
        // The caption follows the saved list of active pets, not the pet objects in the scene.
        const bool inPlay = ActivePetList::Contains(PlayerData::Record().List_activePet, row.IndexOfList);
        Text_Two_Item_Equip_Value->text = T(inPlay ? kPetInPlayKey : kPetOutKey);
    } else if (row.Tabletype == EquipTableType::cloth) {
        Text_Two_Item_Equip_Value->text = T(kWearKey);
    }
}

void SelectItem::ShowAbilities(const Equip& row, int32_t level) {
    for (size_t i = 0; i < _ItemInfo.size(); ++i) {
        // The loop runs over the panel's three lines, not over the row's abilities: a row with two
        // leaves the third line blank, and a fourth would not be shown. The size test comes first
        // and guards the index; a locked ability blanks its line like a missing one.
        const bool present = i < row.List_ability.size() && !row.List_ability[i].isLock;
        _ItemInfo[i].Spt_arrowLine->SetActive(present);
        _ItemInfo[i].Spt_Item_InfoLine->text =
            present ? ItemAbilityText::CodexLine(row.List_ability[i], level, row.MaxLevel) : "";
    }
}

void SelectItem::ShowPrice(const Equip& row, int32_t level) {
    // The price of the next level: a default of 100 with 20 per level costs 100 + 20 * 3 = 160 at
    // level 3, and 100 at level 0. Both parts are widened to 64 bits before the multiplication, so
    // a high level cannot overflow 32 bits.
    const int64_t price =
        static_cast<int64_t>(row.Default_Price) + static_cast<int64_t>(row.Level_Per_Price) * level;
    // At MaxLevel or above there is no next level to pay for, so the word replaces the number.
    const std::string text = level < row.MaxLevel ? std::to_string(price) : std::string(kMaxPrice);
    const bool one = OneButtonLayout(row);
    // Exactly one group is on after this, which matters because the two lie over each other.
    Group_OneButton->SetActive(one);
    Group_TwoButton->SetActive(!one);
    if (one) {
        Text_One_Item_Enhance_Value->text = text;
        return;
    }
    Text_Two_Item_Enhance_Value->text = text;
    if (row.Tabletype == EquipTableType::pet) {
        if (const std::optional<std::string> dps = PetDpsText(row)) {
            petATKRATEtext->text = TextFormat::Fill("DPS {0}", {*dps});
        }
    } else {
        // Undoes what ShowAbilities may just have written on this line, so it has to run after it.
        _ItemInfo[kCostumeHiddenLine].Spt_arrowLine->SetActive(false);
        _ItemInfo[kCostumeHiddenLine].Spt_Item_InfoLine->text.clear();
    }
}

void SelectItem::CheckSelectItem() {
    for (ItemReceiver* slot : ReceiverList) {
        // Slots in a closed tab or a closed window are passed over; OpenCodex redraws those when
        // the window is shown.
        if (slot->gameObject()->activeInHierarchy()) slot->CheckSelectItem();
    }
}

// Sets every tab in one pass, so no record of the previous tab is needed; an index outside 0 to 4
// would close all five lists. showData is left alone, so the detail panel keeps its row when the
// tab changes.
void SelectItem::SwitchTab(int i) {
    for (int j = 0; j < kTabCount; ++j) {
        const auto tab = static_cast<size_t>(j);
        Btn_Select_Group[tab]->sprite = j == i ? Sprite_Select : Sprite_NonSelect;
        pivot_IndexList[tab]->SetActive(j == i);
    }
}

void SelectItem::Open_HowToGetInfo() {
    // Flips the panel's own flag and not its visibility in the scene, so the result does not
    // depend on whether the window around it is open.
    Group_HowToGetInfo->SetActive(!Group_HowToGetInfo->activeSelf());
}
