#pragma once
// The alpha dragon as the island's transport receiver: it needs a good while its current requirement still lacks
// some, and never while a level-up waits or plays, so that transporters do not pay into the next level's
// requirement before the player has seen this one's level-up.
#include "engine/core/ref.h"
#include "game/workplaces/transport.h"

namespace tollmere {

class AlphaDragon;
class AlphaDragonController;

class AlphaDragonTransportReceiver : public ITransportReceiver {
 public:
  AlphaDragonTransportReceiver(AlphaDragon& alphaDragon, AlphaDragonController& controller,
                               engine::Object* receivingPoint = nullptr);

  engine::Object* Transform() override;
  engine::Object* GetReceivingPoint() override;
  bool IsRequiring(int collectableId) const override;
  void Receive(Collectable& collectable) override;

 private:
  engine::Ref<AlphaDragon> alphaDragon_;
  engine::Ref<AlphaDragonController> controller_;
  engine::Ref<engine::Object> receivingPoint_;
};

}  // namespace tollmere
