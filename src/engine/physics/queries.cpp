// Rays, sphere sweeps and overlap tests against the world's colliders.
#include <glm/gtx/norm.hpp>

#include "engine/core/object.h"
#include "engine/physics/bullet_world.h"

namespace engine {
namespace {
// Compared with length2, so this cuts off directions shorter than about 1e-6; normalizing a zero
// vector would divide by zero.
constexpr float MIN_DIRECTION = 1e-12f;  // squared length below which a direction is no direction
constexpr float MIN_RADIUS = 1e-4f;

// Shifts the layer's bit down to bit 0: with layers = 4, an object on layer 2 gives 4 >> 2 = 1 and
// is seen, one on layer 1 gives 2, whose low bit is 0, and is not. The layer must lie in 0 to 31,
// the width of the mask.
bool Sees(const QueryFilter& f, const Collider& c) {
  return ((f.layers >> c.GetObject().Layer()) & 1u) && (f.triggers || !c.IsTrigger());
}

// A collider of its own is judged at once; a body is judged child by child when it is hit.
bool MaySee(const QueryFilter& f, const btBroadphaseProxy* proxy) {
  // Objects without a tag are passed over, since there is no collider to report for them.
  const Tag* t = TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!t) return false;
  if (t->collider) return Sees(f, *t->collider->self);
  // Only a coarse yes: the body's children may differ in layer and trigger flag, so each callback
  // must call Sees again on the child it hit.
  return t->body && !t->body->solids.empty();
}

// Gathers the crossings of one ray, unsorted and with possible repeats; RaycastAll puts them in
// order. from and to must be the same end points that rayTest gets, because points and distances
// are worked out from them.
struct RayHits : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  glm::vec3 from, to;
  std::vector<RaycastHit> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return MaySee(filter, proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet passes the child's number in m_triangleIndex; -1 means the hit
    // names no child.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorldImpl::ColliderOf(r.m_collisionObject, child);
    // Returning the fraction unchanged leaves the ray at its full length, so a filtered collider
    // hides nothing behind it.
    if (!c || !Sees(filter, *c)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The fraction runs from 0 at from to 1 at to: 0.25 on a ray 8 long is a distance of 2.
    float f = r.m_hitFraction;
    hits.push_back({.collider = c,
                    .rigidbody = c->AttachedRigidbody(),
                    .point = glm::mix(from, to, f),
                    .normal = glm::normalize(Glm(n)),
                    .distance = f * glm::distance(from, to)});
    m_collisionObject = r.m_collisionObject;
    return m_closestHitFraction;  // keep looking: every collider on the way counts
  }
};

// Keeps just the nearest hit of a sweep, unlike RayHits: each accepted hit shortens the sweep, so
// a later one has to be nearer to replace it.
struct SweepHit : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  std::vector<Collider*> skip;  // already reported as overlapping at the start
  std::optional<RaycastHit> hit;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return MaySee(filter, proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorldImpl::ColliderOf(r.m_hitCollisionObject, child);
    // A rejected collider must not shorten the sweep, or it would block colliders further along
    // that the filter does see.
    if (!c || !Sees(filter, *c) || std::find(skip.begin(), skip.end(), c) != skip.end()) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Bullet compares later candidates with this member, so it has to be lowered along with the
    // stored hit.
    m_closestHitFraction = r.m_hitFraction;
    hit = RaycastHit{.collider = c,
                     .rigidbody = c->AttachedRigidbody(),
                     .point = Glm(r.m_hitPointLocal),  // Bullet gives sweep points in world space
                     .normal = glm::normalize(Glm(n)),
                     .distance = r.m_hitFraction};  // scaled by the caller
    return r.m_hitFraction;
  }
};

struct Touching {
  Collider* collider;
  glm::vec3 point;
};

// Turns the contact points between a probe shape and the world into a list of distinct colliders,
// each with one touching point.
struct OverlapHits : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe = nullptr;
  QueryFilter filter;
  std::vector<Touching> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return MaySee(filter, proxy); }
  btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points where the shapes are merely close; a positive distance is a gap,
    // while zero or less is touching.
    if (p.getDistance() > 0) return 0;
    // Bullet may hand over the pair in either order, so the probe's side is found first and the
    // index and point are then read from the other side.
    bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
    int index = probeFirst ? index1 : index0;
    // When the contact carries no child index, the wrapper's own index is used instead.
    Collider* c = PhysicsWorldImpl::ColliderOf(other->getCollisionObject(), index >= 0 ? index : other->m_index);
    if (!c || !Sees(filter, *c)) return 0;
    // One pair can produce several contact points; the first is kept and the rest are dropped.
    for (auto& t : found)
      if (t.collider == c) return 0;
    // The point lies on the surface of the collider found, not on the probe.
    found.push_back({c, Glm(probeFirst ? p.getPositionWorldOnB() : p.getPositionWorldOnA())});
    return 0;
  }
};

// Shared by both overlap queries and by the start test of SphereCast. The probe is a temporary
// object that is never added to the world, and it only points at the shape, which the caller must
// keep alive during the call.
std::vector<Touching> Overlaps(PhysicsWorldImpl& impl, btCollisionShape& shape, const btTransform& pose,
                               QueryFilter filter) {
  impl.Flush();
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapHits hits;
  hits.probe = &probe;
  hits.filter = filter;
  impl.world.contactTest(&probe, hits);
  // In creation order, whatever order the broadphase met them in.
  std::sort(hits.found.begin(), hits.found.end(),
            [](const Touching& x, const Touching& y) { return x.collider->Order() < y.collider->Order(); });
  return hits.found;
}

std::vector<Collider*> Colliders(const std::vector<Touching>& touching) {
  std::vector<Collider*> out;
  out.reserve(touching.size());
  for (auto& t : touching) out.push_back(t.collider);
  return out;
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 QueryFilter filter) {
  // Written as !(maxDistance > 0) so that NaN is turned away together with zero and negative
  // distances.
  if (glm::length2(direction) < MIN_DIRECTION || !(maxDistance > 0)) return {};
  impl_->Flush();
  RayHits ray;
  ray.filter = filter;
  ray.from = origin;
  ray.to = origin + glm::normalize(direction) * std::min(maxDistance, MAX_QUERY_DISTANCE);
  impl_->world.rayTest(Bt(ray.from), Bt(ray.to), ray);
  auto& hits = ray.hits;
  // Equal distances fall back to creation order, so the result does not depend on the order in
  // which Bullet reported the hits.
  std::sort(hits.begin(), hits.end(), [](auto& x, auto& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.collider->Order() < y.collider->Order();
  });
  // A body's children may each be crossed; a collider is reported once, where the ray first meets it.
  std::vector<RaycastHit> unique;
  // The list is sorted, so the first entry for a collider is its nearest: A at 2, B at 3, A at 5
  // becomes A at 2, B at 3.
  for (auto& h : hits)
    if (std::none_of(unique.begin(), unique.end(), [&](auto& u) { return u.collider == h.collider; }))
      unique.push_back(h);
  return unique;
}

// Costs as much as RaycastAll, since it gathers and sorts every hit and takes the first; in return
// both agree on which collider wins a tie.
std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                QueryFilter filter) {
  auto hits = RaycastAll(origin, direction, maxDistance, filter);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

// Works in two stages: an overlap test at the origin, which settles the result if it finds
// anything, and otherwise a sweep that keeps the nearest hit.
std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, QueryFilter filter) {
  btSphereShape sphere(std::max(radius, MIN_RADIUS));
  // A missing direction becomes zero instead of ending the query, so the overlap test at the start
  // still runs.
  glm::vec3 d = glm::length2(direction) < MIN_DIRECTION ? glm::vec3(0) : glm::normalize(direction);
  auto start = Overlaps(*impl_, sphere, btTransform(btQuaternion::getIdentity(), Bt(origin)), filter);
  // Among several overlaps the earliest created collider is reported, not the deepest. The normal
  // simply faces back along the sweep, and is zero when there is no direction.
  if (!start.empty())
    return RaycastHit{.collider = start.front().collider,
                      .rigidbody = start.front().collider->AttachedRigidbody(),
                      .point = start.front().point,
                      .normal = -d,
                      .distance = 0};
  // This has to follow the overlap test, which also answers for a zero direction or distance.
  if (d == glm::vec3(0) || !(maxDistance > 0)) return std::nullopt;
  float length = std::min(maxDistance, MAX_QUERY_DISTANCE);
  SweepHit sweep;
  sweep.filter = filter;
  btTransform from(btQuaternion::getIdentity(), Bt(origin));
  btTransform to(btQuaternion::getIdentity(), Bt(origin + d * length));
  // No Flush is needed here because Overlaps has just made one.
  impl_->world.convexSweepTest(&sphere, from, to, sweep);
  // SweepHit stored a fraction; 0.25 of a sweep 20 long becomes 5.
  if (sweep.hit) sweep.hit->distance *= length;
  return sweep.hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, QueryFilter filter) {
  btSphereShape sphere(std::max(radius, MIN_RADIUS));
  return Colliders(Overlaps(*impl_, sphere, btTransform(btQuaternion::getIdentity(), Bt(center)), filter));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                                                QueryFilter filter) {
  // Signs are dropped and flat sides thickened: half extents (-1, 0, 2) become (1, 0.0001, 2).
  btBoxShape box(Bt(glm::max(glm::abs(halfExtents), glm::vec3(MIN_RADIUS))));
  return Colliders(Overlaps(*impl_, box, btTransform(Bt(glm::normalize(rotation)), Bt(center)), filter));
}

}  // namespace engine
