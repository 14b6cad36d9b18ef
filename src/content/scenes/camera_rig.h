#pragma once
// The world's cameras: the camera that draws, its brain, and the virtual cameras the game switches between, all
// looking as the look's camera does (30 degrees of view, down at 50 degrees from 62 units away).
namespace engine {
class Scene;
}
namespace tollmere {
class CameraManager;
}

namespace content {

tollmere::CameraManager& AddCameraRig(engine::Scene& scene);

}  // namespace content
