/*
 * Hides the parts of a work place by scaling them to 0 and pops them back in. Initialize must come
 * first, since the other steps need the slots group. InitializeStock then settles whether the
 * stock shows now or waits for the first dragon, and PlayUnlockSequence runs the three groups in
 * turn, with the slots closed to eggs until it ends.
 */
#include "game/workplaces/dragon_work_place_sequence_player.h"

#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/workplaces/dragon_slot.h"

namespace tollmere {

void DragonWorkPlaceSequencePlayer::Initialize(DragonSlotsGroup& group) {
  slotsGroup_ = &group;
  // This object pops with the first group, along with the parts set in the scene.
  group0.push_back(engine::Ref<engine::Object>(GetObject()));
}

void DragonWorkPlaceSequencePlayer::InitializeStock() {
  engine::Object* stock = workPlaceStock.Get();
  if (!stock || !slotsGroup_) return;
  if (slotsGroup_->GetDragonCount() > 0) {
    stock->SetLocalScale(1);
    stockShown_ = true;
    return;
  }
  stock->SetLocalScale(0);
  slotsGroup_->DragonCount().Where([](int dragons) { return dragons > 0; }).First().Subscribe(*this, [this] {
    ShowWorkPlaceStock();
  });
}

void DragonWorkPlaceSequencePlayer::ShowWorkPlaceStock() {
  engine::Object* stock = workPlaceStock.Get();
  if (!stock || stockShown_) return;
  stockShown_ = true;
  stock->SetLocalScale(0);
  engine::Tween::Scale(*stock, 1, POP_TIME).Ease(engine::Ease::OutBack);
}

void DragonWorkPlaceSequencePlayer::PlayUnlockSequence() {
  if (!slotsGroup_) return;
  group1_.clear();
  int dragons = 0;
  for (DragonSlot* slot : slotsGroup_->Slots()) {
    if (slot->IsOpen()) group1_.push_back(engine::Ref<engine::Object>(slot->GetObject()));
    slot->DisableReceivingEgg();
    if (slot->HasDragon()) dragons++;
  }
  // Without a dragon the stock is left out: it sits at scale 0 until the first one hatches.
  if (dragons > 0 && workPlaceStock) group1_.push_back(workPlaceStock);

  engine::Sequence sequence(*this);
  for (auto* group : {&group0, &group1_, &group2}) {
    bool first = true;
    for (auto& ref : *group) {
      engine::Object* o = ref.Get();
      if (!o) continue;
      // Read before the reset to 0, or the tween would have 0 as its target.
      glm::vec3 scale = o->LocalScale();
      o->SetLocalScale(0);
      auto pop = engine::Tween::Scale(*o, scale, POP_TIME).Ease(engine::Ease::OutBack);
      // The first living object starts the group's step and the rest join it, so three filled
      // groups take 3 × 0.5 = 1.5 s. An empty group adds no step.
      if (first)
        sequence.Append(pop);
      else
        sequence.Join(pop);
      first = false;
    }
  }
  sequence.OnComplete(*this, [this] {
    if (slotsGroup_)
      for (DragonSlot* slot : slotsGroup_->Slots()) slot->EnableReceivingEgg();
  });
}

}  // namespace tollmere
