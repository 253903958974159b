/*
 * Turns each verb into an apply function for the scene's TweenRunner. A verb reads its start value
 * at the call, captures it with the end value, and from then on computes each frame's value from
 * those two and the progress alone, so rounding does not build up. The target must be non-null and
 * in a scene, because Add reaches the runner through it.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Not clamped, so an ease that goes past 1 carries the value past b: from 0 to 10 at 1.1 gives 11.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

TweenHandle Add(GameObject* target, float duration, TweenRunner::Apply apply) {
    return target->scene()->tweens().Add(target, duration, std::move(apply));
}

// Fades the alpha of a colour member of a component.
template <class C>
TweenHandle FadeColor(C* component, Color C::*member, float alphaTo, float duration) {
    // Only alpha is captured and written, so changes to the other channels during the fade are
    // kept. The tween belongs to the component's object, while the function holds the component
    // itself by raw pointer, which must stay valid for the run.
    float from = (component->*member).a;
    return Add(component->gameObject(), duration, [component, member, from, alphaTo](float t) {
        (component->*member).a = Lerp(from, alphaTo, t);
    });
}

}  // namespace

TweenHandle Tweens::Move(GameObject* target, Vector3 worldTo, float duration) {
    // The function keeps this reference, so it relies on the tween ending no later than the target
    // does.
    RectTransform& tr = target->transform();
    // The world position is set anew on each step, so the path stays fixed in the world even if a
    // parent moves meanwhile.
    Vector3 from = tr.position();
    return Add(target, duration,
               [&tr, from, worldTo](float t) { tr.SetPosition(Vector3::LerpUnclamped(from, worldTo, t)); });
}

TweenHandle Tweens::LocalMove(GameObject* target, Vector3 localTo, float duration) {
    RectTransform& tr = target->transform();
    Vector3 from = tr.localPosition();
    return Add(target, duration, [&tr, from, localTo](float t) {
        tr.SetLocalPosition(Vector3::LerpUnclamped(from, localTo, t));
    });
}

TweenHandle Tweens::AnchorMove(GameObject* target, Vector2 anchoredTo, float duration) {
    RectTransform& tr = target->transform();
    Vector2 from = tr.anchoredPosition();
    return Add(target, duration, [&tr, from, anchoredTo](float t) {
        tr.SetAnchoredPosition({Lerp(from.x, anchoredTo.x, t), Lerp(from.y, anchoredTo.y, t)});
    });
}

TweenHandle Tweens::Scale(GameObject* target, Vector3 localScaleTo, float duration) {
    RectTransform& tr = target->transform();
    Vector3 from = tr.localScale();
    return Add(target, duration, [&tr, from, localScaleTo](float t) {
        tr.SetLocalScale(Vector3::LerpUnclamped(from, localScaleTo, t));
    });
}

TweenHandle Tweens::Fade(CanvasGroup* group, float alphaTo, float duration) {
    float from = group->alpha;
    return Add(group->gameObject(), duration,
               [group, from, alphaTo](float t) { group->alpha = Lerp(from, alphaTo, t); });
}

TweenHandle Tweens::Fade(Image* image, float alphaTo, float duration) {
    return FadeColor(image, &Image::color, alphaTo, duration);
}

TweenHandle Tweens::Fade(Text* text, float alphaTo, float duration) {
    return FadeColor(text, &Text::color, alphaTo, duration);
}

TweenHandle Tweens::Fade(SpriteRenderer* renderer, float alphaTo, float duration) {
    return FadeColor(renderer, &SpriteRenderer::color, alphaTo, duration);
}

TweenHandle Tweens::PunchScale(GameObject* target, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
    return Punch(target, punch, duration, vibrato, elasticity, true);
}

TweenHandle Tweens::PunchPosition(GameObject* target, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    return Punch(target, punch, duration, vibrato, elasticity, false);
}

TweenHandle Tweens::Punch(GameObject* target, Vector3 punch, float duration, int vibrato, float elasticity,
                          bool scale) {
    RectTransform& tr = target->transform();
    Vector3 start = scale ? tr.localScale() : tr.localPosition();
    // A vibrato of 0 or less counts as one swing; without any swing the sine would stay at 0 and
    // nothing would move.
    float swings = static_cast<float>(std::max(1, vibrato));
    float back = std::clamp(elasticity, 0.0f, 1.0f);
    auto apply = [&tr, start, punch, swings, back, scale](float t) {
        // A decaying swing: out along the punch, back past the start by `back` of the way, ending at 0.
        float wave = std::sin(t * swings * std::numbers::pi_v<float>);
        // With 10 swings, t = 0.05 is the first peak at 0.95 of the punch, and t = 0.15 the first
        // swing back at -0.85, or -0.425 with elasticity 0.5. The factor 1 - t reaches exactly 0
        // at the end, so the last step restores the start value.
        float amount = (wave < 0 ? wave * back : wave) * (1 - t);
        Vector3 value = start + punch * amount;
        if (scale) {
            tr.SetLocalScale(value);
        } else {
            tr.SetLocalPosition(value);
        }
    };
    // Linear replaces the default ease so that the swings are evenly spaced in time; OutQuad would
    // crowd them into the beginning.
    return Add(target, duration, apply).SetEase(Ease::Linear);
}

TweenHandle Tweens::Value(GameObject* owner, float from, float to, float duration,
                          std::function<void(float)> set) {
    // The setter is first called with `from` before this returns, because adding a tween applies
    // progress 0 immediately.
    return Add(owner, duration, [from, to, set = std::move(set)](float t) { set(Lerp(from, to, t)); });
}

}  // namespace engine
