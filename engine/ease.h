#pragma once
// Easing curves for tweens: each maps progress 0..1 to eased progress (0 at 0, 1 at 1).

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
