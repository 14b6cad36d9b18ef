#pragma once
// Where the debug panel's pieces stand, in screen pixels (y down), from the screen's width and the top of its
// safe area.
#include "engine/ui/rect.h"

namespace tollmere {

struct DebugGUIUtility {
  static float Width();    // the screen's
  static float SafeTop();  // the safe area's y offset
  static engine::Rect At(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

  static engine::Rect GetArea() { return At(50, SafeTop() + 100, Width() - 100, 300); }   // a page
  static engine::Rect GetArea2() { return At(50, SafeTop() + 100, Width() - 100, 500); }  // the menu
  static engine::Rect GetBackButtonArea() { return At(Width() - 100, SafeTop() + 350, Width() - 100, 200); }
  // The widths the pages divide the screen by, in whole pixels.
  static int InnerWidth() { return static_cast<int>(Width()) - 100; }
};

}  // namespace tollmere
