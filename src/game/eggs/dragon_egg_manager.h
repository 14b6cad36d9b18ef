#pragma once
// The eggs of one island across saves: how many eggs each container holds, written with every save and remade
// when the island loads. A cleared island forgets its eggs.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "game/eggs/egg_containers.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/world.h"
#include "game/stage/stage_clear_handler.h"

namespace tollmere {

class DragonEggCarrier;
class DragonEggReceiver;

class DragonEggManager : public engine::Lifetime, public ISaveable, public IWorldEggs {
 public:
  static std::string SaveId(int world) { return "egg_manager_" + std::to_string(world); }

  // The containers are every IDragonEggContainer of the island, inactive ones included; every receiver is handed
  // the player's back.
  void Inject(World& world, IDragonEggFactory& factory, std::vector<IDragonEggContainer*> containers,
              DragonEggCarrier* carrier, std::vector<DragonEggReceiver*> receivers);
  void Initialize();

  void Load();
  void Save() override;
  void ClearContainers() override;
  DragonEgg* GetEggInstance();
  int WorldId() const { return world_.id; }

  // What a save writes now.
  std::map<uint64_t, int> Counts() const;
  const std::vector<IDragonEggContainer*>& Containers() const { return containers_; }
  void SetContainers(std::vector<IDragonEggContainer*> containers) { containers_ = std::move(containers); }

 private:
  World world_;
  IDragonEggFactory* factory_ = nullptr;
  std::vector<IDragonEggContainer*> containers_;
};

}  // namespace tollmere
