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

UiBuilder::Box ToBox(const DungeonValues::Box& box) {
    return {{box.x, box.y}, {box.width, box.height}};
}

UiBuilder::Box Part(const DungeonValues::Parts& parts, const char* name) {
    return ToBox(parts.at(name));
}

// A picture that only decorates: taps go through it.
engine::Image* Picture(engine::GameObject* parent, const char* name, const UiBuilder::Box& box,
                       std::string sprite = {}) {
    engine::Image* image = UiBuilder::Panel(parent, name, box, std::move(sprite));
    image->raycastTarget = false;
    return image;
}

// An invisible parent that shows and hides its children together.
engine::GameObject* Group(engine::GameObject* parent, const char* name, const UiBuilder::Box& box) {
    engine::Image* image = Picture(parent, name, box);
    image->color = engine::Color::clear();
    return image->gameObject();
}

engine::Text* Label(engine::GameObject* parent, const char* name, const UiBuilder::Box& box, int32_t size) {
    engine::Text* text = UiBuilder::Label(parent, name, box, size);
    text->color = engine::Color::white();
    return text;
}

}  // namespace

DungeonControl* DungeonScene::Build(engine::GameObject* canvas, const DungeonValues& v, PlayerCombat* combat,
                                    ReActUI* hud, engine::GameObject* coverParent) {
    engine::Image* panel = UiBuilder::Panel(canvas, "Group_Dungeon", ToBox(v.Panel));
    panel->color = kPanelBack;
    auto* control = panel->gameObject()->AddComponent<DungeonControl>();
    control->pivot = combat->Group_Dungeon = panel->gameObject();
    UiBuilder::LabelledButton close =
        UiBuilder::Button(panel->gameObject(), "Btn_Close", ToBox(v.ClosePanelButton), v.FontSize);
    close.label->text = kCloseLabel;
    close.button->onClick.AddListener([control] { control->Close(); });

    // The cards are made at the entry, one per dungeon row, into the strip (the main screen build).
    if (DungeonTable* tables = DungeonTable::Instance()) {
        tables->pivot_Dungeon = canvas->scene()->CreateObject("pivot_Dungeon", panel->gameObject());
        tables->template_DungeonCard = [control, v](engine::GameObject* strip, const Dungeon& /*row*/) {
            DungeonReceiver* card = BuildCard(strip, control->DungeonCard.size(), v);
            control->AddCard(card);
            return card->gameObject();
        };
    }
    BuildBossInfo(panel->gameObject(), control, v);
    control->Close();
    LinkToHud(control, combat, hud);
    BuildCover(coverParent ? coverParent : canvas, combat, v);
    return control;
}

void DungeonScene::LinkToHud(DungeonControl* control, PlayerCombat* combat, ReActUI* hud) {
    hud->links.dungeonName = [combat]() -> std::optional<std::string> {
        if (combat->combatType != CombatType::Dungeon || combat->dungeon_data == nullptr) return std::nullopt;
        return combat->dungeon_data->objectName;
    };
    // The HUD's open operation shows the window and asks for its cards.
    hud->links.layoutDungeonCards = [control](int32_t firstRow) {
        control->Refresh_RecommandStage(firstRow);
    };
    DrawView_Data* views = DrawView_Data::I();
    if (views == nullptr) return;
    MenuBar::KeepAbove(control->pivot);
    views->Register(control->pivot, {.show = {}, .mark = hud->Mark_Dungeon});
}

DungeonReceiver* DungeonScene::BuildCard(engine::GameObject* cards, size_t index, const DungeonValues& v) {
    UiBuilder::Box box = ToBox(v.FirstCard);
    box.position.y -= v.CardStep * static_cast<float>(index);
    engine::Image* back = UiBuilder::Panel(cards, "DungeonCard_" + std::to_string(index), box);
    back->color = kCardBack;
    engine::GameObject* card = back->gameObject();
    auto* receiver = card->AddComponent<DungeonReceiver>();
    const DungeonValues::Parts& p = v.CardParts;

    UiBuilder::LabelledButton info = UiBuilder::Button(card, "Spt_BOSS", Part(p, "Spt_BOSS"), v.FontSize);
    receiver->Spt_BOSS = info.button->gameObject()->GetComponent<engine::Image>();
    info.button->onClick.AddListener([receiver] { receiver->TouchShowDungeonInfo(); });
    receiver->Text_BOSS_Name = Label(card, "Text_BOSS_Name", Part(p, "Text_BOSS_Name"), v.FontSize);
    receiver->Text_UnlockRecommandStage_Title = Label(card, "Text_UnlockRecommandStage_Title",
                                                      Part(p, "Text_UnlockRecommandStage_Title"), v.FontSize);
    receiver->Text_RecommandStage =
        Label(card, "Text_RecommandStage", Part(p, "Text_RecommandStage"), v.FontSize);
    receiver->Text_Dun_Front = Label(card, "Text_Dun_Front", Part(p, "Text_Dun_Front"), v.FontSize);
    receiver->Spt_Reward_Text = Label(card, "Spt_Reward_Text", Part(p, "Spt_Reward_Text"), v.FontSize);
    receiver->Reward_Item_01_Image = Picture(card, "Reward_Item_01_Image", Part(p, "Reward_Item_01_Image"));
    receiver->Reward_Item_01_Info_Text =
        Label(card, "Reward_Item_01_Info_Text", Part(p, "Reward_Item_01_Info_Text"), v.FontSize);
    receiver->Reward_Item_02_Image = Picture(card, "Reward_Item_02_Image", Part(p, "Reward_Item_02_Image"));
    receiver->Reward_Item_03_Image = Picture(card, "Reward_Item_03_Image", Part(p, "Reward_Item_03_Image"));
    receiver->Spt_UnlockMark =
        Picture(card, "Spt_UnlockMark", Part(p, "Spt_UnlockMark"), kUnlockMarkSprite)->gameObject();
    receiver->Spt_ClearMark =
        Picture(card, "Spt_ClearMark", Part(p, "Spt_ClearMark"), kClearMarkSprite)->gameObject();

    UiBuilder::LabelledButton fight =
        UiBuilder::Button(card, "Btn_Fight", Part(p, "Btn_Fight"), v.FontSize, kFightSprite);
    receiver->Text_Fight = fight.label;
    fight.button->onClick.AddListener([receiver] { receiver->Btn_TryToDungeon(); });
    receiver->pivot_Spt_Dun_Price =
        Group(fight.button->gameObject(), "pivot_Spt_Dun_Price", Part(p, "pivot_Spt_Dun_Price"));
    receiver->Text_Dun_Price =
        Label(receiver->pivot_Spt_Dun_Price, "Text_Dun_Price", Part(p, "Text_Dun_Price"), v.FontSize);
    return receiver;
}

void DungeonScene::BuildBossInfo(engine::GameObject* panel, DungeonControl* control, const DungeonValues& v) {
    BossInfo& info = control->bossInfo;
    engine::Image* back = UiBuilder::Panel(panel, "pivot_BossInfo", ToBox(v.BossInfoPanel));
    back->color = kPanelBack;
    engine::GameObject* group = info.pivot_BossInfo = back->gameObject();
    const DungeonValues::Parts& p = v.BossInfoParts;
    info.BossInfo_Spt = Picture(group, "BossInfo_Spt", Part(p, "BossInfo_Spt"));
    info.BossInfo_BigName = Label(group, "BossInfo_BigName", Part(p, "BossInfo_BigName"), v.FontSize);
    info.BossInfo_Name = Label(group, "BossInfo_Name", Part(p, "BossInfo_Name"), v.FontSize);
    info.BossInfo_ReqireStage =
        Label(group, "BossInfo_ReqireStage", Part(p, "BossInfo_ReqireStage"), v.FontSize);
    info.BossInfo_Timer = Label(group, "BossInfo_Timer", Part(p, "BossInfo_Timer"), v.FontSize);
    info.BossInfo_HP = Label(group, "BossInfo_HP", Part(p, "BossInfo_HP"), v.FontSize);
    info.BossInfo_GetableItem01 = BuildGetableItem(group, "BossInfo_GetableItem01", v.GetableItem01, v);
    info.BossInfo_GetableItem02 = BuildGetableItem(group, "BossInfo_GetableItem02", v.GetableItem02, v);
    UiBuilder::LabelledButton close =
        UiBuilder::Button(group, "Btn_Close", Part(p, "Btn_Close_Info"), v.FontSize);
    close.label->text = kCloseLabel;
    close.button->onClick.AddListener([group] { group->SetActive(false); });
}

BossInfo::GetableItem DungeonScene::BuildGetableItem(engine::GameObject* parent, const char* name,
                                                     const DungeonValues::Box& box, const DungeonValues& v) {
    const DungeonValues::Parts& p = v.GetableParts;
    BossInfo::GetableItem item;
    item.group = Group(parent, name, ToBox(box));
    item.title = Label(item.group, "Title", Part(p, "Title"), v.FontSize);
    item.Spt = Picture(item.group, "Spt", Part(p, "Spt"));
    item.Name = Label(item.group, "Name", Part(p, "Name"), v.FontSize);
    item.Option1 = Label(item.group, "Option1", Part(p, "Option1"), v.FontSize);
    item.Option2 = Label(item.group, "Option2", Part(p, "Option2"), v.FontSize);
    item.GetPer = Label(item.group, "GetPer", Part(p, "GetPer"), v.FontSize);
    return item;
}

void DungeonScene::BuildCover(engine::GameObject* canvas, PlayerCombat* combat, const DungeonValues& v) {
    // The whole canvas; taps go through it (combat is paused while it shows).
    engine::Image* picture = Picture(canvas, "Load_DissolveScript", {{0, 0}, UiBuilder::kCanvasSize});
    picture->color = kCover;
    auto* dissolve = picture->gameObject()->AddComponent<engine::DissolveEffect>();
    dissolve->duration = v.DissolveSeconds;
    auto* cover = picture->gameObject()->AddComponent<DissolveCover>();
    cover->picture = picture;
    cover->dissolve = dissolve;
    picture->gameObject()->SetActive(false);
    combat->Load_DissolveScript = picture->gameObject();
}
