#pragma once
// The buffs the player holds for good: the golden axe, the infinite bag and the speed buff. Each lives in the
// system container and is on from its creation for the whole run; the island's listeners carry it into play.
#include "engine/reactive/property.h"

namespace tollmere {

class PlayerBuffControllerBase {
 public:
  virtual ~PlayerBuffControllerBase() = default;
  engine::Property<bool> isBuffOn{true};
};

class GoldenAxeController : public PlayerBuffControllerBase {};
class InfiniteBagController : public PlayerBuffControllerBase {};
class SpeedBuffController : public PlayerBuffControllerBase {};

// The fruit farm and the pig barn regrow after a fixed short time while the golden axe is on.
class IGoldenAxeHandler {
 public:
  virtual ~IGoldenAxeHandler() = default;
  virtual void SetGoldenAxe(bool on) = 0;
};

}  // namespace tollmere
