#pragma once
// The block birds: what each asks for, how much, how much was already paid to it and whether it has left.
#include <map>
#include <vector>

#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"

namespace tollmere {

struct BlockBirdSaveData {
  std::map<int, bool> unlockData;     // the bird was paid in full and has left
  std::map<int, float> progressData;  // trade value paid so far
};

class BlockBirdDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_ID = "block_bird_data";
  static constexpr std::string_view TABLE = "Tables/BlockBird/block_bird_data";
  static constexpr float DEFAULT_REQUIREMENT = 50;

  BlockBirdDatabase();
  explicit BlockBirdDatabase(std::string_view tableText);

  float GetBlockBirdRequirement(int id) const;
  // The goods the bird takes; empty, with an error, for a bird without a row.
  const std::vector<int>& GetBlockBirdRequestKind(int id) const;
  bool IsUnlock(int id);
  void SetUnlockState(int id, bool state);
  float GetProgress(int id);
  void SetProgress(int id, float progress);
  std::vector<int> BirdIds() const;
  const BlockBirdSaveData& SaveData() const { return saveData_; }

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& rows, std::string_view file);
  std::map<int, float> requirements_;
  std::map<int, std::vector<int>> requestKinds_;
  BlockBirdSaveData saveData_;
};

}  // namespace tollmere
