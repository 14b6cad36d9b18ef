/*
 * Turns the pointer events of one finger into a direction no longer than 1, kept in a service that
 * Direction reads. Update first follows the input lock, then ReadPointers passes the finger's
 * press, moves and release to OnPointerDown, OnDrag and OnPointerUp. OnDrag places the knob,
 * writes the direction and lets the base trail a finger that is beyond its rim. UpdateJoystick
 * must have run before presses and drags have any effect. Release, disabling and the lock all go
 * through InitializeState, which stills the stick.
 */
#include "game/player/joystick.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "game/foundation/sequences/joystick_lock.h"

namespace tollmere {
namespace {

// What the stick shares with the whole run: a new engine starts with a still stick.
struct JoystickShared {
  glm::vec2 direction{0};
  engine::Ref<Joystick> instance;
};
JoystickShared& Shared() { return engine::Engine::Current().Service<JoystickShared>(); }

// Canvas y runs down; the stick's y runs up (towards the top of the screen is forward).
glm::vec2 FlipY(glm::vec2 v) { return {v.x, -v.y}; }

}  // namespace

// The lock is asked at each read, so the direction is zero at once, even before the stick's own
// Update has noticed the lock.
glm::vec2 Joystick::Direction() { return JoystickLock::IsLocked() ? glm::vec2(0) : Shared().direction; }

void Joystick::Lock() { SetLock(true); }
void Joystick::Unlock() { SetLock(false); }
bool Joystick::IsLock() { return JoystickLock::IsLocked(); }

void Joystick::SetLock(bool locked) {
  JoystickLock::SetLock(locked);
  if (Joystick* stick = Shared().instance.Get()) stick->FollowLock();
}

void Joystick::Awake() {
  Shared().instance = *this;
  Shared().direction = glm::vec2(0);
}

// The pieces are built at the start, so that whoever adds the stick can hand it its base and knob first.
void Joystick::Start() {
  UpdateJoystick();
  FollowLock();
}

void Joystick::UpdateJoystick() {
  engine::Object& own = GetObject();
  if (!joystickParent) {
    engine::Object& base = own.GetScene().Create("Joystick Parent", &own);
    joystickParent = base.Add<engine::RectTransform>(engine::RectSettings{.anchorMin = {0, 0}, .anchorMax = {0, 0}});
  }
  if (!joystick) {
    engine::Object& knob = own.GetScene().Create("Joystick", &joystickParent->GetObject());
    joystick = knob.Add<engine::RectTransform>();
  }
  engine::RectSettings& base = joystickParent->settings;
  // Both anchors are brought to one point, because AreaOrigin measures the base's position from
  // anchorMin alone.
  base.anchorMax = base.anchorMin;
  base.pivot = glm::vec2(0.5f);
  base.size = glm::vec2(settings.joystickParentSize);
  // Wherever the base was placed before this call is where InitializeState returns it.
  idlePos_ = base.position;
  engine::RectSettings& knob = joystick->settings;
  knob.anchorMin = knob.anchorMax = knob.pivot = glm::vec2(0.5f);
  knob.position = glm::vec2(0);
  knob.size = glm::vec2(settings.joystickSize);
  if (settings.hideState != HideState::None) joystickParent->GetObject().SetActive(false);
  built_ = true;
}

glm::vec2 Joystick::AreaOrigin() const {
  auto* area = GetObject().Get<engine::RectTransform>();
  if (!area) return glm::vec2(0);
  const engine::Rect& r = area->CanvasRect();
  glm::vec2 anchor = joystickParent ? joystickParent->settings.anchorMin : glm::vec2(0);
  // An anchor of (0.5, 1) in an area from (0, 0) to (1080, 1920) gives (540, 1920).
  return r.min + anchor * r.Size();
}

float Joystick::PixelsPerUnit() const {
  auto* canvas = GetObject().GetInParent<engine::Canvas>();
  // The fallback of 1 also keeps ReadPointers from dividing by zero.
  return canvas && canvas->Scale() > 0 ? canvas->Scale() : 1;
}

void Joystick::OnPointerDown(glm::vec2 at) {
  if (suspended_ || !built_) return;
  joystickOffset_ = glm::vec2(0);
  // The base jumps under the finger, so the stick starts at zero. DisplayOnly leaves the base in
  // place and subtracts the offset instead, also starting at zero; with Anchor a press off the
  // centre steers at once.
  if (settings.anchorState == AnchorState::None) joystickParent->settings.position = at - AreaOrigin();
  if (settings.anchorState == AnchorState::DisplayOnly) joystickOffset_ = at - AreaOrigin() - idlePos_;
  if (settings.hideState != HideState::Hide) joystickParent->GetObject().SetActive(true);
  OnDrag(at);
}

void Joystick::OnDrag(glm::vec2 at) {
  if (suspended_ || !built_) return;
  draggedThisFrame_ = true;
  glm::vec2 centre = AreaOrigin() + joystickParent->settings.position;
  glm::vec2 size = joystickParent->settings.size;
  if (size.x <= 0 || size.y <= 0) return;
  // With a base of 320, a finger 80 units right of the centre gives 80 / 320 * 2 = 0.5, and one 80
  // units above it gives y = 0.5 after the flip.
  glm::vec2 v = FlipY((at - joystickOffset_ - centre) / size * 2.f);
  if (glm::length(v) > 1) {
    prevPed_ = at;
    glm::vec2 rim = glm::normalize(v);
    // The base follows faster the further out the finger is. At 240 units right v is 1.5, the
    // excess 0.5, and a frame of 1/60 s moves the base 0.5 * 3000 / 60 = 25 units.
    joystickParent->settings.position += FlipY((v - rim) * settings.dragSpeed * engine::Time::Delta());
    v = rim;
  } else {
    prevPed_.reset();
  }
  joystick->settings.position = FlipY(size * 0.5f * v);
  Shared().direction = v;
}

void Joystick::OnPointerUp() {
  if (joystickParent && settings.hideState == HideState::AutoHide) joystickParent->GetObject().SetActive(false);
  InitializeState();
}

void Joystick::InitializeState() {
  prevPed_.reset();
  pointerId_.reset();
  if (joystickParent) joystickParent->settings.position = idlePos_;
  if (joystick) joystick->settings.position = glm::vec2(0);
  Shared().direction = glm::vec2(0);
}

void Joystick::FollowLock() {
  if (!built_) return;
  bool locked = JoystickLock::IsLocked();
  // Acts on a change only, so further locks taken while already suspended do nothing here.
  if (locked == suspended_) return;
  auto* canvas = GetObject().GetInParent<engine::Canvas>();
  if (locked) {
    // Lets go of the finger: one held through the lock steers again only after a new press, as its
    // moves no longer match a pointer id.
    OnPointerUp();
    if (joystickParent && settings.hideState != HideState::None) joystickParent->GetObject().SetActive(false);
    if (canvas) canvas->SetEnabled(false);
  } else if (canvas) {
    canvas->SetEnabled(true);
  }
  suspended_ = locked;
}

void Joystick::Update() {
  FollowLock();  // a lock taken straight through the counter is seen here
  if (suspended_) return;
  // Cleared before the events are read, so that the pull below runs only in frames without a drag.
  draggedThisFrame_ = false;
  ReadPointers();
  // A finger held still beyond the rim keeps pulling the base after it.
  if (prevPed_ && !draggedThisFrame_) OnDrag(*prevPed_);
}

void Joystick::ReadPointers() {
  float perUnit = PixelsPerUnit();
  for (const engine::PointerEvent& e : engine::Engine::Current().Service<engine::PointerInput>().events) {
    if (e.claimed) continue;
    glm::vec2 at = e.position / perUnit;
    if (e.phase == engine::PointerEvent::Down) {
      if (pointerId_) continue;  // one finger steers
      pointerId_ = e.id;
      OnPointerDown(at);
      continue;
    }
    if (!pointerId_ || *pointerId_ != e.id) continue;
    // A cancelled touch ends the steering just like a release.
    if (e.phase == engine::PointerEvent::Move) OnDrag(at);
    else OnPointerUp();
  }
}

// Without this a stick switched off in mid-drag would leave its last direction in the shared
// state.
void Joystick::OnDisable() { InitializeState(); }

void Joystick::OnDestroy() {
  if (Shared().instance.Get() == this) Shared().direction = glm::vec2(0);
}

}  // namespace tollmere
