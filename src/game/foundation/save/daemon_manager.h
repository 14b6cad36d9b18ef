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

class BackButtonCommand;

// The back button's daemon. Screens list their back commands while they are open, but the device's back key has
// no effect in this game: the tick reads no key and invokes nothing.
class BackButtonHandler : public ITickableDaemon {
 public:
  void Tick() override {}
  static void Register(BackButtonCommand& command);    // the same command may stand in the list twice
  static void Unregister(BackButtonCommand& command);  // one occurrence; an unlisted command changes nothing
  static const std::vector<BackButtonCommand*>& Registered();  // the running engine's list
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
