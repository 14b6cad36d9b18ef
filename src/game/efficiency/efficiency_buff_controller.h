#pragma once
// The efficiency buff: while it runs, every worker dragon of the island works faster. It is timed buff 3 of the
// timed buffs, a minute per potion; a potion used while it runs adds a minute.
#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/timed_buffs/timed_buff_system.h"

namespace tollmere {

class EfficiencyBuffController : public engine::Lifetime {
 public:
  static constexpr int BUFF_ID = 3;
  static constexpr float POTION_SECONDS = 60;

  // Its start and end are broadcast: invasions wait while it runs and the workers show it.
  class EfficiencyBuff : public ITimedBuff {
   public:
    int Id() const override { return BUFF_ID; }
    void OnBuffStart() override;
    void OnBuffEnd() override;
  };

  EfficiencyBuffController();  // follows the buff's notices for the whole run
  void Inject(TimedBuffSystem& timedBuffs) { timedBuffs_ = &timedBuffs; }
  void StartBuff(float duration);

  engine::ReadOnlyProperty<bool> IsBuffOn() const { return isBuffOn_.ReadOnly(); }

 private:
  TimedBuffSystem* timedBuffs_ = nullptr;
  engine::Property<bool> isBuffOn_{false};
};

}  // namespace tollmere
