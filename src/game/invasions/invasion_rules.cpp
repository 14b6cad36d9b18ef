/*
 * Decides when an invasion fires, how strong it is, where it spawns and what it pays, from plain
 * numbers alone. OnLevel arms the schedule, Tick counts down and calls Started, and the end of the
 * invasion arms it again.
 */
#include "game/invasions/invasion_rules.h"

#include <algorithm>
#include <cmath>

namespace tollmere {

void InvasionSchedule::OnLevel(int level, bool isLast) {
  lastLevel_ = isLast;
  if (lastLevel_) {
    armed_ = false;
    return;
  }
  if (!levelReached_ && level >= settings_.appearTiming) {
    levelReached_ = true;
    Arm();
  }
}

void InvasionSchedule::Arm() {
  // Returning when already armed keeps a running countdown from being set back to its full length.
  if (armed_ || running_ || stopped_ || lastLevel_ || !levelReached_ || fired_ >= settings_.invasionMax) return;
  armed_ = true;
  timer_ = settings_.appearFrequency;
}

bool InvasionSchedule::Tick(float dt) {
  if (!armed_) return false;
  // The countdown runs on under a lock: an invasion whose time came starts the moment the lock is gone.
  timer_ -= dt;
  if (timer_ >= 0 || locks_ > 0) return false;
  Started();
  return true;
}

void InvasionSchedule::Started() {
  armed_ = false;
  running_ = true;
  fired_++;
}

int InvasionGroupSizes::Total() const {
  int total = alphaDragon;
  for (int n : workPlaces) total += n;
  return total;
}

InvasionGroupSizes GroupSizes(const std::vector<int>& dragonCounts, int appearMin) {
  InvasionGroupSizes sizes;
  int spawned = 0;
  for (int n : dragonCounts) {
    // One dragon of a work place is left alone, but a lone dragon still gets its creature.
    int k = n <= 0 ? 0 : (n > 1 ? n - 1 : 1);
    sizes.workPlaces.push_back(k);
    spawned += k;
  }
  // Counts {3, 1, 0} draw 2, 1 and 0, so 3 are spawned: an appearMin of 6 sends 3 to the alpha
  // dragon, one of 4 sends 1.
  sizes.alphaDragon = spawned + 1 < appearMin ? appearMin - spawned : 1;
  return sizes;
}

int NextSpawnIndex(int last, int count, const std::function<bool(int)>& canSpawn) {
  if (count <= 0) return -1;
  constexpr int TRIES = 10;
  // Starting at -1 makes the first step land on point 0.
  int index = last < 0 ? -1 : last % count;
  for (int i = 0; i < TRIES; i++) {
    index = (index + 1) % count;
    if (canSpawn(index)) break;
  }
  return index;
}

std::vector<ItemWithAmount> InvasionReward(const std::vector<ItemWithAmount>& full, const std::vector<ItemWithAmount>& open) {
  constexpr float SHARE = .1f, LEAST = 20;
  std::vector<ItemWithAmount> reward;
  int total = 0;
  for (const ItemWithAmount& item : full) {
    auto left = std::find_if(open.begin(), open.end(), [&](const ItemWithAmount& o) { return o.itemId == item.itemId; });
    if (left == open.end() || left->amount < 1) continue;
    int a = static_cast<int>(static_cast<float>(item.amount) * SHARE);
    reward.push_back({item.itemId, a});
    total += a;
  }
  // Shares of 3 and 2 make 5, so each grows by 20 / 5 = 4, to 12 and 8. A total of 0 would divide
  // by zero.
  if (total < LEAST && total > 0)
    for (ItemWithAmount& item : reward) item.amount = static_cast<int>(LEAST / static_cast<float>(total) * static_cast<float>(item.amount));
  return reward;
}

glm::vec3 RewardBoxOffset(int n) {
  constexpr float COLUMN = 3, ROW = 2.3f;
  int column = n % 3, row = n / 3;
  float x = column == 0 ? 0 : (column == 1 ? -COLUMN : COLUMN);
  // Box 4 is column 1 of row 1, so it stands at x -3, z -2.3.
  float z = static_cast<float>(row) * ROW * (row % 2 == 0 ? 1.f : -1.f);
  return {x, 0, z};
}

}  // namespace tollmere
