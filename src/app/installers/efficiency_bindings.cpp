#include "app/installers/world_bindings.h"

#include "content/efficiency/potion_look.h"
#include "engine/core/engine.h"
#include "engine/di/container.h"
#include "game/efficiency/efficiency_buff_carry_over.h"
#include "game/efficiency/efficiency_buff_controller.h"
#include "game/efficiency/efficiency_potion.h"
#include "game/timed_buffs/timed_buff_system.h"
#include "game/workers/worker_dragon.h"

namespace app {
using namespace tollmere;

void BindEfficiency(engine::Container& c) {
  content::RegisterPotionTemplates(engine::Engine::Current().Service<engine::Resources>());
  c.Bind<EfficiencyPotionGenerator>().As<EfficiencyPotionGenerator, IPotionDropper>();
  c.Bind<EfficiencyBuffCarryOver>().NonLazy();
}

// Bound after the timer system, so each frame the countdowns run before the buffs' seconds are read.
void BindTimedBuffs(engine::Container& c) {
  c.Bind<TimedBuffStatusContext>().NonLazy();
  c.Bind<TimedBuffSystem>().NonLazy();
  c.Bind<EfficiencyBuffController>().NonLazy();
}

}  // namespace app
