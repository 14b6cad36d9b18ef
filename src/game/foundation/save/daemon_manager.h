#pragma once
// Services that live for the whole run ("daemons"): the manager ticks those that need it and has the saveable ones
// saved with everything else.
#include <vector>

namespace tollmere {

class IDaemon {
 public:
  virtual ~IDaemon() = default;
};

class ITickableDaemon : public IDaemon {
 public:
  virtual void Tick() = 0;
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
