/*
 * Saves and loads the two boost counts, each as a bare number under its own save id, with one
 * shared helper for reading them back.
 */
#include "game/foundation/data/efficiency_buff_database.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {
// Gives 0 when nothing was saved under the id.
int SavedCount(std::string_view id) {
  SavedDocument saved(id);
  return saved ? saved.Int(*saved, 0, 0, "count") : 0;
}
}  // namespace

void EfficiencyBuffDataBase::SetEfficiencyItemCount(int count) {
  // Assigned before saving, since Save writes whatever count_ holds.
  count_ = count;
  Save();
}
void EfficiencyBuffDataBase::Save() { SaveStore::Save(SAVE_ID, engine::Json(count_.Value())); }
void EfficiencyBuffDataBase::Load() { count_ = SavedCount(SAVE_ID); }

void RVTicketDatabase::Save() { SaveStore::Save(SAVE_ID, engine::Json(count_.Value())); }
void RVTicketDatabase::Load() { count_ = SavedCount(SAVE_ID); }

}  // namespace tollmere
