/*
 * Registers an island's invasions: the creature spawners found in the scene, the controller and
 * what plays around it, and the link to the HUD. InvasionHud does its work in Inject, passing the
 * event controller on to the counter and the markers. BindInvasions binds the debug page too,
 * through BindInvasionDebugger, so an island needs only the one call.
 */
#include "app/installers/world_bindings.h"

#include "content/invasions/invader_look.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "game/ads/rv_popup_manager.h"
#include "game/debug/world_debuggers.h"
#include "game/alpha/alpha_dragon_camera.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/hud/progress_ui.h"
#include "game/player/player.h"
#include "game/player/pop_signs.h"
#include "game/invasions/creature_spawner.h"
#include "game/invasions/invasion_controller.h"
#include "game/invasions/invasion_reactions.h"
#include "game/invasions/invasion_show.h"
#include "game/invasions/potion_dropper.h"

namespace app {
using namespace tollmere;

namespace {
// The count of creatures left, on the progress display's invasion panel.
class InvasionHud {
 public:
  void Inject(InvasionEventController& controller, ProgressUI* progress) {
    engine::Object* panel = progress ? progress->invasionUIParent.Get() : nullptr;
    // An island without a progress display, or whose display has no invasion panel, skips the
    // rest, markers included.
    if (!panel) return;
    // Dressing comes before the search below, so a counter that it adds to the panel is found as
    // well.
    content::DressInvasionPanel(*panel);
    if (auto* left = panel->GetInChildren<CreatureLeftUI>(true)) left->Inject(controller);
    // The markers are looked for in the panel's whole scene, not just under the panel.
    for (CreatureMarkers* markers : panel->GetScene().FindComponents<CreatureMarkers>(true)) markers->Inject(controller);
  }
};
}  // namespace

void BindInvasions(engine::Container& c) {
  c.Bind<CreatureSpawner>().FromSceneAll();
  c.Bind<InvasionEventRewardSequence>().NonLazy();
  c.Bind<InvasionInOutPlayer>().As<IInvasionInOutPlayer>().NonLazy();
  c.Bind<InvasionEventController>().NonLazy();
  c.Bind<InvasionEventFirer>().NonLazy();
  c.Bind<InvasionHud>().NonLazy();
  c.Bind<InvasionReactions>().NonLazy();
  BindInvasionDebugger(c);
}

// Binds nothing the island needs: the page joins the debug panel only when the panel is there.
void BindInvasionDebugger(engine::Container& c) { c.Bind<InvasionEventFirer::Debugger>(); }

}  // namespace app
