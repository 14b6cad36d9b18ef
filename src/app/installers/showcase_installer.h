#pragma once
// The showcase island's container: a reduced island for promotional recordings. Its alpha dragons, levels and
// reveals are fixed data in memory; it has no offers, merchants but the endless egg merchant, music, stage flow or
// progress screens, and its invasions come without intro or outro.
#include "app/installers/data_provider_installers.h"
#include "game/foundation/data/world.h"

namespace engine {
class Container;
}

namespace tollmere {
class AlphaDragonDataAdapter_Ad_MultiAlpha;
class AlphaDragonRendererProvider_Ad_MultiAlpha;
}  // namespace tollmere

namespace app {

struct WorldInstaller_Ad_MultiAlpha {
  static constexpr int SHOWCASE_WORLD = 99;

  int worldId = SHOWCASE_WORLD;
  tollmere::AlphaDragonDataAdapter_Ad_MultiAlpha* alphaDragonDataAdapter = nullptr;
  tollmere::AlphaDragonRendererProvider_Ad_MultiAlpha* alphaDragonRendererProvider = nullptr;

  void Install(engine::Container& c);
  void InstallPlayer(engine::Container& c);
  void InstallEggSystem(engine::Container& c);
  void InstallAlphaDragon(engine::Container& c);
  void InstallWorkPlaces(engine::Container& c);
  void InstallTransportSystem(engine::Container& c);
  void InstallInvasionSystem(engine::Container& c);
};

// The showcase's egg merchant, who never runs out.
struct Ad_EggMerchantInstaller {
  void Install(engine::Container& c);
};

// Every work place of the showcase is bought and each of its nests holds a grown dragon from the start.
ConfigurableDataProviderInstaller ShowcaseDataProviders(tollmere::World world);

}  // namespace app
