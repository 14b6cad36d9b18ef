#pragma once
// The camera brain: sits on the scene's real camera. Each frame it shows the live virtual camera (the enabled
// one of highest priority; of equals, the one enabled last), blending over a while when that changes, and puts
// the result on its object; the renderer reads the object's pose and FieldOfView().
#include <string>
#include <vector>

#include "engine/camera/camera_blend.h"
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
 public:
  // A blend for one pair of cameras, named by their objects; an empty name matches any camera.
  struct BlendRule {
    std::string from, to;
    CameraBlend blend;
  };
  CameraBlend defaultBlend;
  std::vector<BlendRule> blends;
  bool unscaled = false;  // blends in real time, also while the game is paused

  VirtualCamera* Live() const { return live_.Get(); }
  bool Blending() const { return blending_; }
  const CameraState& Output() const { return output_; }  // before any shake
  float FieldOfView() const { return output_.fieldOfView; }

  // Picks, blends and places the camera; the camera system calls it after the virtual cameras.
  void Step(float dt, const std::vector<VirtualCamera*>& cameras);

  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraBlend BlendFor(const VirtualCamera* from, const VirtualCamera& to) const;

  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;  // the camera blended from while it still runs
  CameraState fromState_;    // otherwise the view it left
  CameraBlend blend_;
  float elapsed_ = 0;
  bool blending_ = false;
  bool shown_ = false;
  CameraState output_;
};

}  // namespace engine
