#pragma once
// What a player does about pets, from what the screens show: presses the button a highlight points at, opens the
// pet screen when its button shows that an egg is ready, picks the ready egg's card and hatches it, picks a
// hatched pet that does not follow yet, and closes the screen.
#include <optional>

#include "screens.h"

namespace playtest {

class PetHabits {
 public:
  static constexpr float LOOK_TIME = 1.5f;  // game seconds on the pet screen before leaving it

  // `shownFor` tells how long a screen has been up, as for the other buttons.
  std::optional<SeenButton> Choose(const std::vector<SeenButton>& seen, Videos videos,
                                   const std::function<float(const std::string& screen)>& shownFor);

 private:
  bool pickedThisVisit_ = false;
};

}  // namespace playtest
