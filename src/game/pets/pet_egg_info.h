#pragma once
// The egg panel's data for the selected pet: the pet and, for a special egg, the videos still to watch.
#include "engine/reactive/property.h"
#include "game/foundation/data/pet_database.h"

namespace tollmere::Contexts::Pet {

class PetEggInfo {
 public:
  explicit PetEggInfo(const PetData* pet) : petDataProperty(pet) { RefreshLeftRVCount(); }

  const tollmere::PetData* PetData() const { return petDataProperty.Value(); }
  int LeftRVCount() const { return leftRVCountProperty.Value(); }
  // leftRVCount = unlockRVCount - rvShowCount (zero or less once no video is left).
  void RefreshLeftRVCount() {
    if (const tollmere::PetData* pet = petDataProperty.Value()) leftRVCountProperty = pet->unlockRVCount - pet->rvShowCount;
  }

  engine::Property<const tollmere::PetData*> petDataProperty;
  engine::Property<bool> isCanHatchProperty{false};  // kept for the panel; nothing sets it
  engine::Property<int> leftRVCountProperty{0};      // videos still to watch
};

}  // namespace tollmere::Contexts::Pet
