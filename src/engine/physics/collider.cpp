/*
 * Keeps the physics world informed of a collider: enabling queues it, disabling or destroying
 * takes it out, and edits pass through while world_ is set.
 */
#include "engine/physics/collider.h"

#include "engine/core/object.h"
#include "engine/physics/bullet_world.h"

namespace engine {
namespace {
uint64_t nextOrder = 1;
}

Collider::Collider(glm::vec3 center, bool trigger)
    : center_(center), trigger_(trigger), order_(nextOrder++), state_(std::make_unique<ColliderState>()) {
  state_->self = this;
  // Contacts of a static or trigger object lead back through this tag to self.
  state_->tag.collider = state_.get();
}

Collider::~Collider() {
  if (world_) world_->impl_->Leave(*this);
}

void Collider::SetCenter(glm::vec3 center) {
  center_ = center;
  Reshape();
}

void Collider::SetTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  // Touching as a trigger and touching as a solid are different contacts: end the old ones, start again.
  if (world_) {
    // Leave clears world_; unless it is put back, later edits and the destructor would skip the
    // world.
    PhysicsWorld* world = world_;
    world->impl_->Leave(*this);
    world_ = world;
    world->impl_->Queue(*this);
  }
}

Rigidbody* Collider::AttachedRigidbody() const { return GetObject().GetInParent<Rigidbody>(); }

void Collider::OnEnable() {
  world_ = &PhysicsWorld::Current();
  world_->impl_->Queue(*this);
}

void Collider::OnDisable() {
  if (world_) world_->impl_->Leave(*this);
}

void Collider::Reshape() {
  // For a solid riding a body, this marks the whole body for rebuilding.
  if (world_) world_->impl_->Reshape(*this);
}

}  // namespace engine
