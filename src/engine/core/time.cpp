/*
 * Forwards each call to the clock of the current engine, looked up anew every time, so no time is
 * kept here.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine::Time {
namespace {
Clock& C() { return Engine::Current().clock; }
}  // namespace
float Delta() { return C().inFixedStep ? Clock::FIXED_STEP : C().delta; }
float UnscaledDelta() { return C().unscaledDelta; }
float FixedDelta() { return Clock::FIXED_STEP; }
double Now() { return C().time; }
double UnscaledNow() { return C().unscaledTime; }
float Scale() { return C().scale; }
// A negative scale is stored as 0, so that it cannot turn time backwards.
void SetScale(float scale) { C().scale = std::max(0.f, scale); }
uint64_t Frame() { return C().frame; }
int64_t CalendarSeconds() { return C().calendarStart + static_cast<int64_t>(C().unscaledTime); }
}  // namespace engine::Time
