/*
 * Gives the player one shared speed buff and starts its look. Inject keeps the references,
 * subscribes to the intro's end and to the buff flag, then tries at once; all three paths meet in
 * ReloadBuffState, which lets the buff through a single time.
 */
#include "game/held_buffs/speed_buff_listener.h"

#include "game/foundation/data/player_status_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/held_buffs/player_buff_controllers.h"
#include "game/held_buffs/player_speed_buff_animation_player.h"
#include "game/player/tollmere_player.h"

namespace tollmere {

void SpeedBuffListener::Inject(TollmerePlayer* player, SpeedBuffController& controller,
                               PlayerSpeedBuffAnimationPlayer* look) {
  player_ = player;
  controller_ = &controller;
  look_ = look;
  buff_ = std::make_shared<Buff<float>>([](float speed) { return speed + SPEED_BONUS; });
  auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
  // Without a status database the intro counts as not yet done, and flag changes wait for
  // StageIntroDone.
  isIntroDone_ = status && status->IsIntroShown();
  EventBroadcaster::GetSubject<Events::StageIntroDone>().First().Subscribe(*this, [this] {
    ReloadBuffState();
    isIntroDone_ = true;
  });
  controller.isBuffOn.Subscribe(*this, [this] {
    if (isIntroDone_) ReloadBuffState();
  });
  // This attempt does not look at isIntroDone_, so a buff that is already on is given during
  // Inject.
  ReloadBuffState();
}

void SpeedBuffListener::ReloadBuffState() {
  // isBuff_ keeps the bonus from stacking: a speed of 5 becomes 8, not 11, however many of the
  // paths arrive here.
  if (!controller_ || !controller_->isBuffOn.Value() || isBuff_ || !player_) return;
  player_->GiveSpeedBuff(buff_);
  if (look_) look_->OnBuff();
  isBuff_ = true;
}

}  // namespace tollmere
