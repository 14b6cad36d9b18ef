/*
 * Switches on the parts of the player's speed look together, skipping any whose reference is
 * unset.
 */
#include "game/held_buffs/player_speed_buff_animation_player.h"

#include "engine/core/object.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/player/player_equipment_view.h"
#include "game/player/player_mesh_control.h"

namespace tollmere {

void PlayerSpeedBuffAnimationPlayer::OnBuff() {
  // Nothing in this class clears isPlay_, so a repeated call cannot play the effect burst a second
  // time.
  if (isPlay_) return;
  if (playerMeshControl) playerMeshControl->SetBool(IS_SPEED_BUFF, true);
  if (playerEquipmentView) playerEquipmentView->SetSpeedBuffEquipment();
  engine::Object& o = GetObject();
  EventBroadcaster::Broadcast(Events::PlayFX(speedBuffFXId, o.Position(), o.Parent()));
  if (speedUpTail) speedUpTail->SetActive(true);
  isPlay_ = true;
}

}  // namespace tollmere
