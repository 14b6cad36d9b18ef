#include "game/workplaces/pond.h"

#include "engine/core/object.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"

namespace tollmere {

Collectable* Pond::GenerateFish() {
  if (fishCount_ <= 0) return nullptr;
  Collectable* fish = CollectableManager::Instantiate(fishId);
  if (!fish) return nullptr;
  fishCount_--;
  engine::Object* at = fishingPoint ? fishingPoint.Get() : &GetObject();
  fish->GetObject().SetPosition(at->Position());
  return fish;
}

}  // namespace tollmere
