#pragma once
// What every work place's builder shares: where it stands, its stock with the zone to take from it, the sensor
// that tells whether the player is near, and its locked zone.
#include <string>

#include <glm/glm.hpp>

#include "content/models/model_library.h"
#include "content/places/place.h"

namespace engine {
class Kit;
class Object;
class Scene;
}  // namespace engine

namespace tollmere {
class AlignedStock;
class DragonWorkPlace;
class PlayerSensor;
enum class DragonWorkPlaceType;
}  // namespace tollmere

namespace content {

struct WorkPlaceParts {
  engine::Object* root;
  tollmere::DragonWorkPlace* workPlace;
  tollmere::AlignedStock* stock;
  engine::Object* stockZone;  // the player takes the stock's goods here
};

ModelLibrary::Shared Model(ModelLibrary& models, const std::string& key, void (*add)(engine::Kit&),
                           float detail = PROP_DETAIL);
engine::Object& Put(engine::Scene& scene, engine::Object& parent, std::string name, ModelLibrary::Shared model,
                    bool outlined = false);
// A zone on the ground where the player stands still: to take a stock's goods into the bag, or to put the bag's
// goods of one kind into a stock (an intake).
enum class ZoneFlow { IntoBag, IntoStock };
engine::Object& AddGoodsZone(PlaceBuild& b, engine::Object& parent, glm::vec3 at, ZoneFlow flow);
tollmere::AlignedStock& AddStock(PlaceBuild& b, engine::Object& parent, glm::vec3 at, glm::ivec3 size);
tollmere::PlayerSensor& AddSensor(PlaceBuild& b, engine::Object& parent, glm::vec3 half);
// The worker of the work place's last slot becomes its transporter of `good`.
void DressTransporter(PlaceBuild& b, engine::Object& workPlace, int good);

// The pond, the grill and the freezer.
void RegisterProductionPlaces(PlaceBuilders& builders);

WorkPlaceParts AddWorkPlace(PlaceBuild& b, const Place& place, const char* name, tollmere::DragonWorkPlaceType type,
                            int good, glm::vec3 stockAt, glm::ivec3 stockSize);

}  // namespace content
