/*
 * Follows the health property and picks one of three looks: hidden at full, steady in between,
 * blinking at 0 or less. SetHp makes the choice for each value, and isPlayBlink_ remembers whether
 * the blink routine runs, so a change from 0 to -2 does not start it over.
 */
#include "game/player/player_hp_gauge.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/player_hp_controller.h"

namespace tollmere {

void PlayerHPGauge::Start() {
  if (PlayerHpController* hp = playerHpController.Get())
    hp->hpProperty.Subscribe(*this, [this](float v) { SetHp(v); });
}

void PlayerHPGauge::SetHp(float hp) {
  if (hp >= PlayerHpController::HP_MAX) {
    if (isPlayBlink_) StopBlink();
    SetDisable();
  } else if (hp <= 0) {
    SetActive();
    if (!isPlayBlink_) StartBlink();
  } else {
    if (isPlayBlink_) StopBlink();
    SetActive();
    SetBackgrounds(1, 0);
  }
  // At 7 of 10 the fill is 0.7 wide; health below 0 is held at 0, as a negative scale would mirror
  // the bar.
  if (hpBarImage)
    if (auto* rect = hpBarImage->Get<engine::RectTransform>())
      rect->scale = {std::max(hp / PlayerHpController::HP_MAX, 0.f), 1};
}

void PlayerHPGauge::SetActive() { Bar().SetActive(true); }
void PlayerHPGauge::SetDisable() { Bar().SetActive(false); }

void PlayerHPGauge::StartBlink() {
  isPlayBlink_ = true;
  blink_.Stop();
  blink_ = StartRoutine(Blink());
}

void PlayerHPGauge::StopBlink() {
  blink_.Stop();
  SetBackgrounds(1, 0);
  isPlayBlink_ = false;
}

void PlayerHPGauge::SetBackgrounds(float alpha, float seconds) {
  for (auto& ref : hpBarBackgroundImages) {
    engine::Image* image = ref.Get();
    if (!image) continue;
    glm::vec4 to{1, 1, 1, alpha};
    if (seconds <= 0) {
      image->settings.colour = to;
      continue;
    }
    // The callback captures the ref, not the pointer, and looks the image up at each step, so a
    // step that finds none does nothing.
    engine::Tween::Colour(*image, image->settings.colour, to, seconds, [ref](glm::vec4 c) {
      if (engine::Image* i = ref.Get()) i->settings.colour = c;
    });
  }
}

engine::Routine PlayerHPGauge::Blink() {
  // Fades out first, then in, one fade every 0.3 s, so a full blink takes about 0.6 s.
  for (bool clear = true;; clear = !clear) {
    SetBackgrounds(clear ? 0 : 1, BLINK_FADE);
    co_await engine::Seconds(BLINK_EVERY);
  }
}

}  // namespace tollmere
