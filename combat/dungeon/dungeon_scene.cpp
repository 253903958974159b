/*
 * Puts the dungeon window together and wires it to combat, the HUD and the window registry. Build
 * makes the panel and its control, leaves a card factory in DungeonTable, adds the boss
 * information group, closes the panel, links the HUD and makes the cover last. Build itself makes
 * no card: each call of the stored factory makes one and hands it to the control. The button
 * handlers and HUD links keep raw pointers to the control, cards and combat, so those objects must
 * live as long as the callbacks can fire.
 */
#include "combat/dungeon/dungeon_scene.h"

#include <string>

#include "combat/dungeon/dissolve_cover.h"
#include "engine/scene.h"
#include "engine/ui/dissolve_effect.h"
#include "shell/draw_view_data.h"
#include "shell/menu_bar.h"
#include "shell/re_act_ui.h"
#include "state/dungeon_table.h"
#include "state/ui_builder.h"

namespace {

constexpr engine::Color kPanelBack{0.1f, 0.1f, 0.15f, 0.95f};
constexpr engine::Color kCardBack{0.2f, 0.2f, 0.28f, 1};
constexpr engine::Color kCover = engine::Color::black();
constexpr const char* kCloseLabel = "X";
// Placeholder pictures of the card's own parts (the rows name the boss and item pictures).
constexpr const char* kUnlockMarkSprite = "Spt_UnlockMark";
constexpr const char* kClearMarkSprite = "Spt_ClearMark";
constexpr const char* kFightSprite = "Btn_Fight";

// The name must be a key of the map, since at() throws std::out_of_range for a missing one. A part
// newly used here therefore also needs its entry in the matching name list of DungeonValues.
UiBuilder::Box Part(const DungeonValues::Parts& parts, const char* name) {
    return ToBox(parts.at(name));
}

// The parts of one view, each at the box the scene values give under its name.
struct Parts {
    // Held by reference, so a Parts object may only be used while the values it was made from are
    // alive; here each one is a local of its builder.
    const DungeonValues::Parts& boxes;
    int32_t fontSize;

    engine::Text* Label(engine::GameObject* parent, const char* name) const {
        return UiBuilder::WhiteLabel(parent, name, Part(boxes, name), fontSize);
    }
    engine::Image* Picture(engine::GameObject* parent, const char* name, std::string sprite = {}) const {
        return UiBuilder::Picture(parent, name, Part(boxes, name), std::move(sprite));
    }
};

}  // namespace

DungeonControl* DungeonScene::Build(engine::GameObject* canvas, const DungeonValues& v, PlayerCombat* combat,
                                    ReActUI* hud, engine::GameObject* coverParent) {
    engine::Image* panel = UiBuilder::Panel(canvas, "Group_Dungeon", ToBox(v.Panel), kPanelBack);
    auto* control = panel->gameObject()->AddComponent<DungeonControl>();
    // The control and combat share this one panel object, so hiding it through either pointer
    // hides it for both.
    control->pivot = combat->Group_Dungeon = panel->gameObject();
    UiBuilder::LabelledButton close =
        UiBuilder::Button(panel->gameObject(), "Btn_Close", ToBox(v.ClosePanelButton), v.FontSize);
    close.label->text = kCloseLabel;
    close.button->onClick.AddListener([control] { control->Close(); });

    // The cards are made at the entry, one per dungeon row, into the strip (the main screen build).
    DungeonTable& tables = DungeonTable::Required();
    tables.pivot_Dungeon = UiBuilder::Child(panel->gameObject(), "pivot_Dungeon");
    // The factory outlives this call, so it copies the scene values; a captured reference could
    // dangle by the time a card is made. The index is the number of cards the control holds before
    // AddCard runs, so with none yet the new card gets index 0 and lies at FirstCard.
    tables.template_DungeonCard = [control, v](engine::GameObject* strip, const Dungeon& /*row*/) {
        DungeonReceiver* card = BuildCard(strip, control->DungeonCard.size(), v);
        control->AddCard(card);
        return card->gameObject();
    };
    BuildBossInfo(panel->gameObject(), control, v);
    control->Close();
    LinkToHud(control, combat, hud);
    // Comes last so that, when both share the canvas, the cover is made after the panel and draws
    // over it.
    BuildCover(coverParent ? coverParent : canvas, combat, v);
    return control;
}

void DungeonScene::LinkToHud(DungeonControl* control, PlayerCombat* combat, ReActUI* hud) {
    // Evaluated at each call, so the label follows the current fight. It gives no name outside
    // dungeon combat, and also when the dungeon row is not set, which keeps the next line from
    // reading through null.
    hud->links.dungeonName = [combat]() -> std::optional<std::string> {
        if (combat->combatType != CombatType::Dungeon || combat->dungeon_data == nullptr) return std::nullopt;
        return combat->dungeon_data->objectName;
    };
    // The HUD's open operation shows the window and asks for its cards.
    hud->links.layoutDungeonCards = [control](int32_t firstRow) {
        control->Refresh_RecommandStage(firstRow);
    };
    MenuBar::KeepAbove(control->pivot);
    DrawView_Data::Required().Register(control->pivot, {.show = {}, .mark = hud->Mark_Dungeon});
}

DungeonReceiver* DungeonScene::BuildCard(engine::GameObject* cards, size_t index, const DungeonValues& v) {
    UiBuilder::Box box = ToBox(v.FirstCard);
    // Cards stack downwards by lowering y: with FirstCard at y 300 and a CardStep of 120, index 0
    // lies at 300 and index 2 at 300 - 240 = 60.
    box.position.y -= v.CardStep * static_cast<float>(index);
    engine::GameObject* card =
        UiBuilder::Panel(cards, "DungeonCard_" + std::to_string(index), box, kCardBack)->gameObject();
    auto* receiver = card->AddComponent<DungeonReceiver>();
    const DungeonValues::Parts& p = v.CardParts;
    const Parts parts{p, v.FontSize};

    UiBuilder::LabelledButton info = UiBuilder::Button(card, "Spt_BOSS", Part(p, "Spt_BOSS"), v.FontSize);
    // The info button's own image doubles as the boss thumbnail, so changing the picture needs no
    // second object and a tap on the boss opens the information.
    receiver->Spt_BOSS = info.button->gameObject()->GetComponent<engine::Image>();
    info.button->onClick.AddListener([receiver] { receiver->TouchShowDungeonInfo(); });
    receiver->Text_BOSS_Name = parts.Label(card, "Text_BOSS_Name");
    receiver->Text_UnlockRecommandStage_Title = parts.Label(card, "Text_UnlockRecommandStage_Title");
    receiver->Text_RecommandStage = parts.Label(card, "Text_RecommandStage");
    receiver->Text_Dun_Front = parts.Label(card, "Text_Dun_Front");
    receiver->Spt_Reward_Text = parts.Label(card, "Spt_Reward_Text");
    receiver->Reward_Item_01_Image = parts.Picture(card, "Reward_Item_01_Image");
    receiver->Reward_Item_01_Info_Text = parts.Label(card, "Reward_Item_01_Info_Text");
    receiver->Reward_Item_02_Image = parts.Picture(card, "Reward_Item_02_Image");
    receiver->Reward_Item_03_Image = parts.Picture(card, "Reward_Item_03_Image");
    receiver->Spt_UnlockMark = parts.Picture(card, "Spt_UnlockMark", kUnlockMarkSprite)->gameObject();
    receiver->Spt_ClearMark = parts.Picture(card, "Spt_ClearMark", kClearMarkSprite)->gameObject();

    UiBuilder::LabelledButton fight =
        UiBuilder::Button(card, "Btn_Fight", Part(p, "Btn_Fight"), v.FontSize, kFightSprite);
    // The label lies over the button's swords.
    receiver->Text_Fight = UiBuilder::Outlined(fight.label);
    fight.button->onClick.AddListener([receiver] { receiver->Btn_TryToDungeon(); });
    // The price group hangs under the fight button, so its box is measured from the button and the
    // price text's box from the group. Hiding the group hides the price text with it and leaves
    // the button in place.
    receiver->pivot_Spt_Dun_Price =
        UiBuilder::Group(fight.button->gameObject(), "pivot_Spt_Dun_Price", Part(p, "pivot_Spt_Dun_Price"));
    receiver->Text_Dun_Price = parts.Label(receiver->pivot_Spt_Dun_Price, "Text_Dun_Price");
    return receiver;
}

void DungeonScene::BuildBossInfo(engine::GameObject* panel, DungeonControl* control, const DungeonValues& v) {
    BossInfo& info = control->bossInfo;
    // The group is stored in the control's own BossInfo, taken by reference above, so every
    // assignment below fills the control directly.
    engine::GameObject* group = info.pivot_BossInfo =
        UiBuilder::Panel(panel, "pivot_BossInfo", ToBox(v.BossInfoPanel), kPanelBack)->gameObject();
    const DungeonValues::Parts& p = v.BossInfoParts;
    const Parts parts{p, v.FontSize};
    info.BossInfo_Spt = parts.Picture(group, "BossInfo_Spt");
    info.BossInfo_BigName = parts.Label(group, "BossInfo_BigName");
    info.BossInfo_Name = parts.Label(group, "BossInfo_Name");
    info.BossInfo_ReqireStage = parts.Label(group, "BossInfo_ReqireStage");
    info.BossInfo_Timer = parts.Label(group, "BossInfo_Timer");
    info.BossInfo_HP = parts.Label(group, "BossInfo_HP");
    info.BossInfo_GetableItem01 = BuildGetableItem(group, "BossInfo_GetableItem01", v.GetableItem01, v);
    info.BossInfo_GetableItem02 = BuildGetableItem(group, "BossInfo_GetableItem02", v.GetableItem02, v);
    // The box is looked up as Btn_Close_Info while the object is named Btn_Close, like the
    // window's own close button. Searching by object name must therefore start from the right
    // parent.
    UiBuilder::LabelledButton close =
        UiBuilder::Button(group, "Btn_Close", Part(p, "Btn_Close_Info"), v.FontSize);
    close.label->text = kCloseLabel;
    // Hides just the information group; the dungeon panel behind it stays open.
    close.button->onClick.AddListener([group] { group->SetActive(false); });
}

// Both drop items share the GetableParts boxes, which are measured from the item's group. Only the
// group's box differs, so moving a group moves its whole content and a change to GetableParts
// affects both items.
BossInfo::GetableItem DungeonScene::BuildGetableItem(engine::GameObject* parent, const char* name,
                                                     const SceneBox& box, const DungeonValues& v) {
    const Parts parts{v.GetableParts, v.FontSize};
    BossInfo::GetableItem item;
    item.group = UiBuilder::Group(parent, name, ToBox(box));
    item.title = parts.Label(item.group, "Title");
    item.Spt = parts.Picture(item.group, "Spt");
    item.Name = parts.Label(item.group, "Name");
    item.Option1 = parts.Label(item.group, "Option1");
    item.Option2 = parts.Label(item.group, "Option2");
    item.GetPer = parts.Label(item.group, "GetPer");
    return item;
}

void DungeonScene::BuildCover(engine::GameObject* canvas, PlayerCombat* combat, const DungeonValues& v) {
    // The whole canvas; taps go through it (combat is paused while it shows).
    engine::Image* picture =
        UiBuilder::Picture(canvas, "Load_DissolveScript", {{0, 0}, UiBuilder::kCanvasSize}, kCover);
    auto* dissolve = picture->gameObject()->AddComponent<engine::DissolveEffect>();
    dissolve->duration = v.DissolveSeconds;
    auto* cover = picture->gameObject()->AddComponent<DissolveCover>();
    cover->picture = picture;
    cover->dissolve = dissolve;
    // Hidden only once the effect and the cover component are wired to each other, so whoever
    // activates the object through combat's pointer finds it complete.
    picture->gameObject()->SetActive(false);
    combat->Load_DissolveScript = picture->gameObject();
}
