#pragma once
// The lock on the player's input: a counter, so that every sequence that locks the joystick unlocks it once and
// overlapping sequences do not free the stick early. It lives in the running engine.
namespace tollmere {

namespace JoystickLock {
void Lock();
void Unlock();  // never below zero
void SetLock(bool locked);  // true locks once more, false unlocks once
bool IsLocked();
void Release();  // every lock given back: the world that held them is gone
int Count();
}  // namespace JoystickLock

}  // namespace tollmere
