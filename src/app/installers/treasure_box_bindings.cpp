#include "app/installers/world_bindings.h"

#include "content/models/model_library.h"
#include "content/treasure_boxes/treasure_box_look.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "game/player/tollmere_player.h"
#include "game/treasure_boxes/treasure_box_loader.h"
#include "game/treasure_boxes/treasure_box_open_handler.h"

namespace app {
using namespace tollmere;

namespace {
// Builds the box grid into the island the player stands on, before the loader fills it.
class TreasureBoxGrid {
 public:
  void Inject(TreasureBoxLoader& loader, TollmerePlayer* player) {
    if (!player) return;
    content::DressTreasureBoxLoader(loader, player->GetObject().GetScene(),
                                    engine::Engine::Current().Service<content::ModelLibrary>());
  }
};
}  // namespace

// The boxes are opened for good: the handler records each one, so it gives its reward once.
void BindTreasureBoxes(engine::Container& c) {
  c.Bind<TreasureBoxLoader>().NonLazy();
  c.Bind<TreasureBoxGrid>().NonLazy();
  c.Bind<TreasureBoxOpenHandler>().NonLazy();
  c.ExecutionOrder<TreasureBoxLoader>(TreasureBoxLoader::EXECUTION_ORDER);
}

}  // namespace app
