#pragma once
// A place of an island: a work place, the alpha dragon's nest, a merchant, the ship. The island file names each
// one by kind and says where it stands; the builder registered for that kind makes its objects, so a new kind of
// place needs its builder and nothing else.
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/storage/json.h"

namespace engine {
class Scene;
}

namespace content {

class ModelLibrary;

struct Place {
  std::string kind;       // "fruit_farm", "pig_barn", "alpha_dragon", "upgrade_merchant", "ship"...
  glm::vec3 at{0};        // on the ground
  float turn = 0;         // yaw, degrees
  int index = 0;          // among the places of its kind on the island
  engine::Json settings;  // the whole entry, for what only its kind reads
};

struct PlaceBuild {
  engine::Scene& scene;
  ModelLibrary& models;
  int world = 1;
};

// Returns false with a message when the entry does not fit its kind.
using PlaceBuilder = std::function<bool(PlaceBuild& build, const Place& place, std::string& error)>;

class PlaceBuilders {
 public:
  void Add(std::string kind, PlaceBuilder builder) { builders_[std::move(kind)] = std::move(builder); }
  const PlaceBuilder* Find(const std::string& kind) const;

 private:
  std::map<std::string, PlaceBuilder> builders_;
};

// Every kind the game knows, registered once per engine.
const PlaceBuilders& AllPlaceBuilders();

// Each area of the game registers its own kinds.
void RegisterAlphaPlaces(PlaceBuilders& builders);
void RegisterWorkPlaces(PlaceBuilders& builders);
void RegisterMerchantPlaces(PlaceBuilders& builders);
void RegisterStagePlaces(PlaceBuilders& builders);
void RegisterEggPlaces(PlaceBuilders& builders);
void RegisterInvasionPlaces(PlaceBuilders& builders);  // creature spawn points
void RegisterBlockBirdPlaces(PlaceBuilders& builders);
void RegisterMonsterPlaces(PlaceBuilders& builders);    // monster zones
void RegisterSupplyPlaces(PlaceBuilders& builders);     // the free-supply spot

}  // namespace content
