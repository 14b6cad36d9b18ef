#pragma once
// Islands 4 and 5 teach fishing: the pond's collect tutorial leads the player to the pond until the first fish.
#include "game/tutorials/island1_tutorials.h"

namespace tollmere {

// Islands 4 and 5 share this id, so a pond tutorial ended on island 4 is not shown again on island 5.
class CollectTutorial_Pond : public CollectTutorial {
 public:
  static constexpr int ID = 3;
  CollectTutorial_Pond();

  // The islands whose scenes carry it.
  static constexpr bool TaughtOn(int sceneId) { return sceneId == 4 || sceneId == 5; }
};

}  // namespace tollmere
