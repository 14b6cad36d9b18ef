/*
 * Builds a scene's container and starts it; a scene other than the system one gets the system
 * container as parent, so the system context has to run first for that parent to exist.
 */
#include "game/foundation/loading/scene_context.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace tollmere {
namespace {
struct SystemDoor {
  engine::Ref<SceneContext> context;
};
}  // namespace

engine::Container* SceneContext::System() {
  auto* context = engine::Engine::Current().Service<SystemDoor>().context.Get();
  return context ? context->GetContainer() : nullptr;
}

void SceneContext::Run() {
  if (container_) {
    engine::Log::Warning("The context of {} has run already", GetObject().GetScene().Name());
    return;
  }
  container_ = &engine::Container::ForScene(GetObject().GetScene(), isSystem_ ? nullptr : System());
  // Set before the installers run, so they can already reach this container through System().
  if (isSystem_) engine::Engine::Current().Service<SystemDoor>().context = *this;
  for (auto& install : installers_) install(*container_);
  container_->Start();
}

}  // namespace tollmere
