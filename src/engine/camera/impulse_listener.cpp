/*
 * Reads the engine's shared impulse field at the current game time and scales its sum by gain.
 */
#include "engine/camera/impulse_listener.h"

#include "engine/camera/impulse_field.h"
#include "engine/core/engine.h"

namespace engine {

glm::vec3 ImpulseListener::Displacement() const {
  return Engine::Current().Service<ImpulseField>().Displacement(Time::Now()) * gain;
}

}  // namespace engine
