#pragma once
// Game time. Everything reads time from the running engine, never from the system clock, so that the same seed
// and the same input make the same game, and a game without a window runs as fast as the CPU allows.
#include <cstdint>

namespace engine {

struct Clock {
  static constexpr float FIXED_STEP = 0.02f;  // 50 Hz
  static constexpr int MAX_FIXED_STEPS = 5;   // catch-up is bounded: a slow frame slows the game instead
  static constexpr float MAX_DELTA = 0.1f;

  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds of play since start
  double fixedTime = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float fixedAlpha = 0;  // how far drawing is between the last two fixed steps
  bool inFixedStep = false;
  uint64_t frame = 0;
  int64_t calendarStart = 0;  // seconds since 1970 when the engine started; the calendar moves with unscaled time
};

namespace Time {
float Delta();  // the fixed step inside fixed-step hooks
float UnscaledDelta();
float FixedDelta();
double Now();
double UnscaledNow();
float Scale();
void SetScale(float scale);
uint64_t Frame();
int64_t CalendarSeconds();  // the calendar date, as seconds since 1970
}  // namespace Time

}  // namespace engine
