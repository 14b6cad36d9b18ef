#include "game/hud/elastic_button.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

// A button that cannot be pressed does not click, so it is not heard either.
void ElasticButton::Start() {
  auto* button = GetObject().Get<engine::Button>();
  if (!button) return;
  button->OnClick().Subscribe(*this, [this] {
    if (isPlaySound) EventBroadcaster::Broadcast(Events::PlaySFX(sfxId, glm::vec3(0)));
  });
}

}  // namespace tollmere
