#pragma once
// The world's scripted paths, as the island's scene lays them: the player's walk to the ship at the departure
// (its last point is also where the player looks on arrival), the ship's way in (its last point is the anchorage)
// and its way out.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"

namespace tollmere {

class WorldWayPointManager : public engine::Component {
 public:
  std::vector<glm::vec3> playerOutroPath;
  std::vector<glm::vec3> shipIncomingPath;
  std::vector<glm::vec3> shipDeparturePath;
};

}  // namespace tollmere
