#include "app/installers/world_bindings.h"

#include "content/efficiency/potion_look.h"
#include "engine/core/engine.h"
#include "engine/di/container.h"
#include "game/efficiency/efficiency_buff_carry_over.h"
#include "game/efficiency/efficiency_buff_controller.h"
#include "game/efficiency/efficiency_potion.h"
#include "game/invasions/invasion_controller.h"
#include "game/timed_buffs/timed_buff_system.h"
#include "game/workers/worker_dragon.h"

namespace app {
using namespace tollmere;

namespace {
// Invasions wait while the buff runs; one that runs on from the last island holds them from the start.
class EfficiencyBuffState : public IEfficiencyBuffState {
 public:
  void Inject(EfficiencyBuffController& buff) { buff_ = &buff; }
  bool IsEfficiencyBuffRunning() const override { return buff_ && buff_->IsBuffOn().Value(); }

 private:
  EfficiencyBuffController* buff_ = nullptr;
};
}  // namespace

void BindEfficiency(engine::Container& c) {
  content::RegisterPotionTemplates(engine::Engine::Current().Service<engine::Resources>());
  c.Bind<EfficiencyPotionGenerator>().As<EfficiencyPotionGenerator, IPotionDropper>();
  c.Bind<EfficiencyBuffCarryOver>().NonLazy();
  c.Bind<EfficiencyBuffState>().As<IEfficiencyBuffState>();
}

// Bound after the timer system, so each frame the countdowns run before the buffs' seconds are read.
void BindTimedBuffs(engine::Container& c) {
  c.Bind<TimedBuffStatusContext>().NonLazy();
  c.Bind<TimedBuffSystem>().NonLazy();
  c.Bind<EfficiencyBuffController>().NonLazy();
}

}  // namespace app
