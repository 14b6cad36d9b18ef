/*
 * Lowers health on each accepted hit and restarts one healing routine, so the wait before healing
 * counts from the latest hit. Health lives in hpProperty, and healing_ holds the routine that
 * raises it; a killing hit leaves none running, and SetMaxHp makes the character whole and alive
 * again.
 */
#include "game/player/player_hp_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/player/joystick.h"

namespace tollmere {

void PlayerHpController::TakeDamage(IHarvester&, float harvestPower) {
  if (Joystick::IsLock()) return;  // a sequence plays, or the character is already down
  // May go below 0: a hit of 5 at 3 points leaves -2.
  hpProperty = HPLeft() - harvestPower;
  OnHit.OnNext();
  EventBroadcaster::Broadcast(Events::PlayFX(hitFXId, GetObject().Position()));
  healing_.Stop();
  if (HPLeft() <= 0) {
    isAlive_ = false;
    OnKilled.OnNext();
    return;
  }
  isAlive_ = true;
  healing_ = StartRoutine(Heal());
}

void PlayerHpController::SetMaxHp() {
  healing_.Stop();
  ShowHeal(false);  // whole again: nothing is healing
  hpProperty = static_cast<float>(HP_MAX);
  isAlive_ = true;
}

void PlayerHpController::ShowHeal(bool shown) {
  if (healParticle) healParticle->SetActive(shown);
}

engine::Routine PlayerHpController::Heal() {
  ShowHeal(false);
  co_await engine::Seconds(HEAL_DELAY);
  ShowHeal(true);
  // Healing runs by frame time: from 7 points it takes about 0.75 s after the delay, and min keeps
  // the last step from passing 10.
  while (HPLeft() < HP_MAX) {
    hpProperty = std::min<float>(HP_MAX, HPLeft() + ADD_HP * engine::Time::Delta());
    co_await engine::NextFrame();
  }
  hpProperty = static_cast<float>(HP_MAX);
  ShowHeal(false);
}

}  // namespace tollmere
