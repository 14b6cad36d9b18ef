#pragma once
// The drop of a supply bundle at the spot: the guide camera turns to the spot's stock, the delivering dragon flies
// over with its call, and the goods drop into the stock one a frame, from where the player takes them. A drop
// plays as an exclusive sequence: it waits for a level-up or a guide that is playing, and never ends one. The goods
// of a drop are saved from the moment it is asked for until they lie in the stock, so a game that ends before they
// land (the player has watched the video) finds them in the stock when the island is played again.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/world.h"
#include "game/supplies/supply_bundle.h"

namespace engine {
class ImpulseSource;
}

namespace tollmere {

class AlignedStock;
class GuideCameraController;
class WorldHeadStartStock;

class FreeSupplySequenceHandler : public engine::Component,
                                  public engine::Injectable<FreeSupplySequenceHandler>,
                                  public ISaveable {
 public:
  static constexpr std::string_view SAVE_ID = "free_supply_undelivered";
  static constexpr int DRAGON_SFX_ID = 19;
  static constexpr float GUIDE_ARRIVAL_TIME = 1.2f;  // the camera's way to the stock
  static constexpr float DRAGON_TIME = 2.2f;         // the dragon's pass over it
  static constexpr float GUIDE_LINGER_TIME = 1.2f;   // after the camera has gone back

  // Set on the scene object.
  engine::Ref<engine::ImpulseSource> impulse;
  engine::Ref<engine::Object> dragonObject;  // its look flies it over the stock while it is active
  engine::Ref<engine::Object> dropPoint;     // where the goods appear, over the stock
  engine::Ref<AlignedStock> freeSupplyStock;

  // The head-start stock is the other stock the player is shown on arrival; the drop does not use it.
  void Inject(GuideCameraController* guide, WorldHeadStartStock* headStartStock, World& world) {
    guide_ = guide;
    world_ = world;
  }
  // Links the stock to its saved goods and puts into it, without a show, the goods of drops a game ended before
  // they landed; the world's container calls it once.
  void Initialize();
  // The goods of the drops asked for and not yet in the stock.
  void Save() override;
  const std::vector<int>& Undelivered() const { return undelivered_; }

  // Queues the drop of these goods; it starts at once when no other exclusive sequence plays.
  void Play(const SupplyBundle& bundle);
  engine::Observable<> OnSequenceDone() const { return onSequenceDone_; }
  int Dropping() const { return dropping_; }  // drops queued or playing

  // Each good's id as often as its amount, in the bundle's order.
  static std::vector<int> Expand(const SupplyBundle& bundle);

  void Start() override;

 private:
  engine::Routine Drop(SupplyBundle bundle);

  GuideCameraController* guide_ = nullptr;
  World world_;
  std::vector<int> undelivered_;
  engine::Subject<> onSequenceDone_;
  engine::Subject<> onGuideOver_;  // the exclusive part of a drop is over
  int dropping_ = 0;
};

}  // namespace tollmere
