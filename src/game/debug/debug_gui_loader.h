#pragma once
// The debug panel: a menu of pages drawn over the game. A page's button on the menu shows it, "Back" leads back,
// Escape (or the shown page's key) closes everything. The panel is reached through the option screen's hidden
// button, or on a touch screen by a hidden gesture: hold three fingers down for two seconds once, and from then
// on three fingers landing together open or close the menu. It exists only when the debug tools are composed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/pointer.h"

namespace tollmere {

class IDebugGUI;

class DebugGUILoader : public engine::Component {
 public:
  static constexpr int GESTURE_FINGERS = 3;
  static constexpr float ARMING_SECONDS = 2;

  // Every page of the container, in binding order.
  void Inject(std::vector<IDebugGUI*> pages) { SetUp(std::move(pages)); }
  void SetUp(std::vector<IDebugGUI*> pages);
  void Register(IDebugGUI& page);
  void Unregister(IDebugGUI& page);
  // Leaves any page and opens or closes the menu; marks the next start as a debug start.
  void ShowMobileDebug();

  void Awake() override;
  void Update() override;
  // The immediate-mode pass: the menu or the page shown, and "Back".
  void OnGUI();
  // The touch gesture, given the frame's pointers and its real seconds.
  void HandleTouches(const engine::PointerInput& input, float seconds);

  const std::vector<IDebugGUI*>& Pages() const { return pages_; }
  IDebugGUI* Shown() const { return shown_; }
  bool MenuShown() const { return showMenu_; }
  bool GestureArmed() const { return armingTime_ >= ARMING_SECONDS; }

 private:
  std::vector<IDebugGUI*> pages_;
  bool hasPages_ = false;
  IDebugGUI* shown_ = nullptr;
  bool showMenu_ = false;
  float armingTime_ = 0;
  std::vector<int> fingers_;  // the fingers on the glass now
};

}  // namespace tollmere
