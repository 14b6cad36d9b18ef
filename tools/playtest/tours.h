#pragma once
// Now and then the playtester looks round the screens a player opens from the side panel, as a curious player
// would: it taps a screen's button, goes through what the screen holds (each tab, a switch flipped and back, the
// credits, a skin worn or bought) and closes it with its "Close" button. It also counts every screen of these
// kinds that it sees open, whoever opened it, so that a report can tell which kinds were never reached.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screens.h"

namespace playtest {

// One thing to do on a screen: tap the button of this name, or, with `choose`, the button it picks; a step whose
// button does not show is given up after a while.
struct TourStep {
  std::string button;
  std::function<std::optional<SeenButton>(const std::vector<SeenButton>& onScreen)> choose;
};

struct Tour {
  std::string kind;    // the report's word for the screen
  std::string opener;  // the side panel's button that opens it
  std::string screen;  // the name of its canvas's object
  std::vector<TourStep> steps;
};

// The screens looked round, by turns.
const std::vector<Tour>& Tours();

class ScreenTours {
 public:
  static constexpr float EVERY = 75;        // game seconds between two tours
  static constexpr float FIRST_AFTER = 20;  // the island is looked at first
  static constexpr float READ_TIME = 0.6f;  // on a screen before its first tap, and between taps
  static constexpr float GIVE_UP = 3;       // a button that never shows, a screen that never opens

  // Lives that end early each start on a different screen, so that the short ones see them all too.
  explicit ScreenTours(std::vector<Tour> tours = Tours(), int firstTurn = 0)
      : tours_(std::move(tours)), next_(tours_.empty() ? 0 : firstTurn % int(tours_.size())) {}

  // Notes which screens are up among the buttons seen this frame, `now` in game seconds; call every frame, as a
  // screen may be gone for a frame only before something opens it again.
  void Look(const std::vector<SeenButton>& seen, float now);
  // `now` in game seconds; `free` tells whether the player may start a tour (the island is playable and nothing
  // else asks for a tap). The button to tap, or none.
  std::optional<SeenButton> Choose(const std::vector<SeenButton>& seen, float now, bool free);
  // A tour's screen is up: its taps come before any other, and the player waits on them.
  bool Busy() const { return current_ >= 0 && shownAt_ >= 0; }
  // The kinds of screens that came up since the last call, once per showing.
  std::vector<std::string> TakeVisits();

 private:
  std::optional<SeenButton> Step(const std::vector<SeenButton>& onScreen, float now);
  void End(float now);

  std::vector<Tour> tours_;
  std::map<std::string, bool> showing_;  // by kind: its screen was up at the last look
  std::vector<std::string> visits_;
  int next_ = 0, current_ = -1;
  size_t step_ = 0;
  float lastTap_ = 0, stepSince_ = 0, shownAt_ = -1, nextTourAt_ = FIRST_AFTER;
};

}  // namespace playtest
