#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/held_buffs/player_buff_controllers.h"

namespace app {
using namespace tollmere;

void BindStage(engine::Container&) {}

void BindHeldBuffs(engine::Container& c) {
  c.Bind<GoldenAxeController>().NonLazy();
  c.Bind<InfiniteBagController>().NonLazy();
  c.Bind<SpeedBuffController>().NonLazy();
}

}  // namespace app
