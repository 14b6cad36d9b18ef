#pragma once
// The showcase island's grill: the player pays raw goods straight onto the fire; once the paying has stopped a
// while, an idle fire dragon breathes on them, they turn into what they make and fly into the player's bag.
// The paying zone stays shut from the first flame until the last grilled good has arrived.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/di/injectable.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/item_with_amount.h"
#include "game/requirements/consumer.h"
#include "game/workplaces/dragon_task.h"

namespace engine {
class ParticleSystem;
}

namespace tollmere {

class Collectable;
class ConsumeController;
class IGrillBreather;
class Player;

class Grill_Ad : public Consumer, public engine::Injectable<Grill_Ad>, public IDragonTaskProvider {
 public:
  static constexpr float READY_AFTER = 0.3f;       // quiet after the last paid good
  static constexpr float THROW_MIN = 0.5f, THROW_MAX = 0.7f;
  static constexpr float LIGHT_UP = 0.7f;           // the fire burns before the first good turns
  static constexpr float TURN_MIN = 0.01f, TURN_MAX = 0.02f;
  static constexpr float HAND_OVER_AFTER = 0.5f, HAND_OVER_GAP = 0.05f;

  class GrillDragonTask : public IDragonTask {
   public:
    GrillDragonTask(Grill_Ad& grill, IGrillBreather* breather) : _grillAd(grill), _fireDragon(breather) {}
    engine::Observable<> OnTaskDone() const override { return done_; }
    void StartTask() override;
    void CancelTask() override {}

   private:
    engine::Ref<Grill_Ad> _grillAd;
    IGrillBreather* _fireDragon;
    engine::Subject<> done_;
    engine::Lifetime watch_;
  };

  engine::Subject<> OnGrillingDone;

  // Set on the scene object: the good made of each accepted good, side by side.
  std::vector<int> ingredientCollectableIds;
  std::vector<int> resultCollectableIds;
  engine::Ref<ConsumeController> consumeController;
  engine::Ref<engine::ParticleSystem> fireParticle;
  int capacity = 5;  // goods on the fire at most

  void Inject(Player& player) { _player = player; }
  void Consume(Collectable& collectable) override;
  const std::vector<ItemWithAmount>* GetRequirements() const override;
  void Initialize() override;
  void SetDragonTasks(WorkerDragon& workerDragon) override;
  // Grills what lies on the fire and hands it to the player.
  void StartBBQ();

  size_t OnFire() const { return _collectableOnFire.size(); }
  bool IsReadyToGrill() const { return _isReadyToGrill; }
  bool IsGrilling() const { return grilling_; }

 private:
  engine::Routine Grilling();
  int ResultOf(int ingredient) const;

  engine::Ref<Player> _player;
  std::vector<engine::Ref<Collectable>> _collectableOnFire;
  std::vector<ItemWithAmount> _requirements;
  std::vector<ItemWithAmount> _requirementsEmpty;
  engine::Subject<> _onConsume;
  bool _isReadyToGrill = false;
  bool grilling_ = false;
  bool initialized_ = false;
};

}  // namespace tollmere
