#include "content/places/place.h"
#include "content/screens/world_screens.h"

namespace content {

void RegisterMerchantPlaces(PlaceBuilders& builders) {
  builders.Add("upgrade_merchant", [](PlaceBuild&, const Place&, std::string&) { return true; });  // not built yet
}
void BuildUpgradeScreens(engine::Scene&) {}

}  // namespace content
