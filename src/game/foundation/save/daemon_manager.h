#pragma once
// Services that live for the whole run ("daemons"): the manager ticks those that need it and has the saveable ones
// saved with everything else.
#include <vector>

#include "engine/di/manual_tick.h"

namespace tollmere {

class IDaemon {
 public:
  virtual ~IDaemon() = default;
};

// Ticked by the daemon manager, in binding order; the container leaves them alone.
class ITickableDaemon : public IDaemon, public engine::ManualTick {
 public:
  virtual void Tick() = 0;
};

// The back button's daemon: a phone's back key would go here; nothing handles it yet, so its tick does nothing.
class BackButtonHandler : public ITickableDaemon {
 public:
  void Tick() override {}
};

class DaemonManager {
 public:
  // Every daemon of the system container, in binding order.
  void Inject(std::vector<IDaemon*> daemons);
  void Tick();
  const std::vector<IDaemon*>& Daemons() const { return daemons_; }

 private:
  std::vector<IDaemon*> daemons_;
  std::vector<ITickableDaemon*> tickables_;
};

}  // namespace tollmere
