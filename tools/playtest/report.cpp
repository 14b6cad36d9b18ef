#include "report.h"

#include <nlohmann/json.hpp>

namespace playtest {

void Report::Reached(int w, double at) {
  world = std::max(world, w);
  for (const IslandReached& i : islands)
    if (i.world == w) return;
  islands.push_back({w, at});
}

std::string Report::ToJson() const {
  nlohmann::json j;
  j["world"] = world;
  j["game_seconds"] = gameSeconds;
  j["wall_seconds"] = wallSeconds;
  j["restarts"] = restarts;
  j["errors"] = errors;
  j["error_lines"] = errorLines;
  j["goal_reached"] = goalReached;
  j["outcome"] = outcome;
  j["where"] = where;
  j["islands"] = nlohmann::json::array();
  for (const IslandReached& i : islands) j["islands"].push_back({{"world", i.world}, {"game_seconds", i.gameSeconds}});
  return j.dump(2) + "\n";
}

}  // namespace playtest
