#pragma once
// Island 2 leads the player to the pets once: after the intro the pet button is highlighted; once it is pressed
// (which opens the pet screen) the hatch-now button is highlighted and the tutorial counts as done. Until then
// every start of island 2 restarts the first pet's egg timer, so that the egg is still counting when shown.
#include "engine/core/lifetime.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class GamePlaySideUI;
class PetSystem;
class PetSystemUI;

class PetSystemTutorial : public engine::Lifetime {
 public:
  static constexpr const char* KEY_TUTORIAL_DONE = "pet_tutorial_done";
  static constexpr int WORLD = 2;
  static constexpr int FIRST_PET = 1;
  static constexpr float HATCH_NOW_DELAY = 0.3f;

  void Inject(World& world, PetSystem& petSystem, GamePlaySideUI& gamePlaySideUi, PetSystemUI& petSystemUI);
  void Initialize();
  void Dispose() { EndWork(); }

 private:
  void HighlightPetButton();
  void HighlightHatchNow();

  int worldId_ = 0;
  PetSystem* petSystem_ = nullptr;
  GamePlaySideUI* gamePlaySideUi_ = nullptr;
  PetSystemUI* petSystemUI_ = nullptr;
};

}  // namespace tollmere
