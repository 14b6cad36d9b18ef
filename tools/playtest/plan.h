#pragma once
// What the playtester wants next, from what the island asks for and what the bag holds. The goals form a table
// in order of urgency; each looks at the island and offers an errand or passes. A new kind of place joins by a
// row here.
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct IslandView;

struct Errand {
  std::string goal;        // the goal's name, for the log and the report
  std::string what;        // what it goes for: a place, a tree...
  glm::vec2 where{0};
  float within = 0.6f;     // near enough
  const void* key = nullptr;  // what the errand is about, remembered when it goes nowhere
};

// What the playtester remembers between frames: errands that went nowhere are left alone a while.
struct Memory {
  static constexpr float SNUB_FOR = 25;  // game seconds
  std::map<const void*, float> snubbedUntil;
  float now = 0;
  bool watchesVideos = false;  // how this player answers video offers
  bool Snubbed(const void* key) const {
    auto it = snubbedUntil.find(key);
    return it != snubbedUntil.end() && it->second > now;
  }
};

struct Goal {
  std::string name;
  std::function<std::optional<Errand>(const IslandView&, const Memory&)> choose;
};

// The goals of island play, most urgent first.
const std::vector<Goal>& Goals();
std::optional<Errand> Choose(const IslandView& view, const Memory& memory);

// Goods the zones that level the island up (not merchants or the trader) want beyond what the bag holds, and an
// egg's price while nests wait with no egg to be had; a good an intake takes counts as wanted while a zone waits
// for goods that nothing on the island yields as they are.
std::map<int, int> Shortfall(const IslandView& view);
// What the zones (and an egg's price, as above) ask for as it is, the bag not counted.
std::map<int, int> WantedAsIs(const IslandView& view);

}  // namespace playtest
