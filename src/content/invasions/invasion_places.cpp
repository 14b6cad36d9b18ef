#include "content/places/place.h"

namespace content {

void RegisterInvasionPlaces(PlaceBuilders&) {}

}  // namespace content
