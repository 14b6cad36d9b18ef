#pragma once
// Where a work place learns its kind's values, its open slots and whether it is bought: the databases, or
// entries set on the island that override them per kind. Also how many of each kind the island reveals.
#include <cstdint>
#include <vector>

#include "game/foundation/data/dragon_work_place_type.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/data/world_data_corrector.h"

namespace tollmere {


class IWorkPlaceDataProvider {
 public:
  virtual ~IWorkPlaceDataProvider() = default;
  virtual DragonWorkPlaceData GetWorkPlaceData(DragonWorkPlaceType type, int level) = 0;
  virtual int GetWorkPlaceOpenSlotCount(DragonWorkPlaceType type) = 0;
  virtual bool IsUnlocked(uint64_t workPlaceId) = 0;
};

class IRevealDataAdapter {
 public:
  virtual ~IRevealDataAdapter() = default;
  virtual int GetWorkPlaceRevealedCount(DragonWorkPlaceType type) = 0;
};

// Unlocked exactly when every good of the unlock requirement is paid in full; an empty requirement is.
class WorkPlaceDataProvider_Database : public IWorkPlaceDataProvider {
 public:
  void Inject(WorldBaseRequirementsIdConverter& converter) { converter_ = &converter; }
  DragonWorkPlaceData GetWorkPlaceData(DragonWorkPlaceType type, int level) override;
  int GetWorkPlaceOpenSlotCount(DragonWorkPlaceType type) override;
  bool IsUnlocked(uint64_t workPlaceId) override;

 private:
  WorldBaseRequirementsIdConverter* converter_ = nullptr;
};

struct ConfigurableWorkPlaceData {
  DragonWorkPlaceType workPlaceType = DragonWorkPlaceType::None;
  bool overrideWorkPlaceData = false;
  DragonWorkPlaceData workPlaceData;
  int openSlotCount = 0;
  bool isUnlocked = false;
};

// The first entry of a kind answers for every work place of that kind; kinds without one ask the databases.
class WorkPlaceDataProvider_Configurable : public IWorkPlaceDataProvider {
 public:
  explicit WorkPlaceDataProvider_Configurable(std::vector<ConfigurableWorkPlaceData> data) : data_(std::move(data)) {}
  void Inject(WorldBaseRequirementsIdConverter& converter) { databaseProvider_.Inject(converter); }
  DragonWorkPlaceData GetWorkPlaceData(DragonWorkPlaceType type, int level) override;
  int GetWorkPlaceOpenSlotCount(DragonWorkPlaceType type) override;
  bool IsUnlocked(uint64_t workPlaceId) override;

 private:
  const ConfigurableWorkPlaceData* EntryOf(DragonWorkPlaceType type) const;
  std::vector<ConfigurableWorkPlaceData> data_;
  WorkPlaceDataProvider_Database databaseProvider_;
};

class DragonWorkPlaceRevealDatabaseAdapter : public IRevealDataAdapter {
 public:
  int GetWorkPlaceRevealedCount(DragonWorkPlaceType type) override;
};

}  // namespace tollmere
