/*
 * Keeps the carried eggs in a vector whose back is the top egg, and sets the carry point's scale
 * and the arm weight to match. Carry picks an egg up with tweens, sound and event, LoadEgg puts
 * one there at once, and both end in Push; TakeEgg is the way out. Attack and fishing only switch
 * hideEgg_, and its subscription animates the change in OnHideChanged.
 */
#include "game/eggs/dragon_egg_carrier.h"

#include "engine/core/object.h"
#include "game/eggs/dragon_egg.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/player/fishing_controller.h"
#include "game/player/player_attack_controller.h"

namespace tollmere {

engine::Object& DragonEggCarrier::CarryPoint() { return eggCarryPoint ? *eggCarryPoint.Get() : GetObject(); }

void DragonEggCarrier::Start() {
  if (PlayerAttackController* a = attackController.Get()) {
    a->OnStartAttack.Subscribe(*this, [this] { HideEgg(); });
    a->OnStopAttack.Subscribe(*this, [this] { ShowEgg(); });
  }
  if (AbstractFishingController* f = fishingController.Get()) {
    f->OnStartFishing.Subscribe(*this, [this] { HideEgg(); });
    f->OnStopFishing.Subscribe(*this, [this] { ShowEgg(); });
  }
  hideEgg_.ReadOnly().Subscribe(*this, [this](bool hide) { OnHideChanged(hide); });
}

void DragonEggCarrier::Carry(IPickableEgg& egg) {
  // Other kinds of IPickableEgg are ignored.
  if (auto* dragonEgg = dynamic_cast<DragonEgg*>(&egg)) Carry(*dragonEgg);
}

void DragonEggCarrier::Carry(DragonEgg& egg) {
  if (IsFull() || !egg.IsInteractable()) return;
  engine::Object& point = CarryPoint();
  // A hidden back shows again for the new egg.
  if (!hideEgg_.Value()) point.SetLocalScale(1);
  egg.GetObject().SetParent(&point);
  engine::Tween::Kill(egg.GetObject());
  // EggCount is read before Push, so the first egg goes to height 0, a second to 1.5, a third to
  // 3.
  engine::Tween::LocalMove(egg.GetObject(), {0, STACK_SPACING * float(EggCount()), 0}, CARRY_TIME);
  engine::Tween::LocalRotate(egg.GetObject(), {0, 0, 0}, CARRY_TIME);
  // The old holder lets go and the stack takes the egg before PlayerCarryEgg goes out, so its
  // listeners see the finished move.
  egg.OnCarried();
  Push(egg);
  if (carrySFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(carrySFXId, point.Position()));
  EventBroadcaster::Broadcast(Events::PlayerCarryEgg{});
}

void DragonEggCarrier::LoadEgg(DragonEgg& egg) {
  engine::Object& point = CarryPoint();
  egg.GetObject().SetParent(&point, false);
  egg.GetObject().SetLocalPosition({0, STACK_SPACING * float(EggCount()), 0});
  egg.GetObject().SetLocalRotation(glm::quat(1, 0, 0, 0));
  egg.SetInteractable(false);
  Push(egg);
}

void DragonEggCarrier::Push(DragonEgg& egg) {
  eggStack_.push_back(egg);
  // While the eggs are hidden the pose stays as it is; OnHideChanged raises it when they show
  // again.
  if (!hideEgg_.Value()) {
    rigTween_.Kill();
    CarryRigWeight = 1;
  }
}

// Skips eggs destroyed while on top of the stack, so it can return null even when EggCount was
// above 0. The egg comes back without a parent and at full scale, since the carry point may have
// been shrunk.
DragonEgg* DragonEggCarrier::TakeEgg() {
  eggPointTween_.Kill();
  while (!eggStack_.empty() && !eggStack_.back()) eggStack_.pop_back();
  if (eggStack_.empty()) return nullptr;
  DragonEgg* egg = eggStack_.back().Get();
  eggStack_.pop_back();
  engine::Tween::Kill(egg->GetObject());
  egg->GetObject().SetParent(nullptr);
  egg->GetObject().SetLocalScale(1);
  if (eggStack_.empty()) {
    rigTween_.Kill();
    CarryRigWeight = 0;
    // OnHideChanged does nothing for an empty back, so a shrunk point has to be restored here.
    CarryPoint().SetLocalScale(1);
  }
  return egg;
}

void DragonEggCarrier::OnHideChanged(bool hide) {
  if (eggStack_.empty()) return;  // nothing on the back to hide or show
  eggPointTween_.Kill();
  rigTween_.Kill();
  if (hide) {
    eggPointTween_ = engine::Tween::Scale(CarryPoint(), 0, HIDE_TIME);
    CarryRigWeight = 0;
  } else {
    eggPointTween_ = engine::Tween::Scale(CarryPoint(), 1, HIDE_TIME);
    // Hiding drops the pose at once; showing raises it over HIDE_TIME.
    rigTween_ = engine::Tween::Float(*this, CarryRigWeight.Value(), 1, HIDE_TIME, [this](float w) { CarryRigWeight = w; });
  }
}

}  // namespace tollmere
