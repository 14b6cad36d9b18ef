// Which colliders touch after each step, and the enter and exit callbacks that follow.
#include "engine/core/object.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collision.h"

namespace engine {
namespace {
// A trigger counts what truly overlaps it. Solids resting on each other hover around zero distance, so they keep
// touching within a small reach instead of flickering between enter and exit.
constexpr float TRIGGER_REACH = 0;
constexpr float CONTACT_REACH = 0.01f;

Contact Flipped(const Contact& k) {
  Contact f = k;
  std::swap(f.a, f.b);
  f.normal = -k.normal;
  f.relativeVelocity = -k.relativeVelocity;
  return f;
}

glm::vec3 VelocityBefore(const Tag& t) { return t.body ? t.body->velocityBefore : glm::vec3(0); }
}  // namespace

bool Contact::operator<(const Contact& o) const {
  if (a != o.a) return a->Order() < o.a->Order();
  return b != o.b && b->Order() < o.b->Order();
}

Collider* PhysicsWorldImpl::ColliderOf(const btCollisionObject* object, int child) {
  const Tag* t = TagOf(object);
  if (!t) return nullptr;
  if (t->collider) return t->collider->self;
  if (!t->body) return nullptr;
  const auto& solids = t->body->solids;
  return child >= 0 && child < static_cast<int>(solids.size()) ? solids[child] : nullptr;
}

void PhysicsWorldImpl::GatherContacts() {
  touching.clear();
  int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; i++) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const Tag* ta = TagOf(m->getBody0());
    const Tag* tb = TagOf(m->getBody1());
    if (!ta || !tb) continue;
    bool trigger = ta->trigger || tb->trigger;
    // Collisions are told when a dynamic body takes part: kinematic and static solids only pass through.
    if (!trigger && !ta->dynamic && !tb->dynamic) continue;
    float reach = trigger ? TRIGGER_REACH : CONTACT_REACH;
    for (int j = 0; j < m->getNumContacts(); j++) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (p.getDistance() > reach) continue;
      Collider* a = ColliderOf(m->getBody0(), p.m_index0);
      Collider* b = ColliderOf(m->getBody1(), p.m_index1);
      if (!a || !b || a == b) continue;
      Contact k{.a = a, .b = b, .trigger = trigger};
      k.point = Glm(p.getPositionWorldOnB());
      k.normal = Glm(p.m_normalWorldOnB);  // from b toward a
      k.relativeVelocity = VelocityBefore(*ta) - VelocityBefore(*tb);
      touching.push_back(b->Order() < a->Order() ? Flipped(k) : k);
    }
  }
  // Sorted by creation, so that callbacks come in the same order every run.
  std::sort(touching.begin(), touching.end());
  touching.erase(std::unique(touching.begin(), touching.end(), [](auto& x, auto& y) { return x.SamePair(y); }),
                 touching.end());
}

void PhysicsWorldImpl::Dispatch() {
  std::vector<Contact> next, enters, exits;
  next.reserve(touching.size());
  size_t i = 0, j = 0;
  while (i < current.size() || j < touching.size()) {
    if (j == touching.size() || (i < current.size() && current[i] < touching[j])) {
      exits.push_back(current[i++]);
    } else if (i == current.size() || touching[j] < current[i]) {
      next.push_back(touching[j]);
      enters.push_back(touching[j++]);
    } else {
      next.push_back(touching[j++]);
      next.back().toldA = current[i].toldA;
      next.back().toldB = current[i++].toldB;
    }
  }
  current = std::move(next);
  touching.clear();

  for (const Contact& k : exits) TellExit(k);
  // A callback may end a contact before both sides heard of it (switching a collider off): a side that never
  // heard the enter hears no exit.
  auto find = [this](const Contact& k) -> Contact* {
    auto it = std::lower_bound(current.begin(), current.end(), k);
    return it != current.end() && it->SamePair(k) ? &*it : nullptr;
  };
  for (const Contact& k : enters) {
    if (Contact* live = find(k); live && !live->toldA) {
      live->toldA = true;
      Tell(*k.a, *k.b, k, true);
    }
    if (Contact* live = find(k); live && !live->toldB) {
      live->toldB = true;
      Tell(*k.b, *k.a, Flipped(k), true);
    }
  }
}

void PhysicsWorldImpl::Purge(Collider& c) {
  std::vector<Contact> owed;
  std::erase_if(current, [&](const Contact& k) {
    if (k.a != &c && k.b != &c) return false;
    owed.push_back(k);
    return true;
  });
  std::erase_if(touching, [&](const Contact& k) { return k.a == &c || k.b == &c; });
  for (const Contact& k : owed) TellExit(k);
}

void PhysicsWorldImpl::TellExit(const Contact& k) {
  if (k.toldA) Tell(*k.a, *k.b, k, false);
  if (k.toldB) Tell(*k.b, *k.a, Flipped(k), false);
}

void PhysicsWorldImpl::Tell(Collider& self, Collider& other, const Contact& contact, bool enter) {
  // The collider's object hears it, and so does its body's object when that is another.
  Object* targets[2] = {&self.GetObject(), nullptr};
  if (Rigidbody* body = self.AttachedRigidbody(); body && &body->GetObject() != targets[0])
    targets[1] = &body->GetObject();
  Collision collision;
  if (!contact.trigger) {
    collision = {.collider = &other,
                 .rigidbody = other.AttachedRigidbody(),
                 .point = contact.point,
                 .normal = contact.normal,
                 .relativeVelocity = contact.relativeVelocity};
  }
  for (Object* target : targets) {
    // What is being destroyed or switched off hears nothing more; the other side still hears the exit.
    if (!target || target->Destroying() || !target->ActiveInHierarchy()) continue;
    std::vector<Ref<Component>> listeners;
    for (auto& component : target->Components()) listeners.emplace_back(*component);
    for (auto& listener : listeners) {
      Component* l = listener.Get();
      if (!l || !l->ActiveAndEnabled()) continue;
      if (contact.trigger)
        enter ? l->OnTriggerEnter(other) : l->OnTriggerExit(other);
      else
        enter ? l->OnCollisionEnter(collision) : l->OnCollisionExit(collision);
    }
  }
}

}  // namespace engine
