#pragma once
// The scene of what is kept across world changes: the object pool, singletons made on demand. It is made on first
// use and closes with the engine.
#include "engine/core/scene.h"

namespace tollmere {

inline constexpr const char* PERSISTENT_SCENE = "DontDestroyOnLoad";

engine::Scene& PersistentScene();

}  // namespace tollmere
