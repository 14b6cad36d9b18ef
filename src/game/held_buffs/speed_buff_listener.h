#pragma once
// Gives the player the held speed buff (+3 to its speed) and its look, once per island, while the island's
// container is composed.
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "game/foundation/buffs/buffable_status.h"

namespace tollmere {

class SpeedBuffController;
class TollmerePlayer;
class PlayerSpeedBuffAnimationPlayer;

class SpeedBuffListener : public engine::Lifetime {
 public:
  static constexpr float SPEED_BONUS = 3;

  void Inject(TollmerePlayer* player, SpeedBuffController& controller, PlayerSpeedBuffAnimationPlayer* look);
  void Dispose() { EndWork(); }
  bool IsBuffed() const { return isBuff_; }

 private:
  void ReloadBuffState();

  engine::Ref<TollmerePlayer> player_;
  SpeedBuffController* controller_ = nullptr;
  engine::Ref<PlayerSpeedBuffAnimationPlayer> look_;
  std::shared_ptr<const Buff<float>> buff_;
  bool isIntroDone_ = false;
  bool isBuff_ = false;
};

}  // namespace tollmere
