#pragma once
// The zone of an egg place: walking in with an egg sets it down there.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/goods/beacon.h"

namespace tollmere {

class DragonEggCarrier;
class IEggPlace;

class DragonEggReceiver : public engine::Component, public IBeaconHandler {
 public:
  engine::Ref<engine::Object> eggPlace;  // carries an IEggPlace
  engine::Ref<DragonEggCarrier> carrier;  // the player's back; set by the egg manager

  void InitializeBeacon() override {}
  void OnEnterBeacon(IBeaconPlayer& player) override;
  void OnExitBeacon(IBeaconPlayer*) override {}
  void FinalizeBeacon() override {}

 private:
  IEggPlace* Place();
};

}  // namespace tollmere
