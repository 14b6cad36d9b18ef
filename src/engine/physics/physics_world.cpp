#include "engine/physics/physics_world.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/engine.h"
#include "engine/physics/bullet_world.h"

namespace engine {
namespace {
// Broadphase groups: static colliders never need testing against each other.
constexpr int FIXED = 1;
constexpr int MOVING = 2;
constexpr int EVERYTHING = -1;
constexpr int NOTHING = 0;
// A body with no solid collider still falls and carries its triggers; this stand-in shape touches nothing.
constexpr float STAND_IN_RADIUS = 0.01f;
constexpr float MIN_MASS = 1e-4f;
// Friction of every surface; two touching surfaces multiply theirs.
constexpr float FRICTION = 0.6f;

glm::vec3 Frozen(glm::vec3 v, Axes axes) { return {axes.x ? 0 : v.x, axes.y ? 0 : v.y, axes.z ? 0 : v.z}; }
btVector3 Factor(Axes frozen) { return {frozen.x ? 0.f : 1.f, frozen.y ? 0.f : 1.f, frozen.z ? 0.f : 1.f}; }

glm::vec3 Capped(glm::vec3 w, float cap) {
  return glm::length2(w) > cap * cap ? glm::normalize(w) * cap : w;
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}
}  // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const Tag* ta = TagOf(static_cast<btCollisionObject*>(a->m_clientObject));
  const Tag* tb = TagOf(static_cast<btCollisionObject*>(b->m_clientObject));
  if (!ta || !tb) return true;
  if (ta->body && ta->body == tb->body) return false;
  if (!ta->trigger && !tb->trigger && !ta->dynamic && !tb->dynamic) return false;
  return Layers::Collides(ta->layer, tb->layer);
}

PhysicsWorldImpl::PhysicsWorldImpl() {
  world.setGravity(Bt(PhysicsWorld::DEFAULT_GRAVITY));
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // Each step refreshes the bounds of what is awake only: static colliders sleep and have theirs refreshed when
  // they are moved, so a land of hundreds of them costs nothing while it stands still.
  world.setForceUpdateAllAabbs(false);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
  // Components that outlive the world (they should not) find themselves out of it.
  for (Rigidbody* b : std::vector(bodies)) TakeOut(*b);
  for (Collider* c : colliders) {
    world.removeCollisionObject(c->state_->object.get());
    c->state_->object.reset();
    c->state_->inWorld = false;
    c->world_ = nullptr;
  }
  for (Collider* c : pendingColliders) c->world_ = nullptr, c->state_->pending = false;
  for (Rigidbody* b : pendingBodies) b->world_ = nullptr, b->state_->pending = false;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {
  Engine& engine = Engine::Current();
  engine.On(Phase::FixedStep, *this, [this] { Step(); });
  engine.On(Phase::Triggers, *this, [this] { DispatchContacts(); });
  engine.On(Phase::Update, *this, [this] { Interpolate(Engine::Current().clock.fixedAlpha); });
}

PhysicsWorld::~PhysicsWorld() { EndWork(); }

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Service<PhysicsWorld>(); }

glm::vec3 PhysicsWorld::Gravity() const { return Glm(impl_->world.getGravity()); }
void PhysicsWorld::SetGravity(glm::vec3 gravity) { impl_->world.setGravity(Bt(gravity)); }

size_t PhysicsWorld::ObjectsInWorld() const {
  impl_->Flush();
  return static_cast<size_t>(impl_->world.getNumCollisionObjects());
}

void PhysicsWorld::Step() {
  impl_->BeforeStep();
  impl_->world.stepSimulation(Clock::FIXED_STEP, 0, Clock::FIXED_STEP);
  impl_->AfterStep();
  impl_->GatherContacts();
}

void PhysicsWorld::DispatchContacts() { impl_->Dispatch(); }

namespace {
// A body under a parent scaled to (nearly) nothing, as in a pop-in: its object's pose says nothing of where the body
// is, and writing the body's pose into it would divide by that scale. The body goes on in world space meanwhile.
bool UnderCollapsedParent(const Object& o) {
  const Object* parent = o.Parent();
  if (!parent) return false;
  glm::vec3 s = glm::abs(parent->LossyScale());
  return std::min({s.x, s.y, s.z}) < 1e-3f;
}
}  // namespace

void PhysicsWorld::Interpolate(float alpha) {
  for (Rigidbody* b : impl_->bodies) {
    BodyState& s = *b->state_;
    Object& o = b->GetObject();
    // A body the game moved since the last step is drawn where the game put it.
    if (!b->settings_.interpolate || o.PoseVersion() != s.poseVersion || UnderCollapsedParent(o)) continue;
    if (b->settings_.kinematic && !s.movedByGame) continue;
    o.SetPositionAndRotation(glm::mix(s.previousPosition, s.position, alpha),
                             glm::slerp(s.previousRotation, s.rotation, alpha));
    s.poseVersion = o.PoseVersion();
  }
}

// --- Registration ---

void PhysicsWorldImpl::Queue(Collider& c) {
  ColliderState& s = *c.state_;
  if (s.inWorld || s.pending) return;
  s.pending = true;
  pendingColliders.push_back(&c);
}

void PhysicsWorldImpl::Queue(Rigidbody& b) {
  BodyState& s = *b.state_;
  if (s.inWorld || s.pending) return;
  s.pending = true;
  pendingBodies.push_back(&b);
}

void PhysicsWorldImpl::Leave(Collider& c) {
  ColliderState& s = *c.state_;
  if (s.pending) {
    Remove(pendingColliders, &c);
    s.pending = false;
  }
  c.world_ = nullptr;
  if (!s.inWorld) return;
  if (s.object) {
    world.removeCollisionObject(s.object.get());
    Remove(colliders, &c);
    s.object.reset();
    s.shape.reset();
  }
  if (s.body) {
    BodyState& body = *s.body->state_;
    std::replace(body.solids.begin(), body.solids.end(), &c, static_cast<Collider*>(nullptr));
    Remove(body.triggers, &c);
    body.dirty = true;
  }
  s.body = nullptr;
  s.inWorld = false;
  Purge(c);
}

void PhysicsWorldImpl::Leave(Rigidbody& b) {
  BodyState& s = *b.state_;
  if (s.pending) {
    Remove(pendingBodies, &b);
    s.pending = false;
  }
  b.world_ = nullptr;
  if (!s.inWorld) return;
  std::vector<Collider*> riders = s.triggers;
  for (Collider* c : s.solids)
    if (c) riders.push_back(c);
  TakeOut(b);
  for (Collider* c : riders) {
    Purge(*c);
    // A collider whose body went away becomes static; one whose body is only switched off waits for it.
    if (c->ActiveAndEnabled() && c->world_) Queue(*c);
  }
}

void PhysicsWorldImpl::Reshape(Collider& c) {
  ColliderState& s = *c.state_;
  if (s.body) {
    s.body->state_->dirty = true;
  } else {
    s.scale = glm::vec3(-1);  // rebuilt at the next step
    s.poseVersion = ~0ull;
    c.GetObject().NoteMove();
  }
}

void PhysicsWorldImpl::Flush() {
  for (;;) {
    for (Rigidbody* b : std::exchange(pendingBodies, {})) {
      b->state_->pending = false;
      if (b->ActiveAndEnabled()) BuildBody(*b);
    }
    for (Collider* c : std::exchange(pendingColliders, {})) {
      c->state_->pending = false;
      if (c->ActiveAndEnabled()) PlaceCollider(*c);
    }
    std::vector<Rigidbody*> dirty;
    for (Rigidbody* b : bodies)
      if (b->state_->dirty) dirty.push_back(b);
    for (Rigidbody* b : dirty) Rebuild(*b);
    if (pendingBodies.empty() && pendingColliders.empty()) return;
  }
}

void PhysicsWorldImpl::PlaceCollider(Collider& c) {
  ColliderState& s = *c.state_;
  if (s.inWorld) return;
  if (Rigidbody* owner = c.AttachedRigidbody()) {
    // It rides its body: it joins when the body is (re)built, and stays out while the body is switched off.
    if (owner->state_->inWorld) owner->state_->dirty = true;
    return;
  }
  Object& o = c.GetObject();
  s.scale = o.LossyScale();
  s.shape = MakeShape(c.Outline(), s.scale);
  s.object = std::make_unique<btCollisionObject>();
  s.object->setCollisionShape(s.shape.get());
  s.object->setWorldTransform(ColliderPose(c));
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  s.object->setCollisionFlags(flags);
  s.object->setFriction(FRICTION);
  s.tag = {.body = nullptr, .collider = &s, .layer = o.Layer(), .trigger = c.IsTrigger(), .dynamic = false};
  s.object->setUserPointer(&s.tag);
  s.object->setActivationState(ISLAND_SLEEPING);  // never woken: it moves only when the game moves it
  world.addCollisionObject(s.object.get(), FIXED, MOVING);
  o.WatchMoves();
  s.poseVersion = o.PoseVersion();
  s.body = nullptr;
  s.inWorld = true;
  colliders.push_back(&c);
}

void PhysicsWorldImpl::BuildBody(Rigidbody& b) {
  BodyState& s = *b.state_;
  Object& o = b.GetObject();
  const BodySettings& settings = b.settings_;
  btTransform pose(Bt(o.Rotation()), Bt(o.Position()));
  btTransform toBody = pose.inverse();

  s.compound = std::make_unique<btCompoundShape>();
  s.children.clear();
  s.solids.clear();
  s.solidScales.clear();
  s.triggers.clear();
  for (Collider* c : o.GetAllInChildren<Collider>()) {
    if (!c->ActiveAndEnabled() || c->AttachedRigidbody() != &b) continue;
    ColliderState& cs = *c->state_;
    if (cs.object) {  // it was static until now
      world.removeCollisionObject(cs.object.get());
      Remove(colliders, c);
      cs.object.reset();
    }
    if (cs.pending) {
      Remove(pendingColliders, c);
      cs.pending = false;
    }
    Object& co = c->GetObject();
    cs.body = &b;
    cs.inWorld = true;
    cs.scale = co.LossyScale();
    cs.poseVersion = co.PoseVersion();
    co.WatchMoves();
    if (c->IsTrigger()) {
      cs.shape = MakeShape(c->Outline(), cs.scale);
      cs.object = std::make_unique<btCollisionObject>();
      cs.object->setCollisionShape(cs.shape.get());
      cs.object->setWorldTransform(ColliderPose(*c));
      cs.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
      cs.object->setActivationState(DISABLE_DEACTIVATION);
      cs.tag = {.body = &s, .collider = &cs, .layer = co.Layer(), .trigger = true, .dynamic = false};
      cs.object->setUserPointer(&cs.tag);
      world.addCollisionObject(cs.object.get(), MOVING, EVERYTHING);
      colliders.push_back(c);
      s.triggers.push_back(c);
    } else {
      cs.shape.reset();
      auto shape = MakeShape(c->Outline(), cs.scale);
      s.compound->addChildShape(toBody * ColliderPose(*c), shape.get());
      s.children.push_back(std::move(shape));
      s.solids.push_back(c);
      s.solidScales.push_back(cs.scale);
    }
  }
  bool solid = !s.solids.empty();
  if (!solid) {
    s.children.push_back(std::make_unique<btSphereShape>(STAND_IN_RADIUS));
    s.compound->addChildShape(btTransform::getIdentity(), s.children.back().get());
  }

  float mass = settings.kinematic ? 0.f : std::max(settings.mass, MIN_MASS);
  btVector3 inertia(0, 0, 0);
  if (!settings.kinematic) s.compound->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, s.compound.get(), inertia);
  info.m_startWorldTransform = pose;
  s.body = std::make_unique<btRigidBody>(info);
  btRigidBody& rb = *s.body;
  rb.setFriction(FRICTION);
  if (settings.kinematic) rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  rb.setActivationState(DISABLE_DEACTIVATION);
  if (!settings.useGravity) rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rb.setLinearFactor(Factor(settings.freezePosition));
  rb.setAngularFactor(Factor(settings.freezeRotation));
  rb.setDamping(0, 0);  // drag is applied before each step, as the game's numbers expect
  s.tag = {.body = &s, .collider = nullptr, .layer = o.Layer(), .trigger = false, .dynamic = !settings.kinematic};
  rb.setUserPointer(&s.tag);
  world.addRigidBody(&rb, MOVING, solid ? EVERYTHING : NOTHING);
  if (!settings.useGravity) rb.setGravity(btVector3(0, 0, 0));
  if (!settings.kinematic) {
    rb.setLinearVelocity(Bt(Frozen(b.velocity_, settings.freezePosition)));
    rb.setAngularVelocity(Bt(Capped(Frozen(b.angularVelocity_, settings.freezeRotation), settings.maxAngularSpeed)));
  }
  s.inWorld = true;
  s.dirty = false;
  s.poseVersion = o.PoseVersion();
  s.previousPosition = s.position = o.Position();
  s.previousRotation = s.rotation = o.Rotation();
  bodies.push_back(&b);
}

void PhysicsWorldImpl::TakeOut(Rigidbody& b) {
  BodyState& s = *b.state_;
  if (!s.inWorld) return;
  if (!b.settings_.kinematic) {
    b.velocity_ = Glm(s.body->getLinearVelocity());
    b.angularVelocity_ = Glm(s.body->getAngularVelocity());
  }
  world.removeRigidBody(s.body.get());
  for (Collider* c : s.triggers) {
    ColliderState& cs = *c->state_;
    world.removeCollisionObject(cs.object.get());
    Remove(colliders, c);
    cs.object.reset();
    cs.shape.reset();
    cs.inWorld = false;
    cs.body = nullptr;
  }
  for (Collider* c : s.solids)
    if (c) c->state_->inWorld = false, c->state_->body = nullptr;
  s.triggers.clear();
  s.solids.clear();
  s.body.reset();
  s.compound.reset();
  s.children.clear();
  s.inWorld = false;
  Remove(bodies, &b);
}

void PhysicsWorldImpl::Rebuild(Rigidbody& b) {
  std::vector<Collider*> riders = b.state_->triggers;
  for (Collider* c : b.state_->solids)
    if (c) riders.push_back(c);
  TakeOut(b);
  BuildBody(b);
  // One that no longer rides this body (moved under another, or its body changed) finds its place again.
  for (Collider* c : riders)
    if (!c->state_->inWorld && c->ActiveAndEnabled() && c->world_) Queue(*c);
}

void PhysicsWorldImpl::Forget(btCollisionObject* object) {
  // Pairs are filtered when they are made: a fresh proxy makes them again under the new answer.
  btBroadphaseProxy* proxy = object->getBroadphaseHandle();
  int group = proxy->m_collisionFilterGroup, mask = proxy->m_collisionFilterMask;
  if (auto* body = btRigidBody::upcast(object)) {
    world.removeRigidBody(body);
    world.addRigidBody(body, group, mask);
  } else {
    world.removeCollisionObject(object);
    world.addCollisionObject(object, group, mask);
  }
}

// --- Stepping ---

void PhysicsWorldImpl::BeforeStep() {
  touching.clear();
  Flush();
  // Scaled shapes are rebuilt; a body whose colliders were scaled is rebuilt whole.
  for (Rigidbody* b : bodies) {
    BodyState& s = *b->state_;
    if (b->GetObject().PoseVersion() == s.poseVersion) continue;
    for (size_t i = 0; i < s.solids.size(); i++)
      if (s.solids[i] && s.solids[i]->GetObject().LossyScale() != s.solidScales[i]) s.dirty = true;
  }
  Flush();

  const float dt = Clock::FIXED_STEP;
  for (Rigidbody* b : bodies) {
    BodyState& s = *b->state_;
    Object& o = b->GetObject();
    btRigidBody& rb = *s.body;
    const BodySettings& settings = b->settings_;
    if (o.Layer() != s.tag.layer) {
      s.tag.layer = o.Layer();
      Forget(&rb);
    }
    bool moved = o.PoseVersion() != s.poseVersion && !UnderCollapsedParent(o);
    btTransform t = rb.getWorldTransform();
    if (moved) t = btTransform(Bt(o.Rotation()), Bt(o.Position()));
    s.movedByGame = b->movePosition_ || b->moveRotation_;
    if (b->movePosition_) t.setOrigin(Bt(*b->movePosition_));
    if (b->moveRotation_) t.setRotation(Bt(*b->moveRotation_));
    b->movePosition_.reset();
    b->moveRotation_.reset();
    if (moved || s.movedByGame) rb.setWorldTransform(t);
    s.velocityBefore = glm::vec3(0);
    glm::vec3 force = std::exchange(b->force_, glm::vec3(0));
    if (settings.kinematic) continue;  // Bullet takes its velocity from the move
    rb.applyCentralForce(Bt(force));
    if (moved) {  // the game put the object somewhere: a jump, not a move
      rb.setInterpolationWorldTransform(t);
      s.previousPosition = s.position = Glm(t.getOrigin());
      s.previousRotation = s.rotation = Glm(t.getRotation());
    }
    glm::vec3 v = Glm(rb.getLinearVelocity()) / (1 + settings.drag * dt);
    glm::vec3 w = Glm(rb.getAngularVelocity()) / (1 + settings.angularDrag * dt);
    s.velocityBefore = Frozen(v, settings.freezePosition);
    rb.setLinearVelocity(Bt(s.velocityBefore));
    rb.setAngularVelocity(Bt(Capped(Frozen(w, settings.freezeRotation), settings.maxAngularSpeed)));
  }

  // Colliders with objects of their own follow their objects: static ones when moved, triggers with their body.
  // Only objects that moved are looked at, so a land of hundreds of colliders standing still costs nothing.
  for (auto& scene : Engine::Current().scenes.Loaded())
    for (Object* moved : scene->TakeMoved())
      for (Collider* c : moved->GetAll<Collider>())
        if (c->state_->inWorld && c->state_->object) Follow(*c);
}

void PhysicsWorldImpl::Follow(Collider& c) {
  ColliderState& s = *c.state_;
  Object& o = c.GetObject();
  if (o.Layer() != s.tag.layer) {
    s.tag.layer = o.Layer();
    Forget(s.object.get());
  }
  if (o.PoseVersion() == s.poseVersion) return;
  s.poseVersion = o.PoseVersion();
  glm::vec3 scale = o.LossyScale();
  if (scale != s.scale) {
    s.scale = scale;
    s.shape = MakeShape(c.Outline(), scale);
    s.object->setCollisionShape(s.shape.get());
    Forget(s.object.get());  // pairs keep algorithms made for the old shape
  }
  s.object->setWorldTransform(ColliderPose(c));
  if (!s.object->isActive()) world.updateSingleAabb(s.object.get());
}

void PhysicsWorldImpl::AfterStep() {
  for (Rigidbody* b : bodies) {
    BodyState& s = *b->state_;
    Object& o = b->GetObject();
    btRigidBody& rb = *s.body;
    const BodySettings& settings = b->settings_;
    if (!settings.kinematic) {
      rb.setLinearVelocity(Bt(Frozen(Glm(rb.getLinearVelocity()), settings.freezePosition)));
      rb.setAngularVelocity(
          Bt(Capped(Frozen(Glm(rb.getAngularVelocity()), settings.freezeRotation), settings.maxAngularSpeed)));
    }
    const btTransform& t = rb.getWorldTransform();
    s.previousPosition = s.position;
    s.previousRotation = s.rotation;
    s.position = Glm(t.getOrigin());
    s.rotation = glm::normalize(Glm(t.getRotation()));
    if ((!settings.kinematic || s.movedByGame) && !UnderCollapsedParent(o)) {
      o.SetPositionAndRotation(s.position, s.rotation);
    }
    s.poseVersion = o.PoseVersion();
  }
}

}  // namespace engine
