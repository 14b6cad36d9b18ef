/*
 * Keeps the table from a place's kind to its builder as a service of the current engine, filled in
 * that service's constructor by the areas' registration functions.
 */
#include "content/places/place.h"

#include "engine/core/engine.h"

namespace content {

// Null for a kind nobody registered, so the caller must check before it builds.
const PlaceBuilder* PlaceBuilders::Find(const std::string& kind) const {
  auto found = builders_.find(kind);
  return found == builders_.end() ? nullptr : &found->second;
}

namespace {
struct RegisteredPlaces {
  PlaceBuilders builders;
  RegisteredPlaces() {
    RegisterAlphaPlaces(builders);
    RegisterWorkPlaces(builders);
    RegisterMerchantPlaces(builders);
    RegisterStagePlaces(builders);
    RegisterEggPlaces(builders);
    RegisterInvasionPlaces(builders);
    RegisterBlockBirdPlaces(builders);
    RegisterMonsterPlaces(builders);
    RegisterSupplyPlaces(builders);
  }
};
}  // namespace

const PlaceBuilders& AllPlaceBuilders() { return engine::Engine::Current().Service<RegisteredPlaces>().builders; }

}  // namespace content
