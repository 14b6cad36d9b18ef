#pragma once
// The physics world: an engine service that steps every body at the fixed rate, tells components when colliders
// start and stop touching, and answers ray, sweep and overlap queries. Pairs of layers that the layer matrix
// keeps apart neither touch nor block each other.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/physics/query.h"

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsWorldImpl;

class PhysicsWorld : public Lifetime {
 public:
  static constexpr float MAX_QUERY_DISTANCE = 1e5f;  // what "as far as it goes" means to a ray
  static constexpr glm::vec3 DEFAULT_GRAVITY{0, -9.81f, 0};

  PhysicsWorld();  // hooks itself into the running engine's frame
  ~PhysicsWorld() override;
  static PhysicsWorld& Current();  // the running engine's world

  // The frame calls these: one fixed step on Phase::FixedStep, its enter and exit callbacks on Phase::Triggers,
  // and the drawn poses of interpolating bodies on Phase::Update.
  void Step();
  void DispatchContacts();
  void Interpolate(float alpha);

  glm::vec3 Gravity() const;
  void SetGravity(glm::vec3 gravity);

  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = MAX_QUERY_DISTANCE,
                                    QueryFilter filter = {});
  // Every collider the ray crosses, nearest first. A ray starting inside a collider does not hit it.
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = MAX_QUERY_DISTANCE,
                                     QueryFilter filter = {});
  // A sphere swept along a direction; colliders it overlaps at the start count, at distance 0.
  std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                       float maxDistance = MAX_QUERY_DISTANCE, QueryFilter filter = {});
  std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, QueryFilter filter = {});
  std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation = {1, 0, 0, 0},
                                    QueryFilter filter = {});

  // How many shapes the world simulates: what is switched off or inactive costs nothing.
  size_t ObjectsInWorld() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine
