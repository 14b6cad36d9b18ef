#pragma once
// The end of an island: at the alpha dragon's last evolution it freezes play, moves the saved progress on to the
// next island, clears the island's records and saves that at once, shows the clear screen, then the interstitial,
// the pet egg's hand-over, the departure, and loads the next island.
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/observable.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class AlphaDragonController;
class StageClearContext;
class StageOuttroPlayer;
struct PetData;

// The eggs of the island, forgotten at its clear; the eggs' owner implements it. The clear saves the emptied
// record together with its other resets.
class IWorldEggs {
 public:
  virtual ~IWorldEggs() = default;
  virtual void ClearContainers() = 0;
};

// The hand-over of the island's pet egg from the alpha dragon to the player; the pets' owner implements it.
class IPetEggReceivingSequence {
 public:
  virtual ~IPetEggReceivingSequence() = default;
  // Yields once, when the hand-over has played.
  virtual engine::Observable<engine::Unit> Play(PetData& pet) = 0;
};

class StageClearHandler : public engine::Lifetime {
 public:
  static constexpr int CONFETTI_SFX_ID = 14;
  static constexpr float SCREEN_DELAY = 1;

  // How the next island is loaded; the world scene manager's load unless a test says otherwise.
  std::function<void(int world)> loadWorld;

  void Inject(AlphaDragonController* alphaDragon, StageOuttroPlayer& outro, StageClearContext& context, World& world,
              IWorldEggs* eggs, IPetEggReceivingSequence* petEggSequence);
  void Initialize();

  void OnStageClear();
  void HandlePetEgg();
  // The records of one island, reset in memory; also used by the debug page that loads a world.
  static void CleanDatabases();
  void EnableStageClearScreen();
  void PlayOuttro();
  void PlayStageOuttro();

  bool Cleared() const { return cleared_; }
  PetData* ReceivedPet() const { return receivedPet_; }

 private:
  engine::Routine WaitForScreen();

  engine::Ref<AlphaDragonController> alphaDragon_;
  StageOuttroPlayer* outro_ = nullptr;
  StageClearContext* context_ = nullptr;
  World world_;
  IWorldEggs* eggs_ = nullptr;
  IPetEggReceivingSequence* petEggSequence_ = nullptr;
  PetData* receivedPet_ = nullptr;
  bool cleared_ = false;
};

}  // namespace tollmere
