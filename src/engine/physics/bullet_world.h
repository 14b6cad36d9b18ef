#pragma once
// Private to the physics module, and the only header that reads Bullet: what the world keeps for each collider
// and body, and the world itself. Nothing outside src/engine/physics includes it.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct BodyState;
struct ColliderState;

// What every Bullet object of ours points back to.
struct Tag {
  BodyState* body = nullptr;          // the body it moves with
  ColliderState* collider = nullptr;  // a collider with an object of its own: static colliders and triggers
  int layer = Layers::DEFAULT;
  bool trigger = false;
  bool dynamic = false;
};

struct ColliderState {
  Collider* self = nullptr;
  Tag tag;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // none while the collider is a child of a body's shape
  Rigidbody* body = nullptr;                  // the body it moves with while in the world
  bool inWorld = false;
  bool pending = false;
  uint64_t poseVersion = ~0ull;
  glm::vec3 scale{1};
};

struct BodyState {
  Rigidbody* self = nullptr;
  Tag tag;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::unique_ptr<btCollisionShape>> children;
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> solids;  // by child index of the compound; a detached one reads null until the rebuild
  std::vector<glm::vec3> solidScales;
  std::vector<Collider*> triggers;
  bool inWorld = false;
  bool pending = false;
  bool dirty = false;  // its colliders or settings changed: rebuilt before the next step or query
  bool movedByGame = false;
  glm::vec3 velocityBefore{0};  // as the step began: a collision reports how hard things met
  uint64_t poseVersion = ~0ull;
  glm::vec3 previousPosition{0}, position{0};
  glm::quat previousRotation{1, 0, 0, 0}, rotation{1, 0, 0, 0};
};

// A pair of colliders touching, ordered by creation.
struct Contact {
  Collider* a;
  Collider* b;
  bool trigger;
  bool toldA = false, toldB = false;  // each side that heard the enter is owed an exit
  glm::vec3 point{0};
  glm::vec3 normal{0};            // points toward a
  glm::vec3 relativeVelocity{0};  // a's minus b's, as they met
  bool operator<(const Contact& o) const;
  bool SamePair(const Contact& o) const { return a == o.a && b == o.b; }
};

// Keeps apart what the layer matrix keeps apart, a body from its own colliders, and pairs that nothing would
// learn from (two static or kinematic solids).
struct LayerFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct PhysicsWorldImpl;

// Triggers only need to know whether they overlap, not how deep: their pairs skip Bullet's contact solving.
struct Dispatcher : btCollisionDispatcher {
  Dispatcher(btCollisionConfiguration* config, PhysicsWorldImpl& impl);
  PhysicsWorldImpl& impl;
};

struct PhysicsWorldImpl {
  PhysicsWorldImpl();
  ~PhysicsWorldImpl();

  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher{&config, *this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  LayerFilter filter;

  std::vector<Collider*> pendingColliders, colliders;  // colliders: those with an object of their own
  std::vector<Rigidbody*> pendingBodies, bodies;
  std::vector<Contact> current, touching;

  // Registration: adding waits for Flush; leaving the world is at once, with exits.
  void Queue(Collider& c);
  void Queue(Rigidbody& b);
  void Leave(Collider& c);
  void Leave(Rigidbody& b);
  void Reshape(Collider& c);  // its size or centre changed
  void Flush();

  void PlaceCollider(Collider& c);
  void BuildBody(Rigidbody& b);
  void TakeOut(Rigidbody& b);
  void Follow(Collider& c);  // a static collider or trigger to where its moved object now is  // out of Bullet only; its colliders keep their contacts
  void Rebuild(Rigidbody& b);
  void Forget(btCollisionObject* object);  // its layer changed: its pairs are made again
  void Purge(Collider& c);     // forgets the collider's contacts, telling those owed an exit

  void BeforeStep();
  void AfterStep();
  void TestTrigger(const btCollisionObject* a, const btCollisionObject* b);  // during the step
  void GatherContacts();
  void Dispatch();
  void Tell(Collider& self, Collider& other, const Contact& contact, bool enter);
  void TellExit(const Contact& contact);

  static Collider* ColliderOf(const btCollisionObject* object, int child);
};

// Conversions and helpers shared by the physics sources.
inline btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion Bt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat Glm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline const Tag* TagOf(const btCollisionObject* o) { return static_cast<const Tag*>(o->getUserPointer()); }

std::unique_ptr<btCollisionShape> MakeShape(const ShapeOutline& outline, glm::vec3 scale);
btTransform ColliderPose(const Collider& c);  // the shape's world pose: its object's, moved by the centre

}  // namespace engine
