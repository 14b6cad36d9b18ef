#include "content/places/place.h"

namespace content {

void RegisterMonsterPlaces(PlaceBuilders&) {}

}  // namespace content
