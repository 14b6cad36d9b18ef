/*
 * Turns the eggs held by the containers into a count per container id and back. Initialize
 * registers with the auto saver and loads; Load asks the factory for as many eggs as each count
 * says and hands them over through LoadEgg. Only counts are stored, so nothing about a single egg
 * survives a save.
 */
#include "game/eggs/dragon_egg_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/eggs/dragon_egg_receiver.h"
#include "game/eggs/hatch_controller.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

void DragonEggManager::Inject(World& world, IDragonEggFactory& factory, std::vector<IDragonEggContainer*> containers,
                              DragonEggCarrier* carrier, std::vector<DragonEggReceiver*> receivers) {
  world_ = world;
  factory_ = &factory;
  containers_ = std::move(containers);
  for (DragonEggReceiver* receiver : receivers) receiver->carrier = carrier;
}

void DragonEggManager::Initialize() {
  AutoSaver::Get().Register(*this, *this);
  Load();
}

// Load empties no container first, so a second call would hand out the saved eggs again. The last
// loop has to follow the first: before the counts are loaded a nest would not have its saved egg
// yet and could be given one too many.
void DragonEggManager::Load() {
  // No place on an island holds more eggs than this; a larger saved count is not an egg count at all.
  constexpr int MOST_EGGS = 1000;
  SavedDocument saved(SaveId(world_.id));
  const engine::Json& doc = saved ? saved.Object(*saved, "the eggs") : engine::Json::MakeObject();
  for (IDragonEggContainer* container : containers_) {
    std::string id = std::to_string(container->Id());
    int count = static_cast<int>(saved.Int(doc[id], 0, MOST_EGGS, 0, fmt::format("eggs in {}", id)));
    for (int i = 0; i < count; i++)
      if (DragonEgg* egg = GetEggInstance()) container->LoadEgg(*egg);
  }
  for (auto& [id, count] : doc.Members())
    if (std::none_of(containers_.begin(), containers_.end(), [&](auto* c) { return std::to_string(c->Id()) == id; }))
      saved.DoesNotFit(fmt::format("no place '{}' holds eggs on island {}; its eggs are dropped", id, world_.id));
  // A nest saved hatching whose egg the record lost (an older save) still has an egg to hatch from.
  for (IDragonEggContainer* container : containers_)
    if (auto* nest = dynamic_cast<HatchController*>(container); nest && nest->NeedsEgg())
      if (DragonEgg* egg = GetEggInstance()) nest->LoadEgg(*egg);
}

// Empty containers are left out. Ids must differ, as a later container overwrites the count of an
// earlier one with the same id: the carrier's Id is 0, and so is a stock's until it is set.
std::map<uint64_t, int> DragonEggManager::Counts() const {
  std::map<uint64_t, int> counts;
  for (IDragonEggContainer* container : containers_)
    if (int n = container->EggCount(); n > 0) counts[container->Id()] = n;
  return counts;
}

void DragonEggManager::Save() {
  engine::Json doc = engine::Json::MakeObject();
  for (auto [id, count] : Counts()) doc[std::to_string(id)] = count;
  SaveStore::Save(SaveId(world_.id), std::move(doc));
}

// Only the list is dropped, the eggs are not destroyed; later saves stay empty too until
// SetContainers or Inject gives a new list.
void DragonEggManager::ClearContainers() {
  containers_.clear();
  Save();
}

// Null when there is no factory or it makes none, so callers must check.
DragonEgg* DragonEggManager::GetEggInstance() {
  DragonEgg* egg = factory_ ? factory_->GetEggInstance() : nullptr;
  if (!egg) engine::Log::Warning("No egg could be made for world {}", world_.id);
  return egg;
}

}  // namespace tollmere
