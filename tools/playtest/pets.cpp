#include "pets.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/hud/game_play_side_ui.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/pets/screen/pet_card.h"
#include "game/pets/screen/pet_egg_info_ui.h"
#include "game/tutorials/ui_tutorial_button.h"

namespace playtest {

namespace {

constexpr const char* PET_SCREEN = "PetScreen";

std::optional<SeenButton> Named(const std::vector<SeenButton>& seen, const std::string& name) {
  for (const SeenButton& b : seen)
    if (b.name == name) return b;
  return std::nullopt;
}

const engine::Button* HighlightedButton() {
  for (auto& scene : engine::Engine::Current().scenes.Loaded())
    for (tollmere::UITutorial_Button* t : scene->FindComponents<tollmere::UITutorial_Button>())
      if (!t->Ended() && t->Target()) return t->Target();
  return nullptr;
}

bool Active(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }

}  // namespace

std::optional<SeenButton> PetHabits::Choose(const std::vector<SeenButton>& seen, Videos videos,
                                            const std::function<float(const std::string& screen)>& shownFor) {
  if (const engine::Button* lit = HighlightedButton()) {
    for (const SeenButton& b : seen)
      if (b.button == lit) return b;
    return std::nullopt;  // the overlay fades in: wait for the hole
  }
  bool onScreen = false;
  for (const SeenButton& b : seen) onScreen = onScreen || b.screen == PET_SCREEN;
  if (!onScreen) {
    pickedThisVisit_ = false;
    // The pet button pulses with a mark when an egg can hatch.
    for (auto& scene : engine::Engine::Current().scenes.Loaded())
      for (tollmere::GamePlaySideUI* side : scene->FindComponents<tollmere::GamePlaySideUI>())
        if (Active(side->petReadyMark))
          for (const SeenButton& b : seen)
            if (b.button == side->petButton.Get()) return b;
    return std::nullopt;
  }
  if (shownFor(PET_SCREEN) < 0.6f) return std::nullopt;
  if (auto hatch = Named(seen, "Hatch")) return hatch;
  if (videos == Videos::Always)
    if (auto now = Named(seen, "HatchNow")) return now;
  // A card whose egg is ready, then a hatched pet that does not follow yet: each card as it looks.
  for (const SeenButton& b : seen) {
    auto* view = b.button->GetObject().Get<tollmere::PetCardView>();
    if (!view || Active(view->selectedFrame)) continue;
    tollmere::PetEggInfoUI* egg = view->eggInfo.Get();
    if (egg && Active(egg->timesUpGroup)) return b;
  }
  if (!pickedThisVisit_)
    for (const SeenButton& b : seen) {
      auto* view = b.button->GetObject().Get<tollmere::PetCardView>();
      tollmere::Contexts::Pet::PetCardContext* card = view ? view->Shown() : nullptr;
      if (!card || card->PetState.Value() != tollmere::PetState::Hatched || Active(view->petSelectedMark)) continue;
      pickedThisVisit_ = true;
      return b;
    }
  if (shownFor(PET_SCREEN) >= LOOK_TIME) return Named(seen, "Close");
  return std::nullopt;
}

}  // namespace playtest
