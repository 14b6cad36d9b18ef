#pragma once
// The potion slot under the resource column's rows: the potions held, one button that uses a potion or, with
// none left, offers a video for one, and the running buff's seconds. Hidden until the first potion.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/efficiency/efficiency_buff_controller.h"
#include "game/efficiency/potion_slot_context.h"
#include "game/timed_buffs/timed_buff_system.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tollmere {

class ResourcesUI;

class PotionSlot : public engine::Component, public engine::Injectable<PotionSlot> {
 public:
  // Set on the scene object.
  engine::Ref<engine::Object> body;        // all that shows; hidden before the first potion
  engine::Ref<engine::Button> button;      // "Potion"
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Object> adsBadge;    // the video mark, shown at no potion
  engine::Ref<engine::Object> timer;       // shown while the buff runs
  engine::Ref<engine::Text> timerText;

  void Inject(EfficiencyBuffController& buff, IRewardedAdAdapter& adapter, TimedBuffStatusContext& status);
  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void SetCount(int count);
  PotionSlotContext* Context() const { return context_.get(); }

 private:
  void Build();
  void Press();
  void FollowColumn();

  EfficiencyBuffController* buff_ = nullptr;
  IRewardedAdAdapter* adapter_ = nullptr;
  TimedBuffStatusContext* status_ = nullptr;
  std::unique_ptr<PotionSlotContext> context_;
  int shownSeconds_ = -1;
  bool started_ = false;
};

}  // namespace tollmere
