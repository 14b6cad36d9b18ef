#pragma once
// At an island's clear, the island's pet egg shows up at the alpha dragon and flies to the player, who receives it.
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "game/stage/stage_clear_handler.h"

namespace engine {
class Object;
}

namespace tollmere {

class AlphaDragonController;
class IItemReceiver;
class PlayerItemReceiver;

class PetEggReceivingSequencePlayer : public engine::Lifetime, public IPetEggReceivingSequence {
 public:
  ~PetEggReceivingSequencePlayer() override { EndWork(); }
  void Inject(AlphaDragonController* petEggSource, PlayerItemReceiver* itemReceiver);
  // Where the egg shows up and who receives it.
  void Use(engine::Object* sourcePoint, IItemReceiver* itemReceiver);
  // Yields once the player has received the egg; at once (next frame) when there is no egg model or receiver.
  engine::Observable<engine::Unit> Play(PetData& pet) override;
  engine::Observable<engine::Unit> OnSequenceDone() const { return onSequenceDone_; }

 private:
  engine::Subject<> onSequenceDone_;
  engine::Ref<engine::Object> sourcePoint_;
  IItemReceiver* itemReceiver_ = nullptr;
};

}  // namespace tollmere
