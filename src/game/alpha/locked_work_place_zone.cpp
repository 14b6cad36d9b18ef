/*
 * Takes payment for a work place through the requirement handler, then gives way to it. Initialize
 * hides the target and binds the handler, Consume books each good and sends it flying, and the
 * landing of a good that found the price met leads through ShrinkAndUnlock to Unlock. Initialize
 * and Start may come in either order: started_ and paidBefore_ let the later one begin an unlock
 * that is already paid for.
 */
#include "game/alpha/locked_work_place_zone.h"

#include "engine/di/container.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"

namespace tollmere {

void LockedWorkPlaceZone::Initialize(DragonWorkPlace& target) {
  _targetWorkPlace = target;
  RequirementHandler* handler = requirementHandler.Get();
  if (handler) {
    uint64_t id = target.Id();
    handler->Setup(_requirementsIdConverter ? _requirementsIdConverter->ConvertWorkPlaceId(id) : id);
    if (RequirementsUI* ui = requirementsUI.Get()) {
      ui->LinkRequirementHandler(*handler);
      ui->PopUp();
    }
  }
  target.GetObject().SetActive(false);
  // Paid in full and the unlock lost to a restart: nothing more can be paid, so the unlock comes now, once the
  // zone is shown.
  paidBefore_ = handler && handler->CheckRequirementsSatisfied();
  if (paidBefore_ && started_ && GetObject().ActiveInHierarchy()) ShrinkAndUnlock();
}

void LockedWorkPlaceZone::Start() {
  started_ = true;
  if (paidBefore_) ShrinkAndUnlock();
}

void LockedWorkPlaceZone::Consume(Collectable& collectable) {
  RequirementHandler* handler = requirementHandler.Get();
  if (handler) handler->Consume(collectable.Id(), 1);
  // Settled at the payment and carried with the good: an earlier good still in the air lands with
  // false, so it can't unlock the place before the completing one arrives.
  bool satisfied = handler && handler->CheckRequirementsSatisfied();
  FlyIn(collectable, GetObject().Position(), FLIGHT_TIME, FLIGHT_HEIGHT, [this, satisfied] { Land(satisfied); });
}

const std::vector<ItemWithAmount>* LockedWorkPlaceZone::GetRequirements() const {
  RequirementHandler* handler = requirementHandler.Get();
  return handler && !unlocking_ ? handler->GetRequirements() : nullptr;
}

void LockedWorkPlaceZone::Land(bool satisfied) {
  if (satisfied) ShrinkAndUnlock();
}

void LockedWorkPlaceZone::ShrinkAndUnlock() {
  // Goods paid after the price was met also land with true; the first landing starts the shrink
  // and the rest stop here.
  if (unlocking_) return;
  unlocking_ = true;
  paidBefore_ = false;
  engine::Tween::Scale(GetObject(), 0, SHRINK_TIME).Ease(engine::Ease::InBack).OnComplete(*this, [this] { Unlock(); });
}

void LockedWorkPlaceZone::Unlock() {
  if (DragonWorkPlace* target = _targetWorkPlace.Get()) target->Unlock();
  GetObject().Destroy();
}

}  // namespace tollmere

template class engine::Injectable<tollmere::LockedWorkPlaceZone>;
