/*
 * StartBuff only hands a buff to the timed buff system; the on/off flag is written by the
 * subscriptions made in the constructor, when the buff's start and end are broadcast. The flag
 * therefore follows those events, whoever sends them.
 */
#include "game/efficiency/efficiency_buff_controller.h"

#include <memory>

#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

void EfficiencyBuffController::EfficiencyBuff::OnBuffStart() { EventBroadcaster::Broadcast(Events::EfficiencyBuffEnabled{}); }

void EfficiencyBuffController::EfficiencyBuff::OnBuffEnd() { EventBroadcaster::Broadcast(Events::EfficiencyBuffDisabled{}); }

EfficiencyBuffController::EfficiencyBuffController() {
  EventBroadcaster::GetSubject<Events::EfficiencyBuffEnabled>().Subscribe(
      *this, [this](const Events::EfficiencyBuffEnabled&) { isBuffOn_ = true; });
  EventBroadcaster::GetSubject<Events::EfficiencyBuffDisabled>().Subscribe(
      *this, [this](const Events::EfficiencyBuffDisabled&) { isBuffOn_ = false; });
}

void EfficiencyBuffController::StartBuff(float duration) {
  // A new buff object goes in at each call, under the same id; before Inject the call does
  // nothing.
  if (timedBuffs_) timedBuffs_->AddBuff(std::make_unique<EfficiencyBuff>(), duration);
}

}  // namespace tollmere
