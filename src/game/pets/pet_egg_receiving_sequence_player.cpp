/*
 * Makes the pet's egg model in the world, hands it to the item receiver and signals when it has
 * been received. Inject or Use sets the receiver and must come before Play for the egg to be
 * shown. Both ways through Play signal on the same subject.
 */
#include "game/pets/pet_egg_receiving_sequence_player.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/reactive/observe.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/pet_database.h"
#include "game/player/player_celebrations.h"

namespace tollmere {

void PetEggReceivingSequencePlayer::Inject(AlphaDragonController* petEggSource, PlayerItemReceiver* itemReceiver) {
  Use(petEggSource ? &petEggSource->SourcePoint() : nullptr, itemReceiver);
}

void PetEggReceivingSequencePlayer::Use(engine::Object* sourcePoint, IItemReceiver* itemReceiver) {
  sourcePoint_ = sourcePoint ? engine::Ref<engine::Object>(*sourcePoint) : engine::Ref<engine::Object>();
  itemReceiver_ = itemReceiver;
}

engine::Observable<engine::Unit> PetEggReceivingSequencePlayer::Play(PetData& pet) {
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  const engine::Template* prefab = resources.LoadTemplate(pet.eggPrefab);  // a path under the eggs' folder
  if (!prefab || !itemReceiver_) {
    // Nothing to show: the clear goes on, after the caller has subscribed.
    engine::Observe::Timer(0).Subscribe(*this, [this](int64_t) { onSequenceDone_.OnNext(); });
    return onSequenceDone_;
  }
  engine::Object& egg = engine::Instantiate(*prefab);
  // Without a source point the egg stays where its template puts it.
  if (sourcePoint_) egg.SetPosition(sourcePoint_->Position());
  egg.SetLayerInChildren(engine::Layers::Get("Default"));
  // Subscribed before Receive, so a receiver that finishes inside the call is still heard. First
  // keeps a later item from signalling this sequence again.
  itemReceiver_->OnReceivingDone().First().Subscribe(*this, [this] { onSequenceDone_.OnNext(); });
  itemReceiver_->Receive(egg);
  return onSequenceDone_;
}

}  // namespace tollmere
