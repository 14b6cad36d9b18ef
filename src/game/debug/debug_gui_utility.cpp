/*
 * Both values are read from the UI system at each call; nothing is cached here.
 */
#include "game/debug/debug_gui_utility.h"

#include "engine/ui/ui_system.h"

namespace tollmere {

float DebugGUIUtility::Width() { return engine::UiSystem::Get().screen.size.x; }
float DebugGUIUtility::SafeTop() { return engine::UiSystem::Get().screen.safeInsets.y; }

}  // namespace tollmere
