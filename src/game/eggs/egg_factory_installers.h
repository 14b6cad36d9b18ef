#pragma once
// Where an island's new eggs come from, one installer per kind of factory: each island lists one of them.
#include <vector>

#include "engine/di/container.h"
#include "game/eggs/egg_containers.h"

namespace tollmere {

// Every egg from the one template.
struct DefaultDragonEggFactoryInstaller {
  EggTemplate dragonEggPrefab;
  void Install(engine::Container& c) const {
    c.Bind<DefaultDragonEggFactory>().As<IDragonEggFactory>().WithArguments(dragonEggPrefab).NonLazy();
  }
};

// The templates in turn, then the last for every later egg.
struct QueuedDragonEggFactoryInstaller {
  std::vector<EggTemplate> eggPrefabs;
  void Install(engine::Container& c) const {
    c.Bind<QueuedDragonEggFactory>().As<IDragonEggFactory>().WithArguments(eggPrefabs).NonLazy();
  }
};

}  // namespace tollmere
