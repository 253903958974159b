#pragma once
// The main screen's bar of menu buttons along the bottom of the canvas: one button for each menu
// window in the registry; a button opens its window (closing the one open before) or closes it.

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/ui_builder.h"

class DrawView_Data;

class MenuBar : public engine::Component {
  public:
    static constexpr UiBuilder::Box kBar{{0, -592}, {720, 96}};
    // The bar's top edge on the canvas: windows placed above it leave its buttons free.
    static constexpr float kTop = kBar.position.y + kBar.size.y / 2;
    // The bottom edge of the HUD's strip of counters along the top of the canvas.
    static constexpr float kHudTop = 570;
    // Where a menu window fits, clear of the bar and of the counters.
    static constexpr UiBuilder::Box kWindowArea{{0, (kTop + kHudTop) / 2}, {720, kHudTop - kTop}};
    // The frame of a menu window, a little narrower than the canvas.
    static constexpr UiBuilder::Box kWindow{kWindowArea.position, {700, kWindowArea.size.y}};

    // Makes the bar under `parent` (the canvas); its buttons follow the registry from the first frame.
    static MenuBar* Create(engine::GameObject* parent);
    // Moves a window centred on the canvas that reaches below the bar's top up until it clears it.
    static void KeepAbove(engine::GameObject* window);

    // A close button ("Btn_Close", an "X") inside the window's top right corner; it closes the
    // window as its bar button does.
    static engine::Button* AddCloseButton(engine::GameObject* window);
    // Tells the HUD (ReActUI::ReAct_Close) and hides the window.
    static void CloseWindow(engine::GameObject* window);

    // A button's action: closes the window when it shows; else closes the other bar windows that show,
    // then shows it as its registration says and tells the HUD (ReActUI::ReAct_Open).
    void Toggle(engine::GameObject* window);
    // The bar's button for the window of that name, or null.
    engine::Button* ButtonOf(std::string_view windowName) const;

  protected:
    void Start() override;
    // Windows registered since the last layout get their buttons.
    void Update() override;

  private:
    struct Slot {
        size_t entry;  // place in the bar order
        engine::Button* button;
        engine::Text* label;
        engine::Image* icon;
        engine::GameObject* mark;  // null for none
    };

    void Layout();
    engine::GameObject* MarkOf(std::string_view windowName, engine::GameObject* window) const;
    // The window a slot's role names now (a role registered again names its new root).
    engine::GameObject* WindowOf(const Slot& slot) const;

    DrawView_Data* views_ = nullptr;
    std::vector<Slot> slots_;
    int laidOutRevision_ = -1;
};
