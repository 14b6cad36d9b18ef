/*
 * Binds the scene's worker dragons with their run order; the status provider waits until asked
 * for, while the efficiency buff's firer is made at once.
 */
#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/workers/worker_dragon.h"
#include "game/workers/worker_dragon_buff_effect.h"
#include "game/workers/worker_dragon_status.h"

namespace app {
using namespace tollmere;

void BindWorkerDragons(engine::Container& c) {
  c.Bind<WorkerDragonStatusProvider>();
  c.Bind<WorkerDragon>().FromSceneAll();
  c.ExecutionOrder<WorkerDragon>(WorkerDragon::EXECUTION_ORDER);
  c.Bind<EfficiencyBuffFirer>().NonLazy();
}

}  // namespace app
