#include "game/foundation/save/daemon_manager.h"

#include "game/foundation/save/auto_saver.h"

namespace tollmere {

void DaemonManager::Inject(std::vector<IDaemon*> daemons) {
  daemons_ = std::move(daemons);
  for (IDaemon* d : daemons_) {
    if (auto* t = dynamic_cast<ITickableDaemon*>(d)) tickables_.push_back(t);
    if (auto* s = dynamic_cast<ISaveable*>(d)) AutoSaver::Get().Register(*s);
  }
}

void DaemonManager::Tick() {
  for (ITickableDaemon* t : tickables_) t->Tick();
}

}  // namespace tollmere
