#include "content/places/place.h"

namespace content {

void RegisterBlockBirdPlaces(PlaceBuilders&) {}

}  // namespace content
