#pragma once
// Makes camera impulses: a landing, a big catch, a delivering dragon.
#include "engine/camera/impulse.h"
#include "engine/core/component.h"

namespace engine {

class ImpulseSource : public Component {
 public:
  glm::vec3 defaultVelocity{0, -0.4f, 0};
  ImpulseShape shape;
  float gain = 1;

  void Generate() { Generate(defaultVelocity); }
  void Generate(glm::vec3 velocity);
};

}  // namespace engine
