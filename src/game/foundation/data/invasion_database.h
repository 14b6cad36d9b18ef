#pragma once
// The monster invasions of each world, and how many were fired in the current one.
#include <climits>
#include <map>
#include <vector>

#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"

namespace tollmere {

struct InvasionData {
  int creatureType = 0;
  int invasionMax = 0;      // invasions per world at most
  int appearMin = 0;        // fewest invaders sent at the alpha dragon
  int appearTiming = 0;     // the alpha level from which invasions start
  int appearFrequency = 0;  // seconds between invasions
  int creatureHP = 0;
  float creatureSpeed = 0;
  bool operator==(const InvasionData&) const = default;
};

struct InvasionState {
  int invasionCount = 0;  // invasions fired in the current world
  bool introPlayed = false;
};

class InvasionDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view KEY = "invasion_state";
  static constexpr std::string_view TABLE = "Tables/invasion_data";
  // What a world without invasions answers: they would start at a level and after a wait never reached.
  static constexpr InvasionData NEVER{.appearTiming = INT_MAX, .appearFrequency = INT_MAX};

  InvasionDatabase();
  explicit InvasionDatabase(std::string_view tableText);

  int InvasionCountInCurrentWorld() const { return state_.invasionCount; }
  bool IntroPlayed() const { return state_.introPlayed; }
  InvasionData GetInvasionData(int worldId) const;
  void OnInvasionFired();
  void ResetInvasionCount();

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& rows, std::string_view file);
  std::map<int, InvasionData> worldInvasionData_;
  InvasionState state_;
};

}  // namespace tollmere
