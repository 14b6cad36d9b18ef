#pragma once
// The goods in every bag and stock (saved), one id per good in stacking order.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/reactive/subject.h"
#include "game/foundation/data/database.h"

namespace tollmere {

class InventoryDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_ID = "inventories";

  // The stored list, live: later updates show in it. An id never seen gets an empty list.
  const std::vector<int>& GetInventory(uint64_t inventoryId) { return inventories_[inventoryId]; }
  void UpdateInventory(uint64_t inventoryId, const std::vector<int>& itemIds) { inventories_[inventoryId] = itemIds; }
  void ClearInventory() { inventories_.clear(); }
  // Told just before the record is written, so that live inventories can put their latest goods in first.
  engine::Observable<> OnBeforeSave() const { return beforeSave_; }

  void Save() override;
  void Load() override;

 private:
  std::map<uint64_t, std::vector<int>> inventories_;
  engine::Subject<> beforeSave_;
};

}  // namespace tollmere
