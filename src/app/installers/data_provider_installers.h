#pragma once
// Where an island's work places and dragon slots read their data when entries set on the island override the
// databases per kind and per slot (a normal island reads the databases, bound with its work places and eggs).
#include <vector>

#include "game/foundation/data/world.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/work_place_data_provider.h"

namespace engine {
class Container;
}

namespace app {

struct ConfigurableDataProviderInstaller {
  std::vector<tollmere::ConfigurableWorkPlaceData> configurableWorkPlaceDatas;
  std::vector<tollmere::ConfigurableDragonSlotData> configurableSlotDatas;
  tollmere::World world;  // the slots' ids are the island's
  void Install(engine::Container& c);
};

}  // namespace app
