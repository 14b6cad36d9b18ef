#pragma once
// Keeps the free-supply spot hidden on the first islands until the alpha dragon's evolution to level 2, then
// shows it appearing under the guide camera. An island entered at that level or above has it from the start, and
// so has one whose spot still holds goods (dropped before a restart), which the player must be able to take.
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class AlphaDragonController;
class FreeSupplyRVFirer;
class FreeSupplySequenceHandler;
class GuideCameraController;

class FreeSupplyRevealSequencePlayer : public engine::Lifetime {
 public:
  static constexpr int EXECUTION_ORDER = 50;
  static constexpr int FIRST_WORLD = 2;  // beyond it the spot stands from the start
  static constexpr int FIRST_LEVEL = 2;  // the evolution that shows it
  static constexpr int FRAMES_AFTER_EVOLUTION = 5;
  static constexpr float GUIDE_MOVE_TIME = 1;

  void Inject(World& world, AlphaDragonController* alpha, FreeSupplyRVFirer* spot,
              FreeSupplySequenceHandler* sequenceHandler, GuideCameraController* guide);
  void Initialize();
  bool Waiting() const { return waiting_; }

 private:
  engine::Routine RevealAfterFrames();
  void Reveal();

  World world_;
  AlphaDragonController* alpha_ = nullptr;
  engine::Ref<FreeSupplyRVFirer> spot_;
  FreeSupplySequenceHandler* sequenceHandler_ = nullptr;
  GuideCameraController* guide_ = nullptr;
  bool waiting_ = false;
};

}  // namespace tollmere
