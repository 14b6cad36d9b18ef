#pragma once
// A scene's composition: the installers that bind its services, run into a container that ends with the scene.
// The loading scene's context is the system container; a world's is its child.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/di/container.h"

namespace tollmere {

class SceneContext : public engine::Component {
 public:
  using Install = std::function<void(engine::Container&)>;
  explicit SceneContext(std::vector<Install> installers, bool isSystem = false)
      : installers_(std::move(installers)), isSystem_(isSystem) {}

  // Builds the container: installs, makes the eager services, injects and starts them. Once.
  void Run();
  engine::Container* GetContainer() const { return container_; }
  // The system container, once the loading scene's context has run; null before.
  static engine::Container* System();

 private:
  std::vector<Install> installers_;
  bool isSystem_;
  engine::Container* container_ = nullptr;
};

}  // namespace tollmere
