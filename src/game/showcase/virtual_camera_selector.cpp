/*
 * Start turns the listed cameras off and the first one on; after that each key turns the current
 * camera off before the chosen one on.
 */
#include "game/showcase/virtual_camera_selector.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/input/keys.h"

namespace tollmere {

void VirtualCameraSelector::Start() {
  for (auto& cam : _vCams)
    if (cam) cam->SetEnabled(false);
  if (!_vCams.empty() && _vCams[0]) _vCams[0]->SetEnabled(true);
}

void VirtualCameraSelector::Update() {
  const auto& keys = engine::Engine::Current().Service<engine::KeyInput>();
  for (int i = 0; i < static_cast<int>(std::size(KEYS)); i++)
    if (keys.Down(KEYS[i])) Select(i);
}

void VirtualCameraSelector::Select(int index) {
  // Returning before current_ changes keeps it inside the list. With three cameras, index 3 is
  // ignored, and an empty list is never read.
  if (index >= static_cast<int>(_vCams.size())) return;
  if (_vCams[current_]) _vCams[current_]->SetEnabled(false);
  current_ = index;
  if (_vCams[current_]) _vCams[current_]->SetEnabled(true);
}

}  // namespace tollmere
