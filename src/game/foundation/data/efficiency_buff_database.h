#pragma once
// The efficiency potions the player holds. Every change saves at once.
#include "engine/reactive/property.h"
#include "game/foundation/data/database.h"

namespace tollmere {

class EfficiencyBuffDataBase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_ID = "efficiency_item_count";

  int EfficiencyItemCount() const { return count_.Value(); }
  void SetEfficiencyItemCount(int count);
  engine::ReadOnlyProperty<int> EfficiencyItemCountProperty() const { return count_.ReadOnly(); }

  void Save() override;
  void Load() override;

 private:
  engine::Property<int> count_{0};
};

}  // namespace tollmere
