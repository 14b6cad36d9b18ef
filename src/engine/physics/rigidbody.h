#pragma once
// A rigidbody puts its object under the physics world: dynamic bodies fall, collide and are pushed; kinematic
// bodies are moved by the game (MovePosition, MoveRotation, or by moving the object) and push dynamic ones.
// It moves with the colliders on its object and its children. Angular speeds are radians per second.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>

#include "engine/core/component.h"

namespace engine {

class PhysicsWorld;
struct BodyState;

struct Axes {
  bool x = false, y = false, z = false;
};

struct BodySettings {
  static constexpr float DEFAULT_MAX_ANGULAR_SPEED = 7;  // radians per second; keeps spinning goods readable
  float mass = 1;
  float drag = 0;  // linear velocity loses drag x dt of itself each second
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool kinematic = false;
  bool interpolate = false;  // draw the object between the last two fixed steps
  Axes freezePosition;       // world axes
  Axes freezeRotation;       // world axes
  float maxAngularSpeed = DEFAULT_MAX_ANGULAR_SPEED;
};

class Rigidbody : public Component {
 public:
  explicit Rigidbody(BodySettings settings = {});
  ~Rigidbody() override;

  const BodySettings& Settings() const { return settings_; }
  void SetMass(float mass);
  void SetDrag(float drag);
  void SetAngularDrag(float drag);
  void SetUseGravity(bool use);
  void SetKinematic(bool kinematic);
  bool IsKinematic() const { return settings_.kinematic; }
  void SetInterpolate(bool interpolate) { settings_.interpolate = interpolate; }
  void SetFreezePosition(Axes axes);
  void SetFreezeRotation(Axes axes);
  void SetMaxAngularSpeed(float radiansPerSecond);

  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(glm::vec3 radiansPerSecond);
  void AddForce(glm::vec3 force);      // newtons, over the next fixed step
  void AddImpulse(glm::vec3 impulse);  // an instant change of momentum: velocity changes by impulse / mass

  // The body's pose as the last fixed step left it (the object may be drawn between two steps).
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  // Moves the body to a pose at the next fixed step; a kinematic body pushes what is in its way.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorldImpl;
  void Changed(bool rebuild);
  BodySettings settings_;
  glm::vec3 velocity_{0}, angularVelocity_{0};  // kept while the body is out of the world
  glm::vec3 force_{0};                          // gathered until the next step
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<BodyState> state_;
};

}  // namespace engine
