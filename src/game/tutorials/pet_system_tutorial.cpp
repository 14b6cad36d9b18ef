#include "game/tutorials/pet_system_tutorial.h"

#include "engine/core/time.h"
#include "engine/reactive/observe.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/save_store.h"
#include "game/hud/game_play_side_ui.h"
#include "game/pets/pet_system.h"
#include "game/pets/screen/pet_system_ui.h"
#include "game/tutorials/ui_tutorial_manager.h"

namespace tollmere {

void PetSystemTutorial::Inject(World& world, PetSystem& petSystem, GamePlaySideUI& gamePlaySideUi,
                               PetSystemUI& petSystemUI) {
  worldId_ = world.id;
  petSystem_ = &petSystem;
  gamePlaySideUi_ = &gamePlaySideUi;
  petSystemUI_ = &petSystemUI;
}

void PetSystemTutorial::Initialize() {
  if (worldId_ != WORLD || Prefs::HasKey(KEY_TUTORIAL_DONE)) return;
  petSystem_->ForceUpdateReceiveTime(FIRST_PET, engine::Time::CalendarSeconds());
  // Only after an intro played in this run: the island's own service, so the wait ends with the island.
  EventBroadcaster::GetSubject<Events::StageIntroDone>().First().Subscribe(*this, [this] { HighlightPetButton(); });
}

void PetSystemTutorial::HighlightPetButton() {
  UITutorial_Button* highlight = gamePlaySideUi_->PlayPetButtonTutorial();
  if (!highlight) return;
  highlight->OnTutorialComplete.First().Subscribe(*this, [this] {
    engine::Observe::Timer(HATCH_NOW_DELAY, true).Subscribe(*this, [this] { HighlightHatchNow(); });
  });
}

// Done once the second highlight shows; a button not shown then (the screen already closed) shows none, and the
// tutorial is not counted.
void PetSystemTutorial::HighlightHatchNow() {
  if (!petSystemUI_->PlayHatchNowTutorial()) return;
  Prefs::SetInt(KEY_TUTORIAL_DONE, 1);
  Prefs::Save();
}

}  // namespace tollmere
