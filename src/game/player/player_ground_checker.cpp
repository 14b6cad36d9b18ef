/*
 * Casts a ray straight down onto the Ground layer each frame and eases its object's local height
 * towards the ground found, holding local x and z at 0.
 */
#include "game/player/player_ground_checker.h"

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/motion/smooth_damp.h"
#include "engine/physics/physics_world.h"

namespace tollmere {

void PlayerGroundChecker::Awake() {
  layerMask_ = engine::Layers::Mask({"Ground"});
  currentY_ = GetObject().LocalPosition().y;
}

void PlayerGroundChecker::Update() {
  glm::vec3 at = GetObject().Position();
  auto hit = engine::PhysicsWorld::Current().Raycast({at.x, RAY_START_HEIGHT, at.z}, {0, -1, 0}, RAY_LENGTH,
                                                     {.layers = layerMask_, .triggers = false});
  // From a start height of 10, a hit 8 below means ground at 2; with no hit the target is 0.
  targetY_ = hit ? RAY_START_HEIGHT - hit->distance : 0;
  currentY_ = engine::SmoothDamp(currentY_, targetY_, dampVelocity_, SMOOTH_TIME);
  GetObject().SetLocalPosition({0, currentY_, 0});
}

}  // namespace tollmere
