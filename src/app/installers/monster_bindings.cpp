#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/monsters/monster_zone.h"
#include "game/player/player.h"

namespace app {
using namespace tollmere;

void BindMonsters(engine::Container& c) {
  // An island without a zone binds none: the reveal then does nothing.
  c.Bind<MonsterZone>().FromScene();
  c.Bind<MonsterZoneRevealSequencePlayer>().NonLazy();
}

}  // namespace app
