#pragma once
// The container of the world loaded now, for the system's debug pages that act on the island being played.
namespace engine {
class Container;
}

namespace tollmere {

engine::Container* CurrentWorldContainer();  // null between worlds

template <class T>
T* InCurrentWorld();

}  // namespace tollmere

#include "engine/di/container.h"

namespace tollmere {

template <class T>
T* InCurrentWorld() {
  engine::Container* world = CurrentWorldContainer();
  return world ? world->TryResolve<T>() : nullptr;
}

}  // namespace tollmere
