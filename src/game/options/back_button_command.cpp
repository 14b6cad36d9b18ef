#include "game/options/back_button_command.h"

#include "game/foundation/save/daemon_manager.h"

namespace tollmere {

// Only a change registers or unregisters, so the list holds the command once however often the value repeats.
void BackButtonCommand::SetValue(bool open) {
  if (open == listed_) return;
  listed_ = open;
  if (open)
    BackButtonHandler::Register(*this);
  else
    BackButtonHandler::Unregister(*this);
}

void BackButtonCommand::OnDestroy() { SetValue(false); }

}  // namespace tollmere
