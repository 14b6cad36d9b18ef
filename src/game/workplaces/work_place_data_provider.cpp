/*
 * Answers questions about work places from the saved databases or from a list of entries that
 * takes precedence per kind. The configurable provider holds a database provider of its own and
 * falls back to it where no entry applies. A database that is absent yields defaults: empty data,
 * zero slots, zero revealed, locked.
 */
#include "game/workplaces/work_place_data_provider.h"

#include "game/foundation/data/database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/data/work_place_reveal_database.h"
#include "game/foundation/data/world_data_corrector.h"

namespace tollmere {

DragonWorkPlaceData WorkPlaceDataProvider_Database::GetWorkPlaceData(DragonWorkPlaceType type, int level) {
  auto* db = DatabaseCenter::Get<DragonWorkPlaceDatabase>();
  return db ? db->GetWorkPlaceData(type, level) : DragonWorkPlaceData{};
}

int WorkPlaceDataProvider_Database::GetWorkPlaceOpenSlotCount(DragonWorkPlaceType type) {
  auto* db = DatabaseCenter::Get<DragonWorkPlaceDatabase>();
  return db ? db->GetWorkPlaceOpenSlotCount(type) : 0;
}

bool WorkPlaceDataProvider_Database::IsUnlocked(uint64_t workPlaceId) {
  auto* requirements = DatabaseCenter::Get<RequirementDatabase>();
  auto* payments = DatabaseCenter::Get<PlayerPaymentDatabase>();
  if (!requirements || !payments) return false;
  // Requirements and payments are both looked up under the converted id; mixing the two ids would
  // compare unrelated records.
  uint64_t requirementId = converter_ ? converter_->ConvertWorkPlaceId(workPlaceId) : workPlaceId;
  // With 10 and 5 required, payments of 10 and 4 keep it locked. An empty list passes straight
  // through to unlocked.
  for (const ItemWithAmount& item : requirements->GetRequirements(requirementId))
    if (payments->GetPaidAmount(requirementId, item.itemId) < item.amount) return false;
  return true;
}

const ConfigurableWorkPlaceData* WorkPlaceDataProvider_Configurable::EntryOf(DragonWorkPlaceType type) const {
  for (auto& entry : data_)
    if (entry.workPlaceType == type) return &entry;
  return nullptr;
}

DragonWorkPlaceData WorkPlaceDataProvider_Configurable::GetWorkPlaceData(DragonWorkPlaceType type, int level) {
  // Unlike EntryOf, this skips entries without the override flag, so a kind can take its slots and
  // unlock state from an entry and its values from the database. The level plays no part in an
  // overridden answer.
  for (auto& entry : data_)
    if (entry.workPlaceType == type && entry.overrideWorkPlaceData) return entry.workPlaceData;
  return databaseProvider_.GetWorkPlaceData(type, level);
}

int WorkPlaceDataProvider_Configurable::GetWorkPlaceOpenSlotCount(DragonWorkPlaceType type) {
  const auto* entry = EntryOf(type);
  return entry ? entry->openSlotCount : databaseProvider_.GetWorkPlaceOpenSlotCount(type);
}

bool WorkPlaceDataProvider_Configurable::IsUnlocked(uint64_t workPlaceId) {
  // Entries are kept per kind, so the kind is read back out of the id.
  auto type = static_cast<DragonWorkPlaceType>(IdGenerator::GetWorkPlaceTypeFromWorkPlaceId(workPlaceId));
  const auto* entry = EntryOf(type);
  return entry ? entry->isUnlocked : databaseProvider_.IsUnlocked(workPlaceId);
}

int DragonWorkPlaceRevealDatabaseAdapter::GetWorkPlaceRevealedCount(DragonWorkPlaceType type) {
  auto* db = DatabaseCenter::Get<DragonWorkPlaceRevealDatabase>();
  return db ? db->GetWorkPlaceRevealedCount(type) : 0;
}

}  // namespace tollmere
