/*
 * Chooses an island's lessons by scene id, with 1, 2 and 3 each leading to one installer; the pond
 * lesson has its own test, so it can join any of them.
 */
#include "app/installers/world_bindings.h"
#include "engine/di/container.h"
#include "game/tutorials/island2_tutorials.h"
#include "game/tutorials/island3_tutorials.h"
#include "game/tutorials/island4_tutorials.h"

namespace app {
using namespace tollmere;

void BindIslandTutorials(engine::Container& c, int sceneId) {
  if (sceneId == 1) BindIsland1Tutorials(c);
  if (sceneId == 2) TutorialInstaller_Island2::Install(c);
  if (sceneId == 3) BindIsland3Tutorials(c);
  if (CollectTutorial_Pond::TaughtOn(sceneId)) c.Bind<CollectTutorial_Pond>().As<CollectTutorial_Pond, ITutorial>();
}

}  // namespace app
