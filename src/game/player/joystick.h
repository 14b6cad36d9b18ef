#pragma once
// The floating on-screen stick: touches that no widget took become a direction inside the unit circle, which the
// player's mover reads. While the input lock is held the stick is hidden and its direction is zero.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace tollmere {

enum class AnchorState { None = 0, Anchor = 1, DisplayOnly = 2 };
enum class HideState { None = 0, AutoHide = 1, Hide = 2 };

struct JoystickSettings {
  AnchorState anchorState = AnchorState::None;
  HideState hideState = HideState::AutoHide;
  float dragSpeed = 3000;  // canvas units per second at a full stick length beyond the rim
  float joystickParentSize = 320;
  float joystickSize = 150;
};

// Sits on the touch area, a rect transform under a screen canvas. `joystickParent` (the base) is a child of the
// area placed by its centre from its anchor; `joystick` (the knob) is a child of the base, anchored at its centre.
class Joystick : public engine::Component {
 public:
  explicit Joystick(JoystickSettings settings = {}) : settings(settings) {}
  JoystickSettings settings;
  engine::Ref<engine::RectTransform> joystickParent;
  engine::Ref<engine::RectTransform> joystick;

  // Shared by the whole run. Zero while the input is locked.
  static glm::vec2 Direction();
  // The input lock: a counter that every exclusive sequence raises while it plays.
  static void Lock();
  static void Unlock();
  static void SetLock(bool locked);
  static bool IsLock();

  // Pointer handling, in canvas units (y down, the canvas's top left at 0).
  void OnPointerDown(glm::vec2 at);
  void OnDrag(glm::vec2 at);
  void OnPointerUp();
  void InitializeState();
  void UpdateJoystick();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  glm::vec2 AreaOrigin() const;  // the base's anchor point in canvas units
  float PixelsPerUnit() const;
  void FollowLock();
  void ReadPointers();

  glm::vec2 idlePos_{0};
  glm::vec2 joystickOffset_{0};
  std::optional<glm::vec2> prevPed_;  // the held finger while it is beyond the rim
  std::optional<int> pointerId_;      // the finger that steers
  bool suspended_ = false;            // hidden by the lock
  bool draggedThisFrame_ = false;
  bool built_ = false;
};

}  // namespace tollmere
