#include "content/places/place.h"

namespace content {

void RegisterAlphaPlaces(PlaceBuilders& builders) {
  builders.Add("alpha_dragon", [](PlaceBuild&, const Place&, std::string&) { return true; });  // not built yet
}

}  // namespace content
