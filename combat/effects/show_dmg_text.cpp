/*
 * Shows damage numbers from a fixed pool of views. Start collects each view's parts once, so show
 * searches for nothing per hit; show places the next view, plays its animator and restyles it for
 * a normal or critical hit.
 */
#include "combat/effects/show_dmg_text.h"

#include "engine/log.h"

// Null views are skipped, so list_class can be shorter than list_object. Clearing first keeps a
// second run from adding views twice.
void ShowDmgText::Start() {
    list_class.clear();
    list_class.reserve(list_object.size());
    for (engine::GameObject* view : list_object) {
        if (view == nullptr) continue;
        engine::GameObject* label = view->FindChild(kCriticalLabelName);
        auto* number = view->GetComponent<engine::Text>();
        list_class.push_back({view, number, label ? label->GetComponent<engine::Text>() : nullptr, number,
                              view->GetComponent<engine::Animator>()});
    }
}

void ShowDmgText::show(const std::string& text, engine::Vector3 position, bool critical) {
    if (list_class.empty()) {
        engine::Log::Error("ShowDmgText.show: there are no number views");
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= list_class.size()) index = 0;
    const showDbgGroup& view = list_class[static_cast<size_t>(index)];
    // The position is set before Play, because DmgTextFloat::Begin takes the view's current place
    // as the start of the float.
    view.Text_Obj->transform().SetPosition(position);
    if (view.anim) view.anim->Play(kPlayState);
    if (view.unitstrText) {
        view.unitstrText->text = text;
        view.unitstrText->color = critical ? kCriticalColor : engine::Color::white();
        view.unitstrText->fontSize = critical ? kCriticalFontSize : kNormalFontSize;
    }
    if (view.Text_CriticalText) {
        if (critical) {
            view.Text_CriticalText->color = kCriticalColor;
            view.Text_CriticalText->text = criticalLabel_.Text();
        } else {
            // A reused view may still carry the label of an earlier critical hit.
            view.Text_CriticalText->text.clear();
        }
    }
    for (engine::Text* label : {view.unitstrText, view.Text_CriticalText}) {
        if (label == nullptr) continue;
        label->outlineWidth = critical ? kCriticalOutlineWidth : kNormalOutlineWidth;
        label->outlineColor = critical ? kCriticalOutlineColor : kNormalOutlineColor;
    }
    if (view.outlineShadow) view.outlineShadow->shadowDistance = critical ? kCriticalShadow : kNormalShadow;
    // Views are used in turn: with 3 views the fourth hit takes view 0 again, even if its number
    // is still floating.
    index = (index + 1) % static_cast<int32_t>(list_class.size());
}
