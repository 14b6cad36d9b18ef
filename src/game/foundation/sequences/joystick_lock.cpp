/*
 * Counts locks in a service of the running engine, and the stick is free only at zero.
 */
#include "game/foundation/sequences/joystick_lock.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace tollmere::JoystickLock {
namespace {
struct Counter {
  int locks = 0;
};
Counter& Door() { return engine::Engine::Current().Service<Counter>(); }
}  // namespace

void Lock() { Door().locks++; }

void Unlock() {
  Counter& c = Door();
  // An extra unlock is logged and dropped; a count of -1 would cancel out the next Lock.
  if (c.locks == 0) {
    engine::Log::Warning("Joystick unlocked more often than locked");
    return;
  }
  c.locks--;
}

void SetLock(bool locked) { locked ? Lock() : Unlock(); }
// Two locks and one unlock leave a count of 1, so input is still locked.
bool IsLocked() { return Door().locks > 0; }
int Count() { return Door().locks; }
void Release() { Door().locks = 0; }

}  // namespace tollmere::JoystickLock
