/*
 * Makes the shell's components one after another and joins those that must know each other.
 * Pointers to the finished pieces are gathered in Made, and later steps draw on earlier ones: the
 * clock's panels take the text refresher, and the spotlights need the talk box, the menu bar and
 * the HUD. Boxes are then registered as windows and given to the HUD as back-key answers. Last,
 * the recovery panel's links are filled.
 */
#include "shell/shell_build.h"

#include "shell/dialog.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/recorvery_system.h"

namespace {

// The tutorial's spotlights show the menu bar's buttons and the HUD's row of potions, wherever they
// are laid out when each one opens.
void AimSpotlights(Dialog& dialog, const MenuBar& menu, const ReActUI& hud) {
    const std::pair<engine::GameObject*, std::string_view> buttons[] = {
        {dialog.Unmask_Enhance, "Group_Enhance"}, {dialog.Unmask_Dungeon, "Group_Dungeon"},
        {dialog.Unmask_Index, "Group_Index"},     {dialog.Unmask_Shop, "Group_Shop"},
        {dialog.Unmask_Rebirth, "Group_Rebirth"}};
    for (const auto& [hole, window] : buttons) {
        // The target is looked up when the spotlight asks, so a button moved since the build is
        // still found. The lambda holds the menu bar by reference, so the menu bar must outlive
        // the dialog; the name is a view of a literal and outlasts the array.
        dialog.SetSpotlightTargets(hole, [&menu, window = window]() -> std::vector<const engine::GameObject*> {
            const engine::Button* button = menu.ButtonOf(window);
            if (button == nullptr) return {};
            return {button->gameObject()};
        });
    }
    engine::GameObject* hudRoot = hud.gameObject();
    dialog.SetSpotlightTargets(dialog.Unmask_Item, [hudRoot]() -> std::vector<const engine::GameObject*> {
        return {hudRoot->FindChild("txt_posion_01_Quantity_Icon"), hudRoot->FindChild("txt_posion_02_Quantity_Icon"),
                hudRoot->FindChild("txt_posion_03_Quantity_Icon")};
    });
}

}  // namespace

ShellBuild::Made ShellBuild::Build(engine::GameObject* services, const UiLayers& layers,
                                   RecorverySystem& recovery) {
    Sound::Create(services);
    SpriteLoader::Create(services, layers.title);
    DrawView_Data* windows = DrawView_Data::Create(services);
    Made made{};
    made.texts = LocalizationUpdateComponentText::Create(services);
    made.hud = ReActUI::Create(layers.hud, layers.notices);
    made.menu = MenuBar::Create(layers.menu);
    made.clock = ClockPanels::Create(layers.popups, layers.hud, *made.texts);
    windows->Register(made.clock.Group_LostTimePrice);
    made.dialog = Dialog::Create(layers.overlays);
    AimSpotlights(*made.dialog, *made.menu, *made.hud);
    made.notice = Notice::Create(layers.notices);
    windows->Register(made.notice->Group_Notice);
    // The back key answers a box as its cancel would, or its one button.
    for (engine::Button* ok : made.clock.closeButtons) made.hud->AnswerBackKey(ok);
    made.hud->AnswerBackKey(made.notice->YES);
    made.hud->AnswerBackKey(made.notice->CANCLE);

    recovery.links.text = [](std::string_view key) { return Localization::GetText(key); };
    recovery.links.showMessage = [notice = made.notice](std::string text, RecorverySystem::Action action) {
        notice->Set(NoticeType::OneButton, text);
        // Clears what an earlier message attached, so pressing YES runs this message's action and
        // not the previous one as well.
        notice->YES->onClick.RemoveAllListeners();
        if (action) notice->YES->onClick.AddListener(std::move(action));
    };
    return made;
}
