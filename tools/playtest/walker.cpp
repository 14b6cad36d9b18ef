/*
 * Each call to Walk checks for arrival, then makes sure of a grid sampled with Standable, then of
 * a route, and last turns the next corner into a stick push. Grid and route are kept between
 * calls. An empty route is the signal to plan again, so arrival, a new grid and a blockage each
 * clear it.
 */
#include "walker.h"

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/player/player.h"
#include "game/player/player_mover.h"
#include "island_view.h"
#include "stick.h"

namespace playtest {

bool Walker::Standable(glm::vec2 p, const IslandView& view) {
  static constexpr float ABOVE = 3, BODY_HEIGHT = 0.8f;
  auto& physics = engine::PhysicsWorld::Current();
  int groundLayer = engine::Layers::Get("Ground");
  engine::QueryFilter solid{.triggers = false};
  // The ray runs from height 3 down to -1 and the first solid hit must be ground, so ground under
  // a roof does not count.
  auto hit = physics.Raycast({p.x, ABOVE, p.y}, {0, -1, 0}, ABOVE + 1, solid);
  if (!hit || !hit->collider || hit->collider->GetObject().Layer() != groundLayer) return false;
  // With radius 0.42 round height 0.8 the sphere spans 0.38 to 1.22; a solid wholly below that,
  // such as a low step, does not block.
  for (engine::Collider* c : physics.OverlapSphere({p.x, BODY_HEIGHT, p.y}, CLEARANCE, solid)) {
    engine::Object& o = c->GetObject();
    if (o.Layer() == groundLayer) continue;
    if (view.player && o.GetInParent<tollmere::Player>() == view.player) continue;
    // What moves (goods, prey) is pushed aside or runs: it is no wall.
    if (engine::Rigidbody* body = c->AttachedRigidbody(); body && !body->IsKinematic()) continue;
    return false;
  }
  return true;
}

void Walker::Regrid(const IslandView& view, float now) {
  glm::vec2 half(ISLAND_HALF);
  grid_ = std::make_unique<GroundGrid>(-half, half, CELL, [&](glm::vec2 p) { return Standable(p, view); });
  gridOf_ = view.world;
  griddedAt_ = now;
  route_.clear();
}

Walker::Step Walker::Walk(const IslandView& view, glm::vec2 target, float within, float now, glm::vec2& stick) {
  stick = glm::vec2(0);
  if (!view.player || !view.mover) return Step::NoWay;
  glm::vec2 at = view.PlayerAt();
  float distance = glm::length(target - at);
  if (distance <= within) {
    route_.clear();
    return Step::Arrived;
  }
  // Must come before the route check: Regrid clears the route, which forces a plan on the new
  // grid.
  if (!grid_ || gridOf_ != view.world || now - griddedAt_ > REGRID_EVERY) Regrid(view, now);
  if (route_.empty() || glm::length(target - routeTarget_) > CELL) {
    route_ = grid_->Route(at, target);
    routeTarget_ = target;
    bestDistance_ = 1e9f, bestAt_ = now;
    replans_++;
    // The route stays empty, so the next call searches again.
    if (route_.empty()) return Step::NoWay;
  }
  while (route_.size() > 1 && glm::length(route_.front() - at) < CORNER_REACHED) route_.erase(route_.begin());
  glm::vec2 corner = route_.front();
  if (route_.size() == 1 && glm::length(corner - at) < CORNER_REACHED) {
    // The route ends as near as the ground allows, which may be outside `within`.
    route_.clear();
    return Step::Arrived;
  }
  // Getting nowhere: what is ahead blocks after all.
  float left = glm::length(corner - at) + (route_.size() > 1 ? glm::length(route_.back() - corner) : 0);
  // Gains under 0.05 leave the best as it is, so slow progress adds up until it counts, while
  // jitter against a wall does not.
  if (left < bestDistance_ - 0.05f) {
    bestDistance_ = left, bestAt_ = now, stuckInARow_ = 0;
  } else if (now - bestAt_ > STUCK_AFTER) {
    glm::vec2 ahead = at + glm::normalize(corner - at + glm::vec2(1e-4f)) * CELL;
    // Ground within reach of the target stays open, or the goal itself could be closed off.
    if (glm::length(ahead - target) > within) grid_->Close(ahead);
    if (++stuckInARow_ >= 3) grid_.reset(), stuckInARow_ = 0;
    route_.clear();
    return Step::Walking;
  }
  stick = StickFor(corner - at, view.mover->inputRotateFactor);
  return Step::Walking;
}

}  // namespace playtest
