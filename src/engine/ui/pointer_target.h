#pragma once
// A widget that takes a pointer: the UI system hands it the press, the moves and the release of every pointer
// that went down on it (or on a graphic below it in the hierarchy).
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

struct PointerAt {
  int id = 0;
  glm::vec2 at{0};       // canvas units
  glm::vec2 pressed{0};  // where this pointer went down, canvas units
  bool over = false;     // whether this widget is the one under the pointer now
};

class PointerTarget : public Component {
 public:
  bool interactable = true;
  // Interactable here and in every canvas group above.
  bool Interactable() const;
  virtual void OnPress(const PointerAt& p) {}
  virtual void OnDrag(const PointerAt& p) {}
  virtual void OnRelease(const PointerAt& p) {}
  virtual void OnCancel() {}  // the pointer was taken by a scroll view, or the widget was switched off
  // Scroll views take over a drag that starts on a widget inside them.
  virtual bool Scrolls() const { return false; }
};

}  // namespace engine
