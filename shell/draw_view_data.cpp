/*
 * Keeps a fixed table of window roles that ties each object name to the public field holding that
 * window's root. Register looks a root up by name, fills the field and stores the registration in
 * windows_ at the same index as the table row. Lookups, showing and hiding then walk that table,
 * so a role left unfilled is a null field that they have to skip. Roles closed by the back key are
 * also kept in the HUD's popupList.
 */
#include "shell/draw_view_data.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/scene.h"
#include "shell/re_act_ui.h"

namespace {

// The position of a row is also the index of its entry in windows_, so the table and kRoleCount
// must keep the same length.
struct Role {
    std::string_view name;
    engine::GameObject* DrawView_Data::*root;
    bool menuWindow;    // one of the thirteen that start-up and settings hide
    bool closedByBack;  // the back key closes it
};

// The message box, the tutorial talk and the away reward are answered through their own buttons: the
// back key must not dismiss a quit-only notice or a reward before it is taken.
constexpr std::array<Role, 15> kRoles = {{
    {"Group_Setting", &DrawView_Data::Group_Setting, true, true},
    {"Group_Notice", &DrawView_Data::Group_Notice, true, false},
    {"Group_Shop", &DrawView_Data::Group_Shop, true, true},
    {"Group_Achievement", &DrawView_Data::Group_Achievement, true, true},
    {"Group_MailBox", &DrawView_Data::Group_MailBox, true, true},
    {"Group_Dungeon", &DrawView_Data::Group_Dungeon, true, true},
    {"Group_Index", &DrawView_Data::Group_Index, true, true},
    {"Group_Enhance", &DrawView_Data::Group_Enhance, true, true},
    {"Group_Rebirth", &DrawView_Data::Group_Rebirth, true, true},
    {"Group_Attend", &DrawView_Data::Group_Attend, true, true},
    {"Group_Dialog", &DrawView_Data::Group_Dialog, true, false},
    {"Group_Rank", &DrawView_Data::Group_Rank, true, true},
    {"Group_LostTimePrice", &DrawView_Data::Group_LostTimePrice, true, false},
    {"Group_Cheat", &DrawView_Data::Group_Cheat, false, false},
    {"Group_WorldBoss", &DrawView_Data::Group_WorldBoss, false, false},
}};

const Role* FindRole(std::string_view name) {
    const auto found =
        std::find_if(kRoles.begin(), kRoles.end(), [name](const Role& role) { return role.name == name; });
    // The result points into the static table, which is what lets Register turn it back into an
    // index.
    return found == kRoles.end() ? nullptr : &*found;
}

}  // namespace

DrawView_Data* DrawView_Data::Create(engine::GameObject* parent) {
    return parent->scene()->CreateObject("DrawView_Data", parent)->AddComponent<DrawView_Data>();
}

bool DrawView_Data::Register(engine::GameObject* root, Window window) {
    const Role* role = root ? FindRole(root->name()) : nullptr;
    if (role == nullptr) {
        engine::Log::Error("DrawView_Data: \"" + (root ? root->name() : std::string("(none)")) +
                           "\" is not a window role");
        return false;
    }
    // The previous root is kept so that it can leave popupList below; otherwise the back key would
    // still act on a replaced window.
    engine::GameObject* replaced = std::exchange(this->*role->root, root);
    // Subtracting the table start gives the row number: Group_Shop is the third row, so its window
    // goes to windows_[2].
    windows_[static_cast<size_t>(role - kRoles.data())] = std::move(window);
    ++revision_;
    if (role->closedByBack) {
        std::vector<engine::GameObject*>& list = ReActUI::Required().popupList;
        // Registering the same root again takes it out here and appends it below, so it moves to
        // the end of the list without appearing twice.
        std::erase(list, replaced);
        if (std::find(list.begin(), list.end(), root) == list.end()) list.push_back(root);
    }
    return true;
}

bool DrawView_Data::Register(engine::GameObject* root) {
    return Register(root, Window{});
}

engine::GameObject* DrawView_Data::Find(std::string_view name) const {
    const Role* role = FindRole(name);
    // Null stands both for an unknown name and for a role nobody has registered yet.
    return role ? this->*role->root : nullptr;
}

const DrawView_Data::Window* DrawView_Data::WindowOf(const engine::GameObject* root) const {
    for (size_t i = 0; i < kRoles.size(); ++i) {
        // Unfilled roles hold null, so without the null test a null root would match the first of
        // them.
        if (root != nullptr && this->*kRoles[i].root == root) return &windows_[i];
    }
    return nullptr;
}

void DrawView_Data::Show(engine::GameObject* root) const {
    const Window* window = WindowOf(root);
    // A show action replaces SetActive entirely. A root that was never registered is still shown
    // directly, and null does nothing.
    if (window && window->show) {
        window->show();
    } else if (root) {
        root->SetActive(true);
    }
}

void DrawView_Data::HideMenuWindows() {
    for (const Role& role : kRoles) {
        if (engine::GameObject* root = this->*role.root; role.menuWindow && root) root->SetActive(false);
    }
}

bool DrawView_Data::AnyBarWindowShows(const engine::GameObject* except) const {
    return std::any_of(kRoles.begin(), kRoles.end(), [this, except](const Role& role) {
        const engine::GameObject* root = this->*role.root;
        // activeInHierarchy also looks at the parents, so a window that is active under a hidden
        // parent does not count as showing.
        return role.closedByBack && root != nullptr && root != except && root->activeInHierarchy();
    });
}
