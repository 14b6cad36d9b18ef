/*
 * Ties the screen's button and canvas to the context, so that a tap goes to the context and the
 * screen follows the IsOpen that comes back. Closing switches the canvas off and leaves the
 * timeline alone until the next opening.
 */
#include "game/stage/stage_clear_screen.h"

#include "engine/di/container.h"
#include "engine/ui/binding.h"
#include "game/stage/stage_clear_context.h"

namespace tollmere {

void StageClearScreen::SetContext(StageClearContext& context) {
  if (continueButton) engine::BindCommand(*continueButton, context, &StageClearContext::close);
  engine::Bind(*this, context, &StageClearContext::IsOpen, [](StageClearScreen& s, bool open) { s.OnValueChanged(open); });
}

void StageClearScreen::OnValueChanged(bool open) {
  if (canvas) canvas->SetEnabled(open);
  if (open && director) {
    director->Stop();
    director->Play();
  }
}

}  // namespace tollmere
