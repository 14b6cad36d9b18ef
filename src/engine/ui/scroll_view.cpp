/*
 * Moves a content rect under a drag and lets it glide afterwards. A press records the starting
 * offset, drags set the offset from it and sample the speed, and once the drag ends Update spends
 * that speed frame by frame. All movement goes through SetOffset, which holds the content within
 * Limit.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
constexpr float SPEED_SMOOTHING = 0.5f;  // how much a new drag sample counts against the running speed
constexpr float STOP_SPEED = 1;          // canvas units a second below which the glide ends
}  // namespace

void ScrollView::SetContent(RectTransform& content) {
  content_ = content;
  content.Pin({0, 0});
}

glm::vec2 ScrollView::Limit() const {
  auto* view = GetObject().Get<RectTransform>();
  if (!content_ || !view) return glm::vec2(0);
  // A view 300 high over content 1000 high gives -700; content smaller than the view gives 0 and
  // cannot move.
  return glm::min(view->LocalRect().Size() - content_->settings.size, glm::vec2(0)) * Axes();
}

glm::vec2 ScrollView::Offset() const { return content_ ? content_->settings.position : glm::vec2(0); }

void ScrollView::SetOffset(glm::vec2 offset) {
  if (!content_) return;
  glm::vec2 limit = Limit();
  content_->settings.position = glm::clamp(offset * Axes(), limit, glm::vec2(0));
}

glm::vec2 ScrollView::ToContentUnits(glm::vec2 canvasDelta) const {
  auto* view = GetObject().Get<RectTransform>();
  return view ? canvasDelta / view->ToCanvas().scale : canvasDelta;
}

void ScrollView::OnPress(const PointerAt& p) {
  dragging_ = true;
  startOffset_ = Offset();
  // Begins at the point where the pointer went down, also when the drag is taken over from a
  // widget inside.
  last_ = p.pressed;
  velocity_ = glm::vec2(0);
  lastTime_ = Time::UnscaledNow();
}

void ScrollView::OnDrag(const PointerAt& p) {
  if (!dragging_) return;
  // Measured from the press and not from the last move, so clamping at an end does not build up an
  // error.
  SetOffset(startOffset_ + ToContentUnits(p.at - p.pressed));
  double now = Time::UnscaledNow();
  // Two moves at one time reading would divide by zero, so the second gives no sample.
  if (now > lastTime_) {
    glm::vec2 sample = ToContentUnits(p.at - last_) / float(now - lastTime_);
    velocity_ = glm::mix(velocity_, sample * Axes(), SPEED_SMOOTHING);
    lastTime_ = now;
  }
  last_ = p.at;
}

void ScrollView::OnRelease(const PointerAt& p) {
  OnDrag(p);
  dragging_ = false;
}

void ScrollView::Update() {
  if (dragging_ || !content_) return;
  float dt = Time::UnscaledDelta();
  if (glm::length(velocity_) < STOP_SPEED || dt <= 0) {
    velocity_ = glm::vec2(0);
    return;
  }
  glm::vec2 before = Offset() + velocity_ * dt;
  SetOffset(before);
  glm::vec2 after = Offset();
  for (int axis = 0; axis < 2; axis++)
    if (after[axis] != before[axis]) velocity_[axis] = 0;  // stopped by an end
  // A power of dt makes the decay independent of the frame rate: at 0.135, half a second leaves
  // about 0.37 of the speed.
  velocity_ *= std::pow(settings.deceleration, dt);
}

}  // namespace engine
