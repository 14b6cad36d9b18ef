/*
 * Keeps a heap of goods as physics bodies, with a list that records them in order of arrival.
 * Stock throws a good from where it is and Load sets it down above the pile, but both loosen its
 * body and append it to the list. Release removes by id from that same list, which Contains, Peek
 * and GetInventory read.
 */
#include "game/goods/pile_stock.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"

namespace tollmere {

void PileStock::MakeLoose(Collectable& good) const {
  good.SetPhysical(true);
  if (auto* body = good.Body()) {
    body->SetDrag(DRAG);
    body->SetAngularDrag(ANGULAR_DRAG);
    body->SetMass(MASS);
  }
}

void PileStock::Stock(Collectable& good) {
  auto& random = engine::Engine::Current().random;
  glm::vec3 local{random.Range(-TARGET_HALF_WIDTH, TARGET_HALF_WIDTH),
                  random.Range(TARGET_MIN_HEIGHT, TARGET_MAX_HEIGHT),
                  random.Range(-TARGET_HALF_WIDTH, TARGET_HALF_WIDTH)};
  // The scatter is drawn in the pile's own space and so turns with the pile; Load adds its offset
  // along the world axes instead.
  glm::vec3 target = GetObject().TransformPoint(local);
  MakeLoose(good);
  float time = random.Range(FLIGHT_MIN_TIME, FLIGHT_MAX_TIME);
  // The start velocity is worked out from the good's present position, so near and far throws
  // alike are aimed to take 0.5 to 0.7 seconds.
  if (auto* body = good.Body())
    body->SetVelocity(ProjectileMotion::GetStartVelocity(good.GetObject().Position(), target, time));
  // Listed at the throw, not at the landing: a good still in flight can already be found and
  // released.
  piledCollectable_.push_back(&good);
}

void PileStock::Load(Collectable& good) {
  auto& random = engine::Engine::Current().random;
  MakeLoose(good);
  glm::vec3 offset{random.Range(-LOAD_HALF_WIDTH, LOAD_HALF_WIDTH), LOAD_HEIGHT,
                   random.Range(-LOAD_HALF_WIDTH, LOAD_HALF_WIDTH)};
  good.GetObject().SetPosition(GetObject().Position() + offset);
  piledCollectable_.push_back(&good);
}

bool PileStock::Contains(int collectableId) const {
  return std::any_of(piledCollectable_.begin(), piledCollectable_.end(),
                     [&](Collectable* good) { return good->Id() == collectableId; });
}

Collectable* PileStock::Release(int collectableId) {
  auto found = std::find_if(piledCollectable_.begin(), piledCollectable_.end(),
                            [&](Collectable* good) { return good->Id() == collectableId; });
  if (found == piledCollectable_.end()) return nullptr;
  Collectable* good = *found;
  // With several goods of one id only the earliest goes, and the rest keep their order. The good
  // leaves still physical, as MakeLoose set it.
  piledCollectable_.erase(found);
  return good;
}

}  // namespace tollmere
