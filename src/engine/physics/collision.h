#pragma once
// What a component learns when its solid collider starts or stops touching another.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other body, if it has one
  glm::vec3 point{0};              // a point of the contact, in world space
  glm::vec3 normal{0};             // points away from the other collider
  glm::vec3 relativeVelocity{0};   // this body's velocity minus the other's
};

}  // namespace engine
