#include "game/efficiency/efficiency_buff_carry_over.h"

#include "engine/core/object.h"
#include "game/workers/worker_dragon.h"
#include "game/workers/worker_dragon_buff_effect.h"

namespace tollmere {

void EfficiencyBuffCarryOver::Initialize() {
  if (!buff_ || !buff_->IsBuffOn().Value()) return;
  for (WorkerDragon* worker : workers_) {
    if (!worker) continue;
    worker->AddBuff(EfficiencyBuffFirer::EFFICIENCY);
    // A worker that is already out shows it now; one still in its egg shows it once enabled.
    if (auto* effect = worker->GetObject().Get<WorkerDragonBuffEffect>(); effect && worker->GetObject().ActiveInHierarchy())
      effect->StartEffect();
  }
}

}  // namespace tollmere
