/*
 * Turns a fraction of time into a fraction of the way, one formula for each easing. Evaluate
 * clamps the time and picks the formula; the helpers hold the shapes that several easings share.
 * Mostly one shape is written out and its partners are made by flipping it or by joining two
 * half-size copies at t = 0.5.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_OVERSHOOT_IN_OUT = BACK_OVERSHOOT * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_PERIOD_IN_OUT = 0.45f;
constexpr float EXPO_STEEPNESS = 10;

// Each arc is a parabola that meets the next at exactly 1. SPRING is WIDTH squared, so the first
// arc ends at 1; the second is half a unit of 1 / WIDTH from its middle to its edge, giving 0.25 +
// 0.75 = 1.
float OutBounce(float t) {
  // Four falling arcs, each lower than the one before.
  constexpr float SPRING = 7.5625f, WIDTH = 2.75f;
  if (t < 1 / WIDTH) return SPRING * t * t;
  if (t < 2 / WIDTH) {
    t -= 1.5f / WIDTH;
    return SPRING * t * t + 0.75f;
  }
  if (t < 2.5f / WIDTH) {
    t -= 2.25f / WIDTH;
    return SPRING * t * t + 0.9375f;
  }
  t -= 2.625f / WIDTH;
  return SPRING * t * t + 0.984375f;
}

// A sine about 1 that dies away. The shift by a quarter period makes the sine -1 at 0, so the
// curve starts at 0. The ends are returned as they are because the fading term is small but not
// zero at t = 1.
float OutElastic(float t, float period) {
  if (t <= 0 || t >= 1) return t;
  return std::pow(2.f, -EXPO_STEEPNESS * t) * std::sin((t - period / 4) * (2 * PI) / period) + 1;
}

// In, Out and InOut of a power curve.
float InPower(float t, float p) { return std::pow(t, p); }
float OutPower(float t, float p) { return 1 - std::pow(1 - t, p); }
// Squared, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOutPower(float t, float p) {
  return t < 0.5f ? std::pow(2 * t, p) / 2 : 1 - std::pow(2 - 2 * t, p) / 2;
}

}  // namespace

// Only the input is clamped. Back and elastic easings return values below 0 or above 1 on the way,
// so callers must cope with both.
float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return (1 - std::cos(t * PI)) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // Without the test the curve would start at 2^-10, about 0.001, and the object would jump at
    // the start.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, EXPO_STEEPNESS * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -EXPO_STEEPNESS * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? std::pow(2.f, EXPO_STEEPNESS * (2 * t - 1)) / 2
                      : (2 - std::pow(2.f, -EXPO_STEEPNESS * (2 * t - 1))) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    // Negative until t passes BACK_OVERSHOOT / (BACK_OVERSHOOT + 1), about 0.63: it backs away
    // before setting off.
    case Ease::InBack: return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((BACK_OVERSHOOT + 1) * u + BACK_OVERSHOOT) + 1;
    }
    case Ease::InOutBack: {
      constexpr float S = BACK_OVERSHOOT_IN_OUT;
      if (t < 0.5f) return (2 * t) * (2 * t) * ((S + 1) * 2 * t - S) / 2;
      float u = 2 * t - 2;
      return (u * u * ((S + 1) * u + S) + 2) / 2;
    }
    case Ease::InElastic: return 1 - OutElastic(1 - t, ELASTIC_PERIOD);
    case Ease::OutElastic: return OutElastic(t, ELASTIC_PERIOD);
    case Ease::InOutElastic:
      return t < 0.5f ? (1 - OutElastic(1 - 2 * t, ELASTIC_PERIOD_IN_OUT)) / 2
                      : (1 + OutElastic(2 * t - 1, ELASTIC_PERIOD_IN_OUT)) / 2;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

const char* Name(Ease ease) {
  // Indexed by the enum's value, so the order must match Ease exactly. A name left out at the end
  // would leave a null pointer here without a compile error.
  static constexpr std::array<const char*, EASE_COUNT> NAMES = {
      "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",     "OutQuad",      "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",   "InOutQuart",   "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",
      "InOutCirc", "InBack",     "OutBack",      "InOutBack",  "InElastic",  "OutElastic",   "InOutElastic",
      "InBounce",  "OutBounce",  "InOutBounce"};
  return NAMES[static_cast<size_t>(ease)];
}

}  // namespace engine
