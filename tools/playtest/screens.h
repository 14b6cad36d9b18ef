#pragma once
// The buttons a player could tap now: shown, interactable and on top where they are drawn, with the screen point
// to tap. And which of them the playtester taps, by a table of names.
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "options.h"

namespace engine {
class Button;
}

namespace playtest {

struct SeenButton {
  engine::Button* button = nullptr;
  std::string name;    // its object's name
  std::string screen;  // the name of its canvas's object
  glm::vec2 at{0};     // screen pixels
  std::string words;   // what its label says, as the player reads it
};

std::vector<SeenButton> VisibleButtons();

// What to tap among the buttons seen, given how long each screen has been showing; none: wait.
struct ButtonRule {
  std::string name;       // the button's object name
  std::string screen;     // empty: on any screen no rule names
  float after = 0.6f;     // game seconds its screen must have been shown (a player reads first)
  std::string saying;     // only when its label says this
  std::optional<Videos> only;  // for this answer to video offers only
};
const std::vector<ButtonRule>& ButtonRules();
std::optional<SeenButton> ButtonToTap(const std::vector<SeenButton>& seen, Videos videos,
                                      const std::function<float(const std::string& screen)>& shownFor);

}  // namespace playtest
