#include "app/installers/system_installer.h"

#include "engine/di/container.h"
#include "game/foundation/audio_fx/sound_managers.h"
#include "game/foundation/save/daemon_manager.h"
#include "game/foundation/timers/timer_system.h"

namespace app {
using namespace tollmere;

void SystemInstaller::Install(engine::Container& c) {
  c.Bind<FXManager>().NonLazy();
  c.Bind<SFXManager>().As<SFXManager, ISoundManager>().NonLazy();
  c.Bind<BGMManager>().NonLazy();
  c.Bind<TimerSystem>().NonLazy();
  // Daemons: the services that run all along; the manager ticks them and has them saved.
  c.Bind<DaemonManager>().NonLazy();
}

}  // namespace app
