#pragma once
// The showcase island shows every kind of work place at its fullest: each kind counts as revealed three times,
// whatever the saves say.
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {

class RevealDataAdapter_Ad : public IRevealDataAdapter {
 public:
  static constexpr int REVEALED = 3;
  int GetWorkPlaceRevealedCount(DragonWorkPlaceType) override { return REVEALED; }
};

}  // namespace tollmere
