#pragma once
// Keys pressed this frame. Printable keys are their lower-case character ('a', '1', ' '); the others are named in
// `KeyCode`. The platform (or a driver standing in for the player) fills the list before each frame; while a text field
// has the keyboard the game sees no key, so typing never doubles as a command.
#include <algorithm>
#include <vector>

namespace engine {

struct KeyCode {
  static constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, ESCAPE = 27;
  static constexpr int F1 = 0x1001, LEFT = 0x1002, RIGHT = 0x1003, UP = 0x1004, DOWN = 0x1005;
  static constexpr int Digit(int n) { return '0' + n; }
};

struct KeyInput {
  std::vector<int> down;  // went down this frame, in order

  bool Down(int key) const { return std::find(down.begin(), down.end(), key) != down.end(); }
};

}  // namespace engine
