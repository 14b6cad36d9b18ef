/*
 * Scales world widgets by the player's distance and turns billboards to the camera. On each Tick
 * the manager takes the player's position, works out a scale for every live scaler on its list and
 * sets it; without a player it does nothing. Scalers join the list when enabled and leave it when
 * disabled, and forget the manager when it ends.
 */
#include "game/hud/world_ui_scaling.h"

#include <algorithm>

#include "engine/di/container.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/player/player.h"

namespace tollmere {

namespace {

// Height is dropped, so a widget floating high over its place counts as no farther away.
glm::vec3 Flat(glm::vec3 p) { return {p.x, 0, p.z}; }

// The point of a collider's shape nearest to a world point, worked out in the collider's own frame.
glm::vec3 ClosestPoint(const engine::Collider& collider, glm::vec3 world) {
  const engine::Object& o = collider.GetObject();
  // The shape's centre is taken off here and added back at the end, because the clamps below are
  // symmetric about 0.
  glm::vec3 local = o.InverseTransformPoint(world) - collider.Center();
  engine::ShapeOutline shape = collider.Outline();
  glm::vec3 nearest = local;
  switch (shape.kind) {
    case engine::ShapeOutline::Box:
      nearest = glm::clamp(local, -shape.size / 2.f, shape.size / 2.f);
      break;
    case engine::ShapeOutline::Sphere: {
      float length = glm::length(local);
      // A point inside is its own nearest point. The test also keeps a point at the very centre
      // from dividing by 0.
      if (length > shape.radius) nearest = local * (shape.radius / length);
      break;
    }
    default: {
      // A capsule: the nearest point of its axis, pushed out by the radius.
      glm::vec3 axis(0);
      // Half the straight part of the capsule: height 4 and radius 1 give 1. One no taller than
      // its two caps gives 0 and behaves as a sphere.
      axis[shape.axis] = std::max(0.f, shape.height / 2 - shape.radius);
      glm::vec3 onAxis = glm::clamp(local, -axis, axis);
      glm::vec3 out = local - onAxis;
      float length = glm::length(out);
      nearest = length > shape.radius ? onAxis + out * (shape.radius / length) : local;
      break;
    }
  }
  return o.TransformPoint(nearest + collider.Center());
}

float SmoothStep(float a, float b, float x) {
  x = std::clamp(x, 0.f, 1.f);
  return a + (b - a) * (3 * x * x - 2 * x * x * x);
}

}  // namespace

void DistanceBaseScaleManager::Inject(Player& player) { SetUp(player.GetObject()); }

void DistanceBaseScaleManager::Register(DistanceBaseScaler& scaler) {
  // SetUp and OnEnable may both register the same scaler, so a second entry is refused.
  for (auto& s : scalers_)
    if (s == &scaler) return;
  scalers_.push_back(scaler);
}

void DistanceBaseScaleManager::Remove(DistanceBaseScaler& scaler) {
  std::erase_if(scalers_, [&](auto& s) { return !s || s == &scaler; });
}

float DistanceBaseScaleManager::GetScale(const DistanceBaseScaler& scaler, glm::vec3 playerPosition) {
  float d2 = scaler.GetSqrDistance(playerPosition);
  // Full size holds within 2 units and the smallest from 3 on, as the distances are squared. With
  // both scalers at 1, a squared distance of 4 gives 1.4, 6.5 gives 1.4 - 0.12 * 2.5 = 1.1, and 9
  // gives 0.8.
  float t = std::clamp(d2, THRESHOLD_MIN, THRESHOLD_MAX) - THRESHOLD_MIN;
  return scaler.GetScaler(t) * (SCALE_MAX + COEFFICIENT * t);
}

void DistanceBaseScaleManager::Tick() {
  auto* player = player_.Get();
  if (!player) return;
  glm::vec3 at = player->Position();
  auto scalers = scalers_;  // a scaler may leave while scaled
  for (auto& s : scalers)
    if (auto* scaler = s.Get()) scaler->SetScale(GetScale(*scaler, at));
}

// The scale from the scene is kept as the base, so SetScale multiplies it afresh each tick instead
// of compounding. Only x is read, and the result is uniform.
void DistanceBaseScaler::Awake() { scaleFactor_ = GetObject().LocalScale().x; }

void DistanceBaseScaler::SetUp(DistanceBaseScaleManager& manager) {
  // The tie to an earlier manager is cut first, or that one's end would clear the pointer to the
  // new one.
  managerEnds_.Cut();
  manager_ = &manager;
  engine::Ref<DistanceBaseScaler> self = *this;
  managerEnds_ = manager.OnEnd([self] {
    if (self) self->manager_ = nullptr;
  });
  // OnEnable may have run before there was a manager and registered nothing, so an enabled scaler
  // joins here.
  if (ActiveAndEnabled()) manager.Register(*this);
}

void DistanceBaseScaler::OnEnable() {
  if (manager_) manager_->Register(*this);
}

void DistanceBaseScaler::OnDisable() {
  if (manager_) manager_->Remove(*this);
}

void DistanceBaseScaler::SetScale(float scale) { GetObject().SetLocalScale(scaleFactor_ * scale); }

float DistanceBaseScaler::GetSqrDistance(glm::vec3 playerPosition) const {
  glm::vec3 from = Flat(playerPosition);
  glm::vec3 to = GetObject().Position();
  // Inside the collider's outline the nearest point is the player's own, so the distance is 0 and
  // the widget is at its largest.
  if (auto* c = collider.Get(); c && c->ActiveAndEnabled()) to = ClosestPoint(*c, from);
  glm::vec3 d = from - Flat(to);
  return glm::dot(d, d);
}

float DistanceBaseScaler::GetScaler(float t) const {
  constexpr float SPAN = DistanceBaseScaleManager::THRESHOLD_MAX - DistanceBaseScaleManager::THRESHOLD_MIN;
  return SmoothStep(maxScaler, minScaler, t / SPAN);
}

void BillBoardUI::OnEnable() {
  if (lookCamera) return;
  if (auto* camera = GetObject().GetScene().FindComponent<engine::Camera>()) lookCamera = camera->GetObject();
}

void BillBoardUI::LateUpdate() {
  // The camera's rotation is copied rather than aimed at its position, so all billboards stay
  // parallel to the screen.
  if (auto* camera = lookCamera.Get()) GetObject().SetRotation(camera->Rotation());
}

}  // namespace tollmere

// Its injection is made here, so whoever makes one need not see the container.
template class engine::Injectable<tollmere::DistanceBaseScaler>;
