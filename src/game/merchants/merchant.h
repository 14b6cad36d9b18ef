#pragma once
// A merchant sells behind a requirement id: what is for sale now, and the word that the last paid good of the
// offer has arrived. MerchantConsumer is the consumer of every such merchant: it shows the offer's panel, takes
// the payments, flies the goods to the stall and shows the sold-out sign while nothing is for sale.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/tween/tween.h"
#include "game/goods/beacon.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/consumer.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"

namespace tollmere {

class Collectable;
class WorldPopUI;

class IMerchant {
 public:
  static constexpr int SOLD_OUT = -1;
  virtual ~IMerchant() = default;
  // The requirement id of what is for sale now; SOLD_OUT while nothing is.
  virtual engine::ReadOnlyProperty<int> RequirementId() const = 0;
  // Once per sale, when the last paid good of the offer has arrived.
  virtual void OnPurchaseComplete() = 0;
};

class MerchantConsumer : public Consumer {
 public:
  static constexpr int SOLD_OUT = IMerchant::SOLD_OUT;
  static constexpr float FLIGHT_TIME = 0.5f;
  static constexpr float ARC_HEIGHT = 1;
  static constexpr const char* SOLD_TRIGGER = "sold";

  // Set on the scene object.
  engine::Ref<Beacon> beacon;
  engine::Ref<ConsumeController> consumeController;
  engine::Ref<RequirementHandler> requirementHandler;
  engine::Ref<RequirementsUI> requirementsUI;
  engine::Ref<WorldPopUI> soldOutUI;
  engine::Ref<engine::Object> consumePoint;  // where paid goods fly; the own object when unset
  engine::Ref<engine::Animator> animator;
  int soldVFXId = -1;  // played at the consume point when a sale completes; -1 for none
  int soldSFXId = -1;

  bool IsSoldOut() const { return isSoldOut_; }
  void Consume(Collectable& collectable) override;
  const std::vector<ItemWithAmount>* GetRequirements() const override;
  std::vector<ItemWithAmount> GetMaxRequirements() const;
  Beacon* GetBeacon() const { return beacon.Get(); }

  void SetSoldOut();
  void SetCurrentRequirement(int requirementId);

  void Awake() override;
  void Start() override;

 private:
  void CompleteSale();

  IMerchant* merchant_ = nullptr;  // a component of the same object
  bool isSoldOut_ = false;
  bool saleCompleting_ = false;  // the last good is paid; its flight has not landed
  std::vector<engine::Tween> flights_;
};

}  // namespace tollmere
