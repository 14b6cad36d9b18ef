/*
 * Both fades run as one tween on the hole's scale, so a new fade first kills the one before it.
 * Opening hides the cover on completion, while closing leaves it shown.
 */
#include "game/stage/transition_overlay_canvas.h"

#include "engine/core/object.h"

namespace tollmere {

void TransitionOverlayCanvas::Start() {
  // A fade begun before Start has already shown the cover, and hiding it here would blank that
  // fade.
  if (!fadingTween_.IsActive()) Show(false);
}

void TransitionOverlayCanvas::Show(bool shown) {
  if (cover) cover->SetActive(shown);
}

bool TransitionOverlayCanvas::Shown() const { return cover && cover->ActiveSelf(); }

engine::Tween TransitionOverlayCanvas::Fade(float from, float to, engine::Ease ease) {
  fadingTween_.Kill();
  Show(true);
  if (!unmaskCircle) return {};
  unmaskCircle->scale = glm::vec2(from);
  // The setter keeps its own Ref and tests it at every step, as the hole can be destroyed while
  // the tween runs.
  engine::Ref<engine::RectTransform> hole = unmaskCircle;
  fadingTween_ = engine::Tween::Float(*this, from, to, FADE_SECONDS, [hole](float s) {
                   if (hole) hole->scale = glm::vec2(s);
                 }).Ease(ease);
  return fadingTween_;
}

void TransitionOverlayCanvas::FadeIn() {
  Fade(0, 1, engine::Ease::InQuad).OnComplete(*this, [this] { Show(false); });
}

engine::Tween TransitionOverlayCanvas::FadeOut() { return Fade(1, 0, engine::Ease::OutQuad); }

}  // namespace tollmere
