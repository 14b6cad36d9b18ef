/*
 * Keeps a worker's buffs with their ready-made sum, and gives access to the worker powers in the
 * database. Every change to the held buffs rebuilds the sum, so readers of AddStatus need no work
 * of their own. The provider passes value requests to the database and repeats its level-ups
 * through a subject of its own.
 */
#include "game/workers/worker_dragon_status.h"

#include "engine/core/log.h"
#include "game/foundation/data/database.h"

namespace tollmere {

void WorkerDragonBuff::AddBuff(const std::string& key, const WorkerDragonStatus& status) {
  // A second buff under a held key neither stacks nor replaces the first.
  if (_buffs.contains(key)) return;
  _buffs.emplace(key, status);
  _isBuff = true;
  CalculateAddStatus();
}

void WorkerDragonBuff::RemoveBuff(const std::string& key) {
  if (!_buffs.erase(key)) return;
  _isBuff = !_buffs.empty();
  CalculateAddStatus();
}

void WorkerDragonBuff::CalculateAddStatus() {
  // The sum starts from the neutral status, whose fields are all 1. One buff with attackSpeed 1.4
  // and stackAmount 0 gives 2.4 and 1; with no buffs everything is 1. Rebuilding from scratch
  // leaves no rounding residue after a removal.
  WorkerDragonStatus sum{};
  for (auto& [key, status] : _buffs) sum = sum + status;
  _addStatus = sum;
}

WorkerDragonStatusProvider::WorkerDragonStatusProvider()
    : WorkerDragonStatusProvider(DatabaseCenter::Get<WorkerDragonDatabase>()) {}

WorkerDragonStatusProvider::WorkerDragonStatusProvider(WorkerDragonDatabase* database) : _workerDragonDatabase(database) {
  if (!_workerDragonDatabase) {
    engine::Log::Error("Worker dragons: no worker power data; every power reads 0");
    return;
  }
  _workerDragonDatabase->OnLevelUp().Subscribe(lifetime_, [this](const WorkerDragonLevelUpPayload& p) { onLevelUp_.OnNext(p); });
}

WorkerDragonStatusProvider::~WorkerDragonStatusProvider() = default;

void WorkerDragonStatusProvider::RegisterCallback(engine::Lifetime& owner,
                                                  std::function<void(const WorkerDragonLevelUpPayload&)> callback) {
  // The subscription is tied to the caller's lifetime, not to the provider's.
  onLevelUp_.Subscribe(owner, std::move(callback));
}

float WorkerDragonStatusProvider::GetFloatPowerValue(WorkerPowerType power, DragonWorkPlaceType type) const {
  return _workerDragonDatabase ? _workerDragonDatabase->GetFloatPowerValue(power, type) : 0;
}

int WorkerDragonStatusProvider::GetIntPowerValue(WorkerPowerType power, DragonWorkPlaceType type) const {
  return _workerDragonDatabase ? _workerDragonDatabase->GetIntPowerValue(power, type) : 0;
}

int WorkerDragonStatusProvider::GetLevel(WorkerPowerType power, DragonWorkPlaceType type) const {
  return _workerDragonDatabase ? _workerDragonDatabase->GetPowerLevel(power, type) : 0;
}

}  // namespace tollmere
