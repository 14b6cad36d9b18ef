#pragma once
// Rewarded-video tickets: each one held pays for a video without watching it. Saved with the others.
#include "engine/reactive/property.h"
#include "game/foundation/data/database.h"

namespace tollmere {

class RVTicketDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_ID = "rv_ticket_count";

  int RVTicketCount() const { return count_.Value(); }
  void SetRVTicketCount(int count) { count_ = count; }
  engine::ReadOnlyProperty<int> RVTicketCountProperty() const { return count_.ReadOnly(); }

  void Save() override;
  void Load() override;

 private:
  engine::Property<int> count_{0};
};

}  // namespace tollmere
