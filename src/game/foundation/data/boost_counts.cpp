#include "game/foundation/data/efficiency_buff_database.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {
int SavedCount(std::string_view id) {
  auto saved = SaveStore::Load(id);
  if (!saved) return 0;
  int64_t count = saved->AsInt(0);
  if (count < 0 || count > INT32_MAX) {
    engine::Log::Warning("{}: saved count {} is out of range; starting from 0", id, count);
    return 0;
  }
  return static_cast<int>(count);
}
}  // namespace

void EfficiencyBuffDataBase::SetEfficiencyItemCount(int count) {
  count_ = count;
  Save();
}
void EfficiencyBuffDataBase::Save() { SaveStore::Save(SAVE_ID, engine::Json(count_.Value())); }
void EfficiencyBuffDataBase::Load() { count_ = SavedCount(SAVE_ID); }

void RVTicketDatabase::Save() { SaveStore::Save(SAVE_ID, engine::Json(count_.Value())); }
void RVTicketDatabase::Load() { count_ = SavedCount(SAVE_ID); }

}  // namespace tollmere
