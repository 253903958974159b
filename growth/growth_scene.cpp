#include "growth/growth_scene.h"

#include "engine/ui/button.h"
#include "growth/item_receiver.h"
#include "shell/draw_view_data.h"
#include "shell/menu_bar.h"
#include "shell/re_act_ui.h"

namespace {

// Adds a HUD call to a button the panel made, found by its path under the panel.
template <class Action>
void AlsoOnClick(engine::GameObject* panel, const char* path, Action action) {
    engine::GameObject* object = panel->FindChild(path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

GrowthScene::Components GrowthScene::Build(engine::GameObject* canvas, engine::GameObject* popupParent,
                                           engine::GameObject* hud) {
    Components made{};
    made.enhance = EnhanceSystem::Create(canvas);
    made.rebirth = RebirthSystem::Create(canvas, hud);
    made.codex = SelectItem::Create(canvas);
    made.popup = GetItemPopup::Create(popupParent ? popupParent : canvas);
    made.popup->AnswerHudAndCombat();
    RegisterWindows(made);
    return made;
}

void GrowthScene::RegisterWindows(const Components& made) {
    engine::GameObject* enhance = made.enhance->gameObject();
    engine::GameObject* codex = made.codex->pivot_Group_Index;
    engine::GameObject* rebirth = made.rebirth->Group_Rebirth;
    // The HUD's open operation tells windows apart by their object names.
    enhance->SetName("Group_Enhance");
    codex->SetName("Group_Index");

    ReActUI* hud = &ReActUI::Required();
    SelectItem* codexSystem = made.codex;
    hud->links.refreshCodexSlots = [codexSystem] {
        for (ItemReceiver* slot : codexSystem->ReceiverList) {
            slot->Init();
            slot->CheckSelectItem();
        }
    };
    AlsoOnClick(made.rebirth->gameObject(), "Btn_Rebirth", [hud, rebirth] { hud->ReAct_Open(rebirth); });
    AlsoOnClick(rebirth, "Btn_Close", [hud, rebirth] { hud->ReAct_Close(rebirth); });
    // The confirm popup sits beside the panel, so the back key closes it on its own.
    hud->popupList.push_back(made.rebirth->RebirthPopup);

    DrawView_Data& views = DrawView_Data::Required();
    MenuBar::KeepAbove(enhance);
    MenuBar::KeepAbove(codex);
    views.Register(enhance, {.show = {}, .mark = made.enhance->Spt_NewMark});
    views.Register(codex);
    RebirthSystem* rebirthSystem = made.rebirth;
    // The panel opens itself, or says that no rebirth is left today.
    views.Register(rebirth, {.show = [rebirthSystem] { rebirthSystem->Init(); }, .mark = nullptr});
}
