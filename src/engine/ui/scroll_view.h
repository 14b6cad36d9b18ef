#pragma once
// A scroll view: a viewport (its own rect, which clips what is inside) over a content rect that the player drags.
// Let go, the content glides on and slows; it never leaves a gap at either end.
#include "engine/core/ref.h"
#include "engine/ui/pointer_target.h"

namespace engine {

class RectTransform;

struct ScrollSettings {
  static constexpr float DRAG_THRESHOLD = 12;  // canvas units a press moves before it becomes a drag
  static constexpr float DECELERATION = 0.135f;  // fraction of its speed the glide keeps after a second
  bool horizontal = false, vertical = true;
  float deceleration = DECELERATION;
};

class ScrollView : public PointerTarget {
 public:
  explicit ScrollView(ScrollSettings settings = {}) : settings(settings) {}
  ScrollSettings settings;
  // Pins the content to the viewport's top left; its size is the content size.
  void SetContent(RectTransform& content);
  RectTransform* Content() const { return content_.Get(); }
  // How far the content may be moved from the top left (zero or negative on each axis).
  glm::vec2 Limit() const;
  glm::vec2 Offset() const;
  void SetOffset(glm::vec2 offset);  // clamped
  glm::vec2 Velocity() const { return velocity_; }

  bool Scrolls() const override { return true; }
  void OnPress(const PointerAt& p) override;
  void OnDrag(const PointerAt& p) override;
  void OnRelease(const PointerAt& p) override;
  void OnCancel() override { dragging_ = false; }
  void Update() override;

 private:
  glm::vec2 Axes() const { return {settings.horizontal ? 1.f : 0.f, settings.vertical ? 1.f : 0.f}; }
  glm::vec2 ToContentUnits(glm::vec2 canvasDelta) const;
  Ref<RectTransform> content_;
  bool dragging_ = false;
  glm::vec2 startOffset_{0}, last_{0}, velocity_{0};
  double lastTime_ = 0;
};

}  // namespace engine
