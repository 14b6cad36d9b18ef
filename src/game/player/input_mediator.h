#pragma once
// Simple questions about the primary pointer (the mouse, or the first finger) for world-space buttons.
namespace tollmere::InputMediator {

bool StartInput();  // it went down this frame
bool Holding();     // it is held (and did not go down this frame)
bool Released();    // it went up this frame; a cancelled touch does not count

}  // namespace tollmere::InputMediator
