#pragma once
// What has been paid so far into every open requirement of the current world (saved).
#include <cstdint>
#include <map>
#include <string_view>

#include "game/foundation/data/database.h"

namespace tollmere {

class PlayerPaymentDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_ID = "player_payment";

  void Pay(uint64_t itemId, int collectableId, int count);  // saturates instead of overflowing
  int GetPaidAmount(uint64_t itemId, int collectableId);
  int GetPaidAmount(int32_t itemId, int collectableId) {
    return GetPaidAmount(static_cast<uint64_t>(static_cast<int64_t>(itemId)), collectableId);
  }
  void Reset() { payments_.clear(); }
  void ResetSpecific(uint64_t itemId) { payments_.erase(itemId); }

  void Save() override;
  void Load() override;

 private:
  std::map<uint64_t, std::map<int, int>> payments_;
};

}  // namespace tollmere
