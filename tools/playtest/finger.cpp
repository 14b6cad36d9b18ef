/*
 * Turns steering and tapping into Down, Move and Up events for one pointer, keeping the last place
 * sent so that each event follows from the one before.
 */
#include "finger.h"

namespace playtest {

using engine::PointerEvent;

void Finger::Steer(engine::PointerInput& input, glm::vec2 rest, glm::vec2 stick, float radius) {
  // A tap holds the finger until Release, so steering waits.
  if (tapping_) return;
  if (glm::dot(stick, stick) < 1e-6f) return Lift(input);
  if (!down_) {
    input.events.push_back({ID, PointerEvent::Down, rest});
    down_ = rest;
  }
  // Screen y runs down.
  glm::vec2 at = rest + glm::vec2(stick.x, -stick.y) * (PUSH * radius);
  // Half a pixel is the least move sent; down_ stays put, so smaller ones add up.
  if (glm::length(at - *down_) < 0.5f) return;
  input.events.push_back({ID, PointerEvent::Move, at});
  down_ = at;
}

void Finger::Lift(engine::PointerInput& input) {
  if (!down_) return;
  input.events.push_back({ID, PointerEvent::Up, *down_});
  down_.reset();
  tapping_ = false;
}

void Finger::Tap(engine::PointerInput& input, glm::vec2 at) {
  Lift(input);
  input.events.push_back({ID, PointerEvent::Down, at});
  down_ = at;
  tapping_ = true;
}

void Finger::Release(engine::PointerInput& input) {
  if (tapping_) Lift(input);
}

}  // namespace playtest
