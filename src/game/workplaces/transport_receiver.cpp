#include "game/workplaces/transport_receiver.h"

#include "engine/core/object.h"
#include "game/alpha/alpha_dragon.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/requirements/requirement_handler.h"

namespace tollmere {

AlphaDragonTransportReceiver::AlphaDragonTransportReceiver(AlphaDragon& alphaDragon, AlphaDragonController& controller,
                                                           engine::Object* receivingPoint)
    : alphaDragon_(alphaDragon), controller_(controller), receivingPoint_(receivingPoint) {}

engine::Object* AlphaDragonTransportReceiver::Transform() { return alphaDragon_ ? &alphaDragon_->GetObject() : nullptr; }

engine::Object* AlphaDragonTransportReceiver::GetReceivingPoint() {
  return receivingPoint_ ? receivingPoint_.Get() : Transform();
}

bool AlphaDragonTransportReceiver::IsRequiring(int collectableId) const {
  if (!alphaDragon_ || !controller_ || controller_->IsLevelMax()) return false;
  // Paid in full means a level-up is asked for: it waits in the queue or plays, and the next requirement is not
  // the transporters' to start on until it has been seen.
  if (alphaDragon_->IsEvolving()) return false;
  if (RequirementHandler* handler = alphaDragon_->requirementHandler.Get(); handler && handler->CheckRequirementsSatisfied())
    return false;
  const std::vector<ItemWithAmount>* requirements = alphaDragon_->GetRequirements();
  if (!requirements) return false;
  for (const ItemWithAmount& item : *requirements)
    if (item.itemId == collectableId && item.amount > 0) return true;
  return false;
}

void AlphaDragonTransportReceiver::Receive(Collectable& collectable) {
  if (alphaDragon_) alphaDragon_->Consume(collectable);
}

}  // namespace tollmere
