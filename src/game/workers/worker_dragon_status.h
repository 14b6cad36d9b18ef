#pragma once
// What a worker dragon can do: how fast it acts, how fast and how much it carries as a transporter. The values
// come from the worker powers of its work-place kind; the buffs it holds multiply them.
#include <functional>
#include <map>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/worker_dragon_database.h"

namespace tollmere {

struct WorkerDragonStatus {
  float attackSpeed = 1;  // a factor on how often it acts
  float speed = 1;        // a transporter's flight speed
  int stockBonus = 1;
  int stackAmount = 1;  // a transporter's load

  WorkerDragonStatus operator+(const WorkerDragonStatus& o) const {
    return {attackSpeed + o.attackSpeed, speed + o.speed, stockBonus + o.stockBonus, stackAmount + o.stackAmount};
  }
  void ResetStatus() { *this = {}; }
  bool operator==(const WorkerDragonStatus&) const = default;
};

// The buffs one worker holds, by key; their sum on top of 1 is the factor on its status.
class WorkerDragonBuff {
 public:
  void AddBuff(const std::string& key, const WorkerDragonStatus& status);  // a held key is kept as it was
  void RemoveBuff(const std::string& key);
  void CalculateAddStatus();
  const WorkerDragonStatus& AddStatus() const { return _addStatus; }
  bool IsBuff() const { return _isBuff; }

 private:
  std::map<std::string, WorkerDragonStatus> _buffs;
  WorkerDragonStatus _addStatus{};
  bool _isBuff = false;
};

// The world's door to the worker powers: their values, and their level-ups as they happen.
class WorkerDragonStatusProvider {
 public:
  WorkerDragonStatusProvider();  // the registry's database
  explicit WorkerDragonStatusProvider(WorkerDragonDatabase* database);
  ~WorkerDragonStatusProvider();

  void RegisterCallback(engine::Lifetime& owner, std::function<void(const WorkerDragonLevelUpPayload&)> callback);
  float GetFloatPowerValue(WorkerPowerType power, DragonWorkPlaceType type) const;
  int GetIntPowerValue(WorkerPowerType power, DragonWorkPlaceType type) const;
  int GetLevel(WorkerPowerType power, DragonWorkPlaceType type) const;
  engine::Observable<WorkerDragonLevelUpPayload> OnLevelUp() const { return onLevelUp_; }

 private:
  WorkerDragonDatabase* _workerDragonDatabase = nullptr;
  engine::Subject<WorkerDragonLevelUpPayload> onLevelUp_;
  engine::Lifetime lifetime_;
};

// A worker body that shows the buff in what it fires or breathes.
class IBuffableDragon {
 public:
  virtual ~IBuffableDragon() = default;
  virtual void OnBuff() = 0;
  virtual void OffBuff() = 0;
};

}  // namespace tollmere
