/*
 * Gathers arrivals and level-ups into a list of islands and turns that list into JSON. Times come
 * in on the clock of the whole playtest; level-ups are kept relative to the island's arrival, so
 * Reached has to record an island before LevelUp can add to it.
 */
#include "report.h"

#include <nlohmann/json.hpp>

namespace playtest {

void Report::Reached(int w, double at) {
  world = std::max(world, w);
  for (const IslandReached& i : islands)
    if (i.world == w) return;
  islands.push_back({w, at});
}

// A jump over levels fills the gap with the same time: arrival at 100 and level 2 first reported
// at 160 gives 60, 60. A level reported again adds nothing.
void Report::LevelUp(int w, int level, double at) {
  for (IslandReached& i : islands)
    while (i.world == w && int(i.levelUps.size()) < level) i.levelUps.push_back(std::max(0.0, at - i.gameSeconds));
}

// With arrivals at 0 and 300 and 500 seconds played in all, the islands took 300 and 200.
double Report::Took(size_t i) const {
  if (i >= islands.size()) return 0;
  double until = i + 1 < islands.size() ? islands[i + 1].gameSeconds : gameSeconds;
  return std::max(0.0, until - islands[i].gameSeconds);
}

std::string Report::ToJson() const {
  nlohmann::json j;
  j["world"] = world;
  j["game_seconds"] = gameSeconds;
  j["wall_seconds"] = wallSeconds;
  j["restarts"] = restarts;
  j["restarts_during_invasion"] = restartsDuringInvasion;
  j["errors"] = errors;
  j["error_lines"] = errorLines;
  j["goal_reached"] = goalReached;
  j["outcome"] = outcome;
  j["where"] = where;
  j["screens"] = screens;
  j["islands"] = nlohmann::json::array();
  for (size_t i = 0; i < islands.size(); i++)
    j["islands"].push_back({{"world", islands[i].world},
                            {"game_seconds", islands[i].gameSeconds},
                            {"took", Took(i)},
                            {"level_ups", islands[i].levelUps},
                            {"left", i + 1 < islands.size()}});
  return j.dump(2) + "\n";
}

}  // namespace playtest
