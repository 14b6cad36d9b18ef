/*
 * Funnels the close command into SetIsOpen, which compares old and new state before signalling.
 */
#include "game/foundation/screens_common/contexts.h"

namespace tollmere::Contexts {

PopUpContext::PopUpContext() {
  close.Subscribe(*this, [this] { Close(); });
}

void PopUpContext::SetIsOpen(bool open) {
  bool wasOpen = isOpen_.Value();
  isOpen_ = open;
  // The property is already false here, so a listener that reads IsOpen sees the pop-up closed.
  if (wasOpen && !open) onClosed_.OnNext();
}

}  // namespace tollmere::Contexts
