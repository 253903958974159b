#pragma once
// Floating damage numbers at the points of impact, from a fixed pool of views used round robin, so
// hits never make or free objects.

#include <cstdint>
#include <string>
#include <vector>

#include "combat/effects/localized_label.h"
#include "combat/effects/show_dbg_group.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/singleton.h"

class ShowDmgText : public engine::Component, public engine::Singleton<ShowDmgText> {
  public:
    static constexpr const char* kPlayState = "Unitstr_Play";
    static constexpr const char* kCriticalLabelName = "Text_CriticalText";
    static constexpr const char* kCriticalLabelKey = "UI_ETC_064";
    static constexpr int kNormalFontSize = 40;
    static constexpr int kCriticalFontSize = 80;
    static constexpr engine::Vector2 kNormalShadow{1.5f, 1.5f};
    static constexpr engine::Vector2 kCriticalShadow{2.75f, 2.75f};
    static constexpr engine::Color kCriticalColor{1, 0, 0, 1};
    // The letters' outline: dark around white numbers, golden around the red critical ones.
    static constexpr float kNormalOutlineWidth = 3;
    static constexpr float kCriticalOutlineWidth = 4;
    static constexpr engine::Color kNormalOutlineColor{0.1f, 0.08f, 0.12f, 1};
    static constexpr engine::Color kCriticalOutlineColor{1, 0.86f, 0.3f, 1};

    // The view to use next.
    int32_t index = 0;
    std::vector<showDbgGroup> list_class;
    // The number views, set by the scene; list_class is built from them at start.
    std::vector<engine::GameObject*> list_object;

    // Shows the text at a world point in the next view, large and red with the label when critical.
    void show(const std::string& text, engine::Vector3 position, bool critical);

  protected:
    void Start() override;

  private:
    LocalizedLabel criticalLabel_{kCriticalLabelKey};
};
