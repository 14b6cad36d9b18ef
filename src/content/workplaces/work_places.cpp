#include "content/places/place.h"

namespace content {

void RegisterWorkPlaces(PlaceBuilders& builders) {
  builders.Add("fruit_farm", [](PlaceBuild&, const Place&, std::string&) { return true; });  // not built yet
  builders.Add("pig_barn", [](PlaceBuild&, const Place&, std::string&) { return true; });  // not built yet
}

}  // namespace content
