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
                                            const std::function<float(const std::string& screen)>& shownFor,
                                            float now) {
  if (const engine::Button* lit = HighlightedButton()) {
    for (const SeenButton& b : seen)
      if (b.button == lit) return b;
    return std::nullopt;  // the overlay fades in: wait for the hole
  }
  bool onScreen = false;
  for (const SeenButton& b : seen) onScreen = onScreen || b.screen == PET_SCREEN;
  if (!onScreen) {
    // A visit for an egg that found none to hatch: the mark says more than the screen shows, so it is left alone
    // a while rather than followed round and round.
    if (cameForAnEgg_ && !hatchedThisVisit_) markIgnoredUntil_ = now + MARK_IGNORED_FOR;
    pickedThisVisit_ = cameForAnEgg_ = hatchedThisVisit_ = false;
    tabsSeen_.clear();
    if (now < markIgnoredUntil_) return std::nullopt;
    // The pet button pulses with a mark when an egg can hatch.
    for (auto& scene : engine::Engine::Current().scenes.Loaded())
      for (tollmere::GamePlaySideUI* side : scene->FindComponents<tollmere::GamePlaySideUI>())
        if (Active(side->petReadyMark))
          for (const SeenButton& b : seen)
            if (b.button == side->petButton.Get()) {
              cameForAnEgg_ = true;
              return b;
            }
    return std::nullopt;
  }
  if (shownFor(PET_SCREEN) < READ_TIME || now - tabTappedAt_ < READ_TIME) return std::nullopt;
  if (auto hatch = Named(seen, "Hatch")) {
    hatchedThisVisit_ = true;
    return hatch;
  }
  if (videos == Videos::Always)
    if (auto hatchNow = Named(seen, "HatchNow")) {
      hatchedThisVisit_ = true;
      return hatchNow;
    }
  // A card whose egg is ready, then a hatched pet that does not follow yet: each card as it looks.
  for (const SeenButton& b : seen) {
    auto* view = b.button->GetObject().Get<tollmere::PetCardView>();
    if (!view || Active(view->selectedFrame)) continue;
    tollmere::PetEggInfoUI* egg = view->eggInfo.Get();
    if (egg && Active(egg->timesUpGroup)) return b;
  }
  // The screen opens on the tab it showed last, which another hand may have changed: the ready egg is looked for
  // on each of the others once.
  if (cameForAnEgg_ && !hatchedThisVisit_)
    for (const SeenButton& b : seen) {
      if (b.screen != PET_SCREEN || b.name != "Tab" || tabsSeen_.contains(b.button)) continue;
      tabsSeen_.insert(b.button);
      engine::Object* selected = b.button->GetObject().Find("Selected");
      if (selected && selected->ActiveInHierarchy()) continue;
      tabTappedAt_ = now;
      return b;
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
