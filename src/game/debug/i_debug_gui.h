#pragma once
// One page of the debug panel: its name on the menu, the key that closes it while shown, and its controls.
#include <string>

namespace tollmere {

class IDebugGUI {
 public:
  virtual ~IDebugGUI() = default;
  virtual std::string Name() const = 0;
  virtual int OpenKey() const = 0;
  virtual void OnGUI() = 0;  // draws the page through the engine's immediate-mode UI
};

}  // namespace tollmere
