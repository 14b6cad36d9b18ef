/*
 * Stamps an impulse with the current game time and adds it to the engine's shared field, its
 * velocity scaled by gain.
 */
#include "engine/camera/impulse_source.h"

#include "engine/camera/impulse_field.h"
#include "engine/core/engine.h"

namespace engine {

void ImpulseSource::Generate(glm::vec3 velocity) {
  Engine::Current().Service<ImpulseField>().Add({Time::Now(), velocity * gain, shape});
}

}  // namespace engine
