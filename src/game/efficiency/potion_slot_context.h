#pragma once
// What the potion slot of the resource column shows and does. The slot stays hidden until the player first
// holds a potion, then shows for good: a use button while potions are held, a video offer at none. A watched
// video gives a potion and uses it at once.
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/ads/rv_button_handler.h"
#include "game/efficiency/efficiency_buff_controller.h"
#include "game/foundation/data/efficiency_buff_database.h"

namespace tollmere {

class PotionSlotContext : public engine::Lifetime {
 public:
  static constexpr int PLACEMENT_ID = 3006;
  static constexpr const char* PLACEMENT_NAME = "rv_potion";
  static constexpr ZQXRVPositionName POSITION = ZQXRVPositionName::RV_GetRainbowMagic;
  static constexpr const char* HAS_POTION_KEY = "has_potion";

  PotionSlotContext(EfficiencyBuffDataBase& potions, EfficiencyBuffController& buff, IRewardedAdAdapter& adapter);
  ~PotionSlotContext() override;

  engine::ReadOnlyProperty<bool> IsActiveSlot() const { return isActiveSlot_.ReadOnly(); }
  engine::ReadOnlyProperty<int> PotionCount() const { return potionCount_.ReadOnly(); }
  engine::ReadOnlyProperty<bool> IsActiveAdsButton() const { return isActiveAdsButton_.ReadOnly(); }

  void OnUse();      // a potion's minute of buff; nothing without a potion
  void OnShowAds();  // a video for a potion; nothing while the buff runs
  void Dispose() { EndWork(); }

 private:
  void SetPotionCount(int count);
  void UpdateAdsButton();
  void RVCallback();

  EfficiencyBuffDataBase& potions_;
  EfficiencyBuffController& buff_;
  engine::Property<bool> isActiveSlot_{false};
  engine::Property<int> potionCount_{0};
  engine::Property<bool> isActiveAdsButton_{false};
  std::unique_ptr<RVButtonHandler> rv_;
};

}  // namespace tollmere
