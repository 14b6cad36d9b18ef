/*
 * Sorts the injected daemons by what else they are: tickable ones go on a list that Tick walks,
 * saveable ones go to the AutoSaver. The back commands sit apart, in a list reached through the
 * running engine.
 */
#include "game/foundation/save/daemon_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/foundation/save/auto_saver.h"

namespace tollmere {

namespace {
struct BackCommands {
  std::vector<BackButtonCommand*> list;
};
// Returns a reference into the engine's service, so edits through it change the shared list.
std::vector<BackButtonCommand*>& BackList() { return engine::Engine::Current().Service<BackCommands>().list; }
}  // namespace

void BackButtonHandler::Register(BackButtonCommand& command) { BackList().push_back(&command); }

void BackButtonHandler::Unregister(BackButtonCommand& command) {
  auto& list = BackList();
  if (auto it = std::find(list.begin(), list.end(), &command); it != list.end()) list.erase(it);
}

const std::vector<BackButtonCommand*>& BackButtonHandler::Registered() { return BackList(); }

void DaemonManager::Inject(std::vector<IDaemon*> daemons) {
  daemons_ = std::move(daemons);
  for (IDaemon* d : daemons_) {
    // The two casts are independent: a daemon that is both tickable and saveable is ticked and
    // saved.
    if (auto* t = dynamic_cast<ITickableDaemon*>(d)) tickables_.push_back(t);
    if (auto* s = dynamic_cast<ISaveable*>(d)) AutoSaver::Get().Register(*s);
  }
}

void DaemonManager::Tick() {
  for (ITickableDaemon* t : tickables_) t->Tick();
}

}  // namespace tollmere
