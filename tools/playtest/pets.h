#pragma once
// What a player does about pets, from what the screens show: presses the button a highlight points at, opens the
// pet screen when its button shows that an egg is ready, picks the ready egg's card and hatches it (looking on
// the other tabs when the one shown has none), picks a hatched pet that does not follow yet, and closes the
// screen.
#include <optional>
#include <set>

#include "screens.h"

namespace playtest {

class PetHabits {
 public:
  static constexpr float READ_TIME = 0.6f;  // game seconds on the pet screen, or on a tab, before a tap
  static constexpr float LOOK_TIME = 1.5f;  // game seconds on the pet screen before leaving it
  static constexpr float MARK_IGNORED_FOR = 60;  // after a visit for an egg that hatched none

  // `shownFor` tells how long a screen has been up, as for the other buttons; `now` is in game seconds.
  std::optional<SeenButton> Choose(const std::vector<SeenButton>& seen, Videos videos,
                                   const std::function<float(const std::string& screen)>& shownFor, float now);
  // A tab was just opened and its cards are being read: no other hand closes the screen meanwhile.
  bool Reading(float now) const { return now - tabTappedAt_ < READ_TIME; }

 private:
  bool pickedThisVisit_ = false;
  bool cameForAnEgg_ = false;                 // the button said an egg is ready
  bool hatchedThisVisit_ = false;
  float markIgnoredUntil_ = 0;
  float tabTappedAt_ = -1e9f;  // a tab's cards are read before the next tap
  std::set<const engine::Button*> tabsSeen_;  // tabs looked at this visit
};

}  // namespace playtest
