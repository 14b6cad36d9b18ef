// Which colliders touch after each step, and the enter and exit callbacks that follow.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/object.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collision.h"

namespace engine {
namespace {
// Solids resting on each other hover around zero distance, so they keep touching within a small reach instead of
// flickering between enter and exit.
constexpr float CONTACT_REACH = 0.01f;

Contact Flipped(const Contact& k) {
  Contact f = k;
  std::swap(f.a, f.b);
  f.normal = -k.normal;
  f.relativeVelocity = -k.relativeVelocity;
  return f;
}

// Whether two convex shapes overlap: the distance between their cores against their rounded margins.
bool Overlap(const btConvexShape* a, const btTransform& ta, const btConvexShape* b, const btTransform& tb) {
  btGjkEpaSolver2::sResults result;
  btVector3 guess = tb.getOrigin() - ta.getOrigin();
  if (guess.fuzzyZero()) guess = btVector3(1, 0, 0);
  if (btGjkEpaSolver2::Distance(a, ta, b, tb, guess, result)) return result.distance <= a->getMargin() + b->getMargin();
  return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

// Calls `f(child index, shape, world pose)` for a convex shape (index -1) or each child of a body's compound.
template <class F>
void EachConvex(const btCollisionObject* o, F&& f) {
  const btCollisionShape* shape = o->getCollisionShape();
  if (shape->isCompound()) {
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); i++)
      f(i, static_cast<const btConvexShape*>(compound->getChildShape(i)),
        o->getWorldTransform() * compound->getChildTransform(i));
  } else {
    f(-1, static_cast<const btConvexShape*>(shape), o->getWorldTransform());
  }
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const Tag* ta = TagOf(a);
  const Tag* tb = TagOf(b);
  if (ta && tb && (ta->trigger || tb->trigger)) {
    if (dispatcher.needsCollision(a, b)) static_cast<Dispatcher&>(dispatcher).impl.TestTrigger(a, b);
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

glm::vec3 VelocityBefore(const Tag& t) { return t.body ? t.body->velocityBefore : glm::vec3(0); }
}  // namespace

bool Contact::operator<(const Contact& o) const {
  if (a != o.a) return a->Order() < o.a->Order();
  return b != o.b && b->Order() < o.b->Order();
}

Dispatcher::Dispatcher(btCollisionConfiguration* config, PhysicsWorldImpl& owner)
    : btCollisionDispatcher(config), impl(owner) {
  setNearCallback(NearCallback);
}

void PhysicsWorldImpl::TestTrigger(const btCollisionObject* a, const btCollisionObject* b) {
  EachConvex(a, [&](int ia, const btConvexShape* sa, const btTransform& wa) {
    EachConvex(b, [&](int ib, const btConvexShape* sb, const btTransform& wb) {
      if (!Overlap(sa, wa, sb, wb)) return;
      Collider* ca = ColliderOf(a, ia);
      Collider* cb = ColliderOf(b, ib);
      if (!ca || !cb) return;
      Contact k{.a = ca, .b = cb, .trigger = true};
      touching.push_back(cb->Order() < ca->Order() ? Flipped(k) : k);
    });
  });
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
  // Trigger pairs were found during the step; solid ones are read from Bullet's contact manifolds.
  int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; i++) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const Tag* ta = TagOf(m->getBody0());
    const Tag* tb = TagOf(m->getBody1());
    if (!ta || !tb) continue;
    // Collisions are told when a dynamic body takes part: kinematic and static solids only pass through.
    if (ta->trigger || tb->trigger || (!ta->dynamic && !tb->dynamic)) continue;
    for (int j = 0; j < m->getNumContacts(); j++) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (p.getDistance() > CONTACT_REACH) continue;
      Collider* a = ColliderOf(m->getBody0(), p.m_index0);
      Collider* b = ColliderOf(m->getBody1(), p.m_index1);
      if (!a || !b || a == b) continue;
      Contact k{.a = a, .b = b, .trigger = false};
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
