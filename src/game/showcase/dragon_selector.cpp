/*
 * Hides the dragon at start, then makes it active or inactive with each change the toggle reports.
 */
#include "game/showcase/dragon_selector.h"

#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace tollmere {

void DragonSelector::Start() {
  if (dragonObject) dragonObject->SetActive(false);
  if (!toggle) return;
  toggle->OnChanged().Subscribe(*this, [this](bool on) {
    if (dragonObject) dragonObject->SetActive(on);
  });
}

}  // namespace tollmere
