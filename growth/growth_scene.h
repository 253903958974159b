#pragma once
// Builds the growth screens under the canvas: the stat upgrade panel, the rebirth button with its
// panel, the codex window and, above them all, the reward popup; and enters the windows in the registry.

#include "engine/game_object.h"
#include "growth/enhance_system.h"
#include "growth/get_item_popup.h"
#include "growth/rebirth_system.h"
#include "growth/select_item.h"

class GrowthScene {
  public:
    struct Components {
        EnhanceSystem* enhance;
        RebirthSystem* rebirth;
        SelectItem* codex;
        GetItemPopup* popup;
    };

    // Build after the HUD, whose links the hidden upgrade panel takes over at once. The panels start
    // hidden (their menus show them); the popup is made last so it draws on top. The codex slots are
    // made afterwards, one SelectItem::MakeReceiver per equipment row.
    // With a window registry (DrawView_Data) in the scene, the upgrade panel, the codex and the rebirth
    // panel join it as Group_Enhance, Group_Index and Group_Rebirth, placed clear of the menu bar.
    // The popup goes under `popupParent` (the canvas when null).
    // The rebirth button goes under `hud` with the main screen's buttons (the canvas when null).
    static Components Build(engine::GameObject* canvas, engine::GameObject* popupParent = nullptr,
                            engine::GameObject* hud = nullptr);

  private:
    static void RegisterWindows(const Components& made);
};
