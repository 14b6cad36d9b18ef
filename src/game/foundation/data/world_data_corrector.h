#pragma once
// Makes saved progress fit the world being entered: recounts, from the tables alone, the open dragon slots and the
// revealed work places of every kind for all earlier worlds and the current alpha level. It runs first of all
// world services, and its counts replace the saved ones every time.
#include "game/foundation/data/world.h"

namespace tollmere {

class WorldDataCorrector {
 public:
  void Inject(World& world) { world_ = world.id; }
  void Initialize();

 private:
  int world_ = 1;
};

// Lets a world without its own requirement rows use those of the nearest lower world that has them.
class WorldBaseRequirementsIdConverter {
 public:
  static constexpr uint64_t FIRST_WORLD_WORK_PLACE_LIMIT = 20000, FIRST_WORLD_ALPHA_LIMIT = 200;
  // Lowered a world at a time while the table has no rows; world 1 is the floor, and when even it has none the
  // id asked for is returned as it was (the table answers that with its default requirement).
  uint64_t ConvertWorkPlaceId(uint64_t workPlaceId) const;
  uint64_t ConvertAlphaDragonId(uint64_t alphaDragonId) const;
};

}  // namespace tollmere
