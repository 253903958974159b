#pragma once
// The scene's registry of menu window roots by role, so that start-up, settings and the menu bar can
// show or hide a window without knowing the component that built it.

#include <array>
#include <functional>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"

class DrawView_Data : public engine::Component, public engine::Singleton<DrawView_Data> {
  public:
    static DrawView_Data* Create(engine::GameObject* parent);
    static DrawView_Data* I() { return Instance(); }

    // How a registered window opens and what it carries beside its root.
    struct Window {
        // Opens the window when showing its root is not enough (a panel that fills itself first, or
        // refuses to open); empty: the root is shown.
        std::function<void()> show;
        // A new-content mark that belongs on the window's menu button; null for none.
        engine::GameObject* mark = nullptr;
    };

    // Takes the root under its object name ("Group_Enhance" fills Group_Enhance). A window the back
    // key closes also joins the HUD's popupList. False (logged) for a name that is not a window role.
    bool Register(engine::GameObject* root, Window window);
    bool Register(engine::GameObject* root);
    // The root registered under the name, or null.
    engine::GameObject* Find(std::string_view name) const;
    // The registration of a root, or null when it is not registered.
    const Window* WindowOf(const engine::GameObject* root) const;
    // Shows the window as its registration says (its show action, else the root).
    void Show(engine::GameObject* root) const;
    // Hides the thirteen menu windows that start-up and the settings panel hide.
    void HideMenuWindows();
    // A window of the menu bar (one the back key closes) other than `except` shows.
    bool AnyBarWindowShows(const engine::GameObject* except) const;
    // Counts registrations, so a layout built from the registry can tell that it is out of date.
    int revision() const { return revision_; }

    engine::GameObject* Group_Setting = nullptr;
    engine::GameObject* Group_Notice = nullptr;
    engine::GameObject* Group_Shop = nullptr;
    engine::GameObject* Group_Achievement = nullptr;
    engine::GameObject* Group_MailBox = nullptr;
    engine::GameObject* Group_Dungeon = nullptr;
    engine::GameObject* Group_Index = nullptr;
    engine::GameObject* Group_Enhance = nullptr;
    engine::GameObject* Group_Rebirth = nullptr;
    engine::GameObject* Group_Attend = nullptr;
    engine::GameObject* Group_Dialog = nullptr;
    engine::GameObject* Group_Rank = nullptr;
    engine::GameObject* Group_LostTimePrice = nullptr;
    // Not addressed through the registry by the game; kept so every window root has its place.
    engine::GameObject* Group_Cheat = nullptr;
    engine::GameObject* Group_WorldBoss = nullptr;

  private:
    static constexpr size_t kRoleCount = 15;
    std::array<Window, kRoleCount> windows_{};
    int revision_ = 0;
};
