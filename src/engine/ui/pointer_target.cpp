/*
 * Decides whether a widget may react, from its own state and the canvas groups around it.
 */
#include "engine/ui/pointer_target.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool PointerTarget::Interactable() const {
  if (!interactable || !ActiveAndEnabled()) return false;
  // Starts at the widget's own object, so a group beside it counts too.
  for (const Object* o = &GetObject(); o; o = o->Parent())
    for (CanvasGroup* g : o->GetAll<CanvasGroup>())
      if (g->Enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine
