#pragma once
// The traders' places beside the upgrade merchant's: the gem trader's stall and the egg merchant's.
namespace content {

class PlaceBuilders;

void RegisterTraderPlaces(PlaceBuilders& builders);

}  // namespace content
