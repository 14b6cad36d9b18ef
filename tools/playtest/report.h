#pragma once
// What a playtest found: how far it got, in how much game and wall time, how often it restarted, the errors the
// game logged, and when each island became playable and how long it was played. Written as JSON.
#include <map>
#include <string>
#include <vector>

namespace playtest {

struct IslandReached {
  int world = 0;
  double gameSeconds = 0;  // since the playtest began, over every life
  std::vector<double> levelUps;  // game seconds from the arrival to each alpha level-up, in order
};

struct Report {
  int world = 0;  // the last world seen playable
  double gameSeconds = 0;
  double wallSeconds = 0;
  int restarts = 0;
  int restartsDuringInvasion = 0;  // of those, the ones that came while invaders were about
  int errors = 0;
  std::vector<std::string> errorLines;  // the first few, as logged
  std::vector<IslandReached> islands;
  std::map<std::string, int> screens;  // screens seen open, by kind ("options", "pets", "shop", "skins")
  bool goalReached = false;
  std::string outcome;  // "goal", "stuck", "out of time", "crashed", ...
  std::string where;    // when it did not reach the goal: what it was doing and waiting for

  // Records an island once, when it is first seen playable.
  void Reached(int world, double at);
  // Records the alpha dragon's reaching a level on an island, once.
  void LevelUp(int world, int level, double at);
  // Game seconds from an island's arrival to the next one's, or to the end for the island played last.
  double Took(size_t island) const;
  std::string ToJson() const;
};

}  // namespace playtest
