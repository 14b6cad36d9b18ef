/*
 * Grows signs into view with a tween and switches their objects off when hidden; the warning sign
 * shrinks first, the other vanishes at once. Showing or hiding first kills the tween still running
 * on the sign, so two never drive its scale together.
 */
#include "game/player/pop_signs.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace tollmere {

void PlayerWarningSign::Awake() {
  if (showing_) return;  // woken by the first Show
  GetObject().SetLocalScale(0);
  GetObject().SetActive(false);
}

void PlayerWarningSign::Show() {
  engine::Object& sign = GetObject();
  engine::Tween::Kill(sign);
  // Set before SetActive, which may wake the component; Awake would otherwise hide the sign again.
  showing_ = true;
  sign.SetActive(true);
  engine::Tween::Scale(sign, 1, POP_TIME).Ease(engine::Ease::OutBack);
}

void PlayerWarningSign::Hide() {
  engine::Object& sign = GetObject();
  showing_ = false;
  engine::Tween::Kill(sign);
  engine::Tween::Scale(sign, 0, POP_TIME).Ease(engine::Ease::InBack).OnComplete(*this, [this] {
    GetObject().SetActive(false);
  });
}

void WorldPopUI::PopUp() {
  engine::Object& sign = GetObject();
  engine::Tween::Kill(sign);
  sign.SetActive(true);
  // Starts over from 0 on each call, even when the sign is already out.
  sign.SetLocalScale(0);
  engine::Tween::Scale(sign, 1, POP_TIME).Ease(engine::Ease::OutBack);
}

void WorldPopUI::Hide() {
  engine::Tween::Kill(GetObject());
  GetObject().SetActive(false);
}

}  // namespace tollmere
