#pragma once
// The full-screen cover with a round hole that opens on an island and closes on leaving it. At a hole scale of
// 0 the cover hides everything; at 1 the hole shows the whole screen.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace tollmere {

class TransitionOverlayCanvas : public engine::Component {
 public:
  static constexpr float FADE_SECONDS = 1;

  engine::Ref<engine::Object> cover;             // shown while a transition plays
  engine::Ref<engine::RectTransform> unmaskCircle;  // the hole

  // The circle opens; the cover goes once it is open.
  void FadeIn();
  // The circle closes and the cover stays; the caller adds its own completion to the tween.
  engine::Tween FadeOut();
  bool Shown() const;
  float HoleScale() const { return unmaskCircle ? unmaskCircle->scale.x : 0; }

  void Start() override;  // hidden from the start, once its pieces are set

 private:
  engine::Tween Fade(float from, float to, engine::Ease ease);
  void Show(bool shown);
  engine::Tween fadingTween_;
};

}  // namespace tollmere
