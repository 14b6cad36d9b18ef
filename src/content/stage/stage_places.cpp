#include "content/places/place.h"
#include "content/screens/world_screens.h"

namespace content {

void RegisterStagePlaces(PlaceBuilders& builders) {
  builders.Add("ship", [](PlaceBuild&, const Place&, std::string&) { return true; });  // not built yet
}
void BuildStageScreens(engine::Scene&) {}

}  // namespace content
