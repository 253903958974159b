/*
 * Builds and runs the bar of menu buttons from a fixed list of window names, giving a button to
 * each name the window registry can resolve. Update watches the registry's revision and calls
 * Layout on a change, which adds the buttons still lacking and then places all of them again. A
 * tap looks its window up afresh and hands it to Toggle, which closes the other open bar windows
 * and reports to the HUD in ReActUI. Static helpers keep a window clear of the bar and give it a
 * close button.
 */
#include "shell/menu_bar.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/scene.h"
#include "shell/draw_view_data.h"
#include "shell/localization_update_component_text.h"
#include "shell/re_act_ui.h"
#include "shell/shell_layout.h"

namespace {

// The window name finds the window in the registry, names its button and selects the icon sprite,
// so a rename has to reach all three.
struct MenuEntry {
    std::string_view window;
    std::string_view labelKey;
};

// Bar order, left to right; a window not in the registry gets no button.
constexpr std::array<MenuEntry, 10> kEntries = {{
    {"Group_Enhance", "UI_GAME_001"},
    {"Group_Index", "UI_GAME_002"},
    {"Group_Rebirth", "UI_GAME_003"},
    {"Group_Dungeon", "UI_GAME_004"},
    {"Group_Achievement", "UI_GAME_005"},
    {"Group_Attend", "UI_GAME_006"},
    {"Group_MailBox", "UI_GAME_007"},
    {"Group_Shop", "UI_GAME_008"},
    {"Group_Rank", "UI_GAME_009"},
    {"Group_Setting", "UI_SETTING_001"},
}};

constexpr engine::Color kBarColour{0.08f, 0.06f, 0.14f, 0.85f};
constexpr std::string_view kButtonSprite = "Btn_Menu";
// A button's icon is this prefix and its window's name.
constexpr std::string_view kIconSpritePrefix = "MenuIcon_";
constexpr std::string_view kCloseSprite = "Btn_Close";
constexpr const char* kCloseLabel = "X";

}  // namespace

MenuBar* MenuBar::Create(engine::GameObject* parent) {
    engine::Image* bar = UiBuilder::Panel(parent, "MenuBar", kBar);
    bar->color = kBarColour;
    return bar->gameObject()->AddComponent<MenuBar>();
}

// Positions are centres, so the bottom edge lies half the height below. kTop is -592 + 96 / 2 =
// -544: a window 1200 high centred at 0 ends at -600 and moves up by 56.
void MenuBar::KeepAbove(engine::GameObject* window) {
    engine::RectTransform& place = window->transform();
    const engine::Vector2 at = place.anchoredPosition();
    const float bottom = at.y - place.size().y / 2;
    if (bottom < kTop) place.SetAnchoredPosition({at.x, at.y + kTop - bottom});
}

engine::Button* MenuBar::AddCloseButton(engine::GameObject* window) {
    const ShellLayout::Menu& l = ShellLayout::Shipped().menu;
    const engine::Vector2 half = window->transform().size() * 0.5f;
    const engine::Vector2 at{half.x - l.CloseInset - l.CloseSize.x / 2, half.y - l.CloseInset - l.CloseSize.y / 2};
    const UiBuilder::LabelledButton made =
        UiBuilder::Button(window, "Btn_Close", {at, l.CloseSize}, l.CloseFontSize, std::string(kCloseSprite));
    made.label->text = kCloseLabel;
    made.button->onClick.AddListener([window] { CloseWindow(window); });
    return made.button;
}

void MenuBar::Start() {
    views_ = &DrawView_Data::Required();
    Layout();
}

void MenuBar::Update() {
    if (views_->revision() != laidOutRevision_) Layout();
}

void MenuBar::Layout() {
    const ShellLayout::Menu& l = ShellLayout::Shipped().menu;
    // Recorded before the buttons are made, so a registration during the loop would still differ
    // at the next Update and cause another pass.
    laidOutRevision_ = views_->revision();
    for (size_t e = 0; e < kEntries.size(); ++e) {
        const std::string_view role = kEntries[e].window;
        engine::GameObject* window = views_->Find(role);
        // Names without a window get another try at the next revision; names that have a button
        // are skipped, so repeated passes do not double one.
        if (window == nullptr || ButtonOf(role)) continue;
        const UiBuilder::LabelledButton made =
            UiBuilder::Button(gameObject(), "Btn_" + std::string(role), {{0, 0}, {0, l.ButtonHeight}},
                              l.LabelFontSize, std::string(kButtonSprite));
        made.label->overflow = engine::TextOverflow::Ellipsis;
        LocalizationUpdateComponentText::BindLabel(std::string(kEntries[e].labelKey), made.label);
        made.label->alignment = engine::TextAlignment::LowerCenter;
        made.label->color = engine::Color::white();
        engine::Image* icon = UiBuilder::Picture(made.button->gameObject(), "Icon", {{0, 0}, {0, 0}},
                                                 std::string(kIconSpritePrefix) + std::string(role));
        icon->gameObject()->SetAsFirstSibling();
        engine::GameObject* mark = MarkOf(role, window);
        // The HUD or the registry still points at this same mark object, so raising it there shows
        // it on the button.
        if (mark) mark->SetParent(made.button->gameObject(), false);
        slots_.push_back({e, made.button, made.label, icon, mark});
        // The slot is captured by value because slots_ grows and is sorted, which would spoil a
        // reference into it. The window is resolved at the tap, so a role registered again opens
        // its new window.
        made.button->onClick.AddListener([this, slot = slots_.back()] {
            if (engine::GameObject* now = WindowOf(slot)) Toggle(now);
        });
    }
    // Buttons keep the bar order whatever order their windows joined the registry in.
    std::sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.entry < b.entry; });
    // Ten buttons share the 720 wide bar at 72 each, unless WidestButton is smaller; the max with
    // 1 avoids a division by zero while there are no buttons. With a step of 72, left is -360 and
    // the first centre -324.
    const float step =
        std::min(l.WidestButton, kBar.size.x / static_cast<float>(std::max<size_t>(slots_.size(), 1)));
    const float left = -step * static_cast<float>(slots_.size()) / 2;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        const engine::Vector2 size{step - l.ButtonGap, l.ButtonHeight};
        slot.button->transform().SetAnchoredPosition({left + step * (static_cast<float>(i) + 0.5f), 0});
        slot.button->transform().SetSize(size);
        slot.label->transform().SetSize(size);
        // The icon fills the button above its label.
        const float iconSide = std::min(size.x, size.y - l.LabelHeight) - 2 * l.IconMargin;
        slot.icon->transform().SetAnchoredPosition({0, l.LabelHeight / 2});
        slot.icon->transform().SetSize({iconSide, iconSide});
        if (slot.mark)
            slot.mark->transform().SetAnchoredPosition({size.x / 2 - l.MarkInset, size.y / 2 - l.MarkInset});
    }
}

engine::GameObject* MenuBar::MarkOf(std::string_view windowName, engine::GameObject* window) const {
    const ReActUI& hud = ReActUI::Required();
    if (windowName == "Group_Index") return hud.Mark_Index;
    if (windowName == "Group_Dungeon") return hud.Mark_Dungeon;
    const DrawView_Data::Window* registered = views_->WindowOf(window);
    return registered ? registered->mark : nullptr;
}

void MenuBar::Toggle(engine::GameObject* window) {
    if (window->activeInHierarchy()) {
        CloseWindow(window);
        return;
    }
    // The others close first because ReAct_Close clears the HUD's isOpenUI and ReAct_Open sets it;
    // the other way round the flag would end false with a window open.
    for (const Slot& slot : slots_) {
        engine::GameObject* other = WindowOf(slot);
        if (other && other != window && other->activeInHierarchy()) CloseWindow(other);
    }
    views_->Show(window);
    ReActUI::Required().ReAct_Open(window);
}

engine::Button* MenuBar::ButtonOf(std::string_view windowName) const {
    const auto found = std::find_if(slots_.begin(), slots_.end(), [windowName](const Slot& s) {
        return kEntries[s.entry].window == windowName;
    });
    return found == slots_.end() ? nullptr : found->button;
}

engine::GameObject* MenuBar::WindowOf(const Slot& slot) const {
    return views_->Find(kEntries[slot.entry].window);
}

void MenuBar::CloseWindow(engine::GameObject* window) {
    ReActUI::Required().ReAct_Close(window);
    window->SetActive(false);
}
