#include "engine/camera/camera_system.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

CameraSystem::CameraSystem() { Engine::Current().On(Phase::Cameras, *this, [this] { Run(); }); }

void CameraSystem::Run() {
  // Nothing here calls out to game code, so the lists cannot change while they are walked.
  for (TargetGroup* g : groups_) g->GetObject().SetPosition(g->Centre());
  for (VirtualCamera* c : cameras_) c->Evaluate(Time::Delta());
  for (CameraBrain* b : brains_) b->Step(b->unscaled ? Time::UnscaledDelta() : Time::Delta(), cameras_);
}

}  // namespace engine
