/*
 * Keeps a body's settings, velocities and pending moves, and passes them to a Bullet body while
 * one is in the world. Getters read the live body when state_->inWorld is set and otherwise fall
 * back to the stored velocity or the object's pose. Setters that Bullet must learn of through a
 * rebuild mark the state dirty, while velocities are written straight through. Forces and moves
 * are only stored here.
 */
#include "engine/physics/rigidbody.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/object.h"
#include "engine/physics/bullet_world.h"

namespace engine {

Rigidbody::Rigidbody(BodySettings settings) : settings_(settings), state_(std::make_unique<BodyState>()) {
  state_->self = this;
  // Collision objects lead back to their body through this tag. BodyState lives on the heap, so
  // the address stays valid for as long as the component exists.
  state_->tag.body = state_.get();
}

Rigidbody::~Rigidbody() {
  // world_ is null if the body was never enabled. OnDisable leaves it set, so Leave can be called
  // again here for a body that has already left.
  if (world_) world_->impl_->Leave(*this);
}

void Rigidbody::OnEnable() {
  world_ = &PhysicsWorld::Current();
  world_->impl_->Queue(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->impl_->Leave(*this);
}

void Rigidbody::Changed(bool rebuild) {
  // A body outside the world has nothing built to go stale, so the new settings are simply kept.
  if (rebuild && state_->inWorld) state_->dirty = true;
}

void Rigidbody::SetMass(float mass) {
  settings_.mass = mass;
  Changed(true);
}
void Rigidbody::SetDrag(float drag) { settings_.drag = drag; }
void Rigidbody::SetAngularDrag(float drag) { settings_.angularDrag = drag; }
void Rigidbody::SetUseGravity(bool use) {
  settings_.useGravity = use;
  Changed(true);
}
void Rigidbody::SetKinematic(bool kinematic) {
  if (settings_.kinematic == kinematic) return;
  // Refreshes the stored velocities from the live body, which collisions and gravity may have
  // changed since they were last set.
  velocity_ = Velocity();
  angularVelocity_ = AngularVelocity();
  settings_.kinematic = kinematic;
  Changed(true);
}
void Rigidbody::SetFreezePosition(Axes axes) {
  settings_.freezePosition = axes;
  Changed(true);
}
void Rigidbody::SetFreezeRotation(Axes axes) {
  settings_.freezeRotation = axes;
  Changed(true);
}
void Rigidbody::SetMaxAngularSpeed(float radiansPerSecond) {
  settings_.maxAngularSpeed = std::max(0.f, radiansPerSecond);
  // Sets the present spin again so that the new cap applies at once; a cap of 0 stops it.
  SetAngularVelocity(AngularVelocity());
}

static glm::vec3 Frozen(glm::vec3 v, Axes axes) {
  return {axes.x ? 0 : v.x, axes.y ? 0 : v.y, axes.z ? 0 : v.z};
}

glm::vec3 Rigidbody::Velocity() const {
  return state_->inWorld ? Glm(state_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  velocity_ = Frozen(velocity, settings_.freezePosition);
  if (state_->inWorld) state_->body->setLinearVelocity(Bt(velocity_));
}

glm::vec3 Rigidbody::AngularVelocity() const {
  return state_->inWorld ? Glm(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
  // Freezing comes before the cap, so a frozen axis does not use up any of the allowed speed.
  glm::vec3 w = Frozen(radiansPerSecond, settings_.freezeRotation);
  float cap = settings_.maxAngularSpeed;
  // Keeps the axis and cuts the speed: (6, 8, 0) has length 10, and a cap of 7 makes it (4.2, 5.6,
  // 0). A zero spin never passes the test, so it is never normalized.
  if (glm::length2(w) > cap * cap) w = glm::normalize(w) * cap;
  angularVelocity_ = w;
  if (state_->inWorld) state_->body->setAngularVelocity(Bt(w));
}

void Rigidbody::AddForce(glm::vec3 force) {
  if (!settings_.kinematic) force_ += force;
}

void Rigidbody::AddImpulse(glm::vec3 impulse) {
  // Also guards the division by mass below.
  if (settings_.kinematic || settings_.mass <= 0) return;
  SetVelocity(Velocity() + impulse / settings_.mass);
}

glm::vec3 Rigidbody::Position() const {
  return state_->inWorld ? Glm(state_->body->getWorldTransform().getOrigin()) : GetObject().Position();
}

glm::quat Rigidbody::Rotation() const {
  return state_->inWorld ? Glm(state_->body->getWorldTransform().getRotation()) : GetObject().Rotation();
}

// A second call before the pending pose is used replaces the first.
void Rigidbody::MovePosition(glm::vec3 position) { movePosition_ = position; }
void Rigidbody::MoveRotation(glm::quat rotation) { moveRotation_ = glm::normalize(rotation); }

}  // namespace engine
