#pragma once
// The arithmetic of an invasion, kept apart from the scene so it can be checked on its own: when the countdown
// fires, how many creatures go for each work place and the alpha dragon, which spawn point is next, what the
// reward box holds and where the n-th box of an island stands.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "game/foundation/data/item_with_amount.h"

namespace tollmere {

// The countdown between invasions. It arms once the alpha dragon reaches the level invasions start from, and fires
// only while nothing holds it (an efficiency buff). The last level of the dragon ends the island: nothing fires
// then, nor after the stage is cleared.
class InvasionSchedule {
 public:
  struct Settings {
    int appearTiming = 0;     // the alpha level from which invasions come
    float appearFrequency = 0;  // seconds between invasions
    int invasionMax = 0;      // per world
  };

  InvasionSchedule(Settings settings, int firedInThisWorld, int locks)
      : settings_(settings), fired_(firedInThisWorld), locks_(locks) {}

  // The dragon's level now (at the start, and after each level-up).
  void OnLevel(int level, bool isLast);
  void Lock() { locks_++; }
  void Unlock() { locks_--; }
  void Stop() { stopped_ = true; armed_ = false; }
  // The running invasion has ended: the next countdown starts, if the count still allows one.
  void OnInvasionEnded() { running_ = false; Arm(); }

  // Counts down; true when an invasion should start now (it then counts as fired and running).
  bool Tick(float dt);
  // An invasion started now, whatever the countdown says (the debug page): the countdown is let go and a fresh
  // one starts when this invasion ends.
  void Started();

  bool Armed() const { return armed_; }
  float TimeLeft() const { return timer_; }
  int Fired() const { return fired_; }
  int Locks() const { return locks_; }

 private:
  void Arm();

  Settings settings_;
  int fired_ = 0, locks_ = 0;
  bool levelReached_ = false, lastLevel_ = false, stopped_ = false, armed_ = false, running_ = false;
  float timer_ = 0;
};

// How many creatures each work place draws (one entry per work place, by its hatched dragons) and how many go for
// the alpha dragon, so that the invasion is at least `appearMin` strong and the dragon always has one.
struct InvasionGroupSizes {
  std::vector<int> workPlaces;
  int alphaDragon = 1;
  int Total() const;
};
InvasionGroupSizes GroupSizes(const std::vector<int>& dragonCounts, int appearMin);

// The spawn point after `last` (-1: none used yet; a stored index beyond the island's points wraps), skipping those
// that cannot spawn; after ten tries the last one tried. -1 when the island has none.
int NextSpawnIndex(int last, int count, const std::function<bool(int)>& canSpawn);

// A tenth of what the alpha dragon's current level needs, of the goods still open, raised to 20 in all when less.
std::vector<ItemWithAmount> InvasionReward(const std::vector<ItemWithAmount>& full, const std::vector<ItemWithAmount>& open);

// Where the n-th reward box of an island stands from the box spawner: rows of three, alternately in front and behind.
glm::vec3 RewardBoxOffset(int n);

}  // namespace tollmere
