/*
 * Builds the pet records from table rows, changes them in place as eggs arrive and hatch, and
 * saves only the fields that play changes. Records are kept by id, while a separate id list keeps
 * the table's order for listing and saving, and another map leads from a world to its Island pet.
 * The selection is held as an id and looked up on use. The table has to be read before Load, as
 * the constructors do, because Load lays saved values over existing records and creates none.
 */
#include "game/foundation/data/pet_database.h"


#include "engine/core/time.h"
#include "game/foundation/data/table_columns.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

std::optional<PetTag> PetTagNamed(std::string_view name) {
  if (name == "Island") return PetTag::Island;
  if (name == "Special") return PetTag::Special;
  if (name == "Shop") return PetTag::Shop;
  return std::nullopt;
}

// Pets with these tags have no Unknown stage: Read starts them as Egg, and Load lifts a saved
// Unknown back to Egg.
bool StartsAsEgg(PetTag tag) { return tag == PetTag::Special || tag == PetTag::Shop; }

}  // namespace

PetDatabase::PetDatabase() { Read(columns::Load(TABLE), TABLE); }
PetDatabase::PetDatabase(std::string_view tableText) { Read(CSVReader::Read(tableText), TABLE); }

void PetDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  using namespace columns;
  for (const Row& row : rows) {
    auto id = Int(row, "id", file);
    auto tagText = Text(row, "tag", file);
    auto eggPortrait = Text(row, "egg_port_name", file);
    auto eggPrefab = Text(row, "egg_prefab_name", file);
    auto petPortrait = Text(row, "pet_port_name", file);
    auto petPrefab = Text(row, "pet_prefab_name", file);
    auto hatchTime = Int(row, "hatch_time", file);
    auto world = Int(row, "world", file);
    auto desc = Text(row, "desc_key", file);
    auto name = Text(row, "name_key", file);
    auto unlockRV = Int(row, "unlcok_rv_count", file);
    auto unlockIsland = Int(row, "unlock_island", file);
    // Only a missing id or tag costs the row; the other cells fall back to 0 or an empty text
    // below.
    if (!id || !tagText) continue;
    auto tag = PetTagNamed(*tagText);
    if (!tag) {
      engine::Log::Error("{}: line {}: unknown pet tag '{}'", file, row.line, *tagText);
      continue;
    }
    // Checked before anything is stored: emplace would keep the first record anyway, but the id
    // would enter petIdList_ twice and Save would write the pet twice.
    if (petData_.contains(*id)) {
      engine::Log::Error("{}: line {}: pet {} is listed twice; the first row stays", file, row.line, *id);
      continue;
    }
    PetData pet{
        .id = *id,
        .state = StartsAsEgg(*tag) ? PetState::Egg : PetState::Unknown,
        .hatchTime = hatchTime.value_or(0),
        .eggPortrait = fmt::format("{}/{}", EGG_PORTRAITS, eggPortrait.value_or("")),
        .petPortrait = fmt::format("{}/{}", PET_PORTRAITS, petPortrait.value_or("")),
        .eggPrefab = fmt::format("{}{}", EGG_PREFABS, eggPrefab.value_or("")),
        .petPrefab = fmt::format("{}{}", PET_PREFABS, petPrefab.value_or("")),
        .descriptionKey = desc.value_or(""),
        .nameKey = name.value_or(""),
        .tag = *tag,
        .unlockRVCount = unlockRV.value_or(0),
        .unlockIsland = unlockIsland.value_or(0),
    };
    // The map and the list gain each id together, so petData_.at(id) cannot throw for an id taken
    // from petIdList_.
    petData_.emplace(pet.id, pet);
    petIdList_.push_back(pet.id);
    // When two Island rows name the same world, the later one wins.
    if (*tag == PetTag::Island && world) worldMatch_[*world] = pet.id;
  }
}

// The pointer leads to the stored record, so changes through it are what Save writes. Map nodes do
// not move and no record is erased, so it stays valid as long as the database.
PetData* PetDatabase::GetPetData(int id) {
  auto it = petData_.find(id);
  return it == petData_.end() ? nullptr : &it->second;
}

std::vector<PetData*> PetDatabase::GetPetDataToTag(PetTag tag) {
  std::vector<PetData*> found;
  for (int id : petIdList_)
    if (PetData& pet = petData_.at(id); pet.tag == tag) found.push_back(&pet);
  return found;
}

PetData* PetDatabase::GetCurrentPet() { return currentPet_ == NO_PET ? nullptr : GetPetData(currentPet_); }

// An unknown pet or one still in its egg leaves the earlier selection as it was, without a log
// line.
void PetDatabase::TrySelect(int petId) {
  if (PetData* pet = GetPetData(petId); pet && pet->state == PetState::Hatched) currentPet_ = petId;
}

int PetDatabase::GetEggIdInWorld(int worldId) const {
  auto it = worldMatch_.find(worldId);
  return it == worldMatch_.end() ? NO_PET : it->second;
}

void PetDatabase::ReceiveEgg(int id) {
  PetData* pet = GetPetData(id);
  // A hatched pet stays hatched: states only move forward.
  if (!pet || pet->state == PetState::Hatched) return;
  // A second call for a pet that is still an egg stamps the time again, so its wait counts from
  // the latest call.
  pet->state = PetState::Egg;
  pet->eggReceivedTime = engine::Time::CalendarSeconds();
}

// Checks neither the waiting time nor the present state: an Unknown pet goes straight to Hatched,
// which SetAllHatched relies on.
void PetDatabase::Hatch(int id) {
  if (PetData* pet = GetPetData(id)) {
    pet->state = PetState::Hatched;
    return;
  }
  engine::Log::Error("Hatch: no pet {}", id);
}

void PetDatabase::AddSpecialRVcount(int id) {
  if (PetData* pet = GetPetData(id)) pet->rvShowCount++;
}

void PetDatabase::ForceUpdateReceiveTime(int petId, int64_t time) {
  if (PetData* pet = GetPetData(petId)) {
    pet->eggReceivedTime = time;
    return;
  }
  engine::Log::Error("ForceUpdateReceiveTime: no pet {}", petId);
}

bool PetDatabase::HaveNoDragon() const {
  for (auto& [id, pet] : petData_)
    if (pet.state == PetState::Hatched) return false;
  return true;
}

void PetDatabase::SetAllHatched() {
  for (int id : petIdList_) Hatch(id);
}

// Texts, paths and unlock numbers are left out, so they come from the table at each start and a
// changed table also reaches players with old saves.
void PetDatabase::Save() {
  engine::Json list = engine::Json::MakeArray();
  for (int id : petIdList_) {
    const PetData& pet = petData_.at(id);
    engine::Json record = engine::Json::MakeObject();
    record["id"] = pet.id;
    record["state"] = static_cast<int>(pet.state);
    record["eggReceivedTime"] = engine::Json::Date(pet.eggReceivedTime);
    record["rvShowCount"] = pet.rvShowCount;
    list.Push(std::move(record));
  }
  SaveStore::Save(SAVE_KEY, std::move(list));
  SaveStore::Save(SAVE_KEY_CURRENT, engine::Json(currentPet_));
}

// A pet the save does not mention keeps its present values, so one newly added to the table stays
// as Read made it.
void PetDatabase::Load() {
  if (SavedDocument saved(SAVE_KEY); saved) {
    for (const engine::Json& entry : saved.Array(*saved, "the pets").Elements()) {
      const engine::Json& record = saved.Object(entry, "pet", {"id", "state", "eggReceivedTime", "rvShowCount"});
      // A missing or negative id reads as DUMMY_PET_ID; a default of 0 could put the entry's
      // values on pet 0.
      PetData* pet = GetPetData(saved.Int(record["id"], 0, DUMMY_PET_ID, "pet id"));
      if (!pet) {
        saved.DoesNotFit(fmt::format("pet {} is not in the table; dropped", record["id"].Dump()));
        continue;
      }
      PetState fresh = StartsAsEgg(pet->tag) ? PetState::Egg : PetState::Unknown;
      // Enum reports a null as unknown, unlike the other readers, so Has is asked first and a
      // record without a state quietly takes the fresh one.
      pet->state = record.Has("state")
                       ? saved.Enum(record["state"], {PetState::Unknown, PetState::Egg, PetState::Hatched}, fresh,
                                    "pet state")
                       : fresh;
      pet->eggReceivedTime = saved.Date(record["eggReceivedTime"], MIN_DATE_TIME, "eggReceivedTime");
      pet->rvShowCount = saved.Int(record["rvShowCount"], 0, 0, "rvShowCount");
      // Enum accepts Unknown as a valid state, so Special and Shop pets need this correction after
      // it.
      if (StartsAsEgg(pet->tag) && pet->state == PetState::Unknown) pet->state = PetState::Egg;
    }
  }
  currentPet_ = NO_PET;
  if (SavedDocument saved(SAVE_KEY_CURRENT); saved) {
    // The whole int range is let through because Save also writes NO_PET, which is -1; whether
    // another id exists is checked against the table below.
    currentPet_ = static_cast<int>(saved.Int(*saved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                             NO_PET, "selected pet"));
    if (currentPet_ != NO_PET && !GetPetData(currentPet_)) {
      saved.DoesNotFit(fmt::format("the selected pet {} is not in the table; none is selected", currentPet_));
      currentPet_ = NO_PET;
    }
  }
}

}  // namespace tollmere
