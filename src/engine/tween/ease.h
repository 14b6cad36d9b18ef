#pragma once
// Named easings: each maps the fraction of a tween's time gone by (0 to 1) to the fraction of its way (0 at 0, 1 at 1).
#include <array>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
inline constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

float Evaluate(Ease ease, float t);  // t is clamped to [0, 1]
const char* Name(Ease ease);

}  // namespace engine
