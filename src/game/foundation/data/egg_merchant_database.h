#pragma once
// How many eggs were bought from the egg merchant in the current world.
#include "game/foundation/data/database.h"

namespace tollmere {

class EggMerchantDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_KEY = "egg_purchase_count";

  int EggPurchaseCount() const { return count_; }
  void SetEggPurchaseCount(int count) { count_ = count; }
  void IncreaseCount() { count_++; }
  void ResetCount() { count_ = 0; }

  void Save() override;
  void Load() override;

 private:
  int count_ = 0;
};

}  // namespace tollmere
