#pragma once
// Tween verbs over the scene's TweenRunner: move, scale, fade and punch an object, or run any value.
// Start values are taken when the tween starts; the default ease is OutQuad, punches are linear.

#include <functional>

#include "engine/math.h"
#include "engine/tween_runner.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Image;
class SpriteRenderer;
class Text;

class Tweens {
  public:
    static constexpr int kDefaultVibrato = 10;
    static constexpr float kDefaultElasticity = 1;

    static TweenHandle Move(GameObject* target, Vector3 worldTo, float duration);
    static TweenHandle LocalMove(GameObject* target, Vector3 localTo, float duration);
    static TweenHandle AnchorMove(GameObject* target, Vector2 anchoredTo, float duration);
    static TweenHandle Scale(GameObject* target, Vector3 localScaleTo, float duration);
    static TweenHandle Fade(CanvasGroup* group, float alphaTo, float duration);
    static TweenHandle Fade(Image* image, float alphaTo, float duration);
    static TweenHandle Fade(Text* text, float alphaTo, float duration);
    static TweenHandle Fade(SpriteRenderer* renderer, float alphaTo, float duration);
    // Shakes the local scale (position) by up to `punch` and settles back where it started. Vibrato is
    // the number of swings; elasticity 0..1 how far each swing goes back past the start.
    static TweenHandle PunchScale(GameObject* target, Vector3 punch, float duration,
                                  int vibrato = kDefaultVibrato, float elasticity = kDefaultElasticity);
    static TweenHandle PunchPosition(GameObject* target, Vector3 punch, float duration,
                                     int vibrato = kDefaultVibrato, float elasticity = kDefaultElasticity);
    // Runs a float from `from` to `to`, handing each value to `set`; it ends with the owner object.
    static TweenHandle Value(GameObject* owner, float from, float to, float duration,
                             std::function<void(float)> set);

  private:
    static TweenHandle Punch(GameObject* target, Vector3 punch, float duration, int vibrato, float elasticity,
                             bool scale);
};

}  // namespace engine
