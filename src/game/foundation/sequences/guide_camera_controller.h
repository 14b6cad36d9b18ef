#pragma once
// Shows the player a place: the world's guide camera moves to a target while input is locked, a callback runs
// there (a reveal), and the view goes back. A guide plays as an exclusive sequence, so guides never overlap with
// each other or with level-ups.
//
//   guide.PlayCameraGuidingSequence(REVEAL_MOVE_TIME, workPlace.GetObject(), [&] { workPlace.Reveal(); });
#include <functional>

#include "engine/camera/virtual_camera.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class CameraManager;

class GuideCameraController : public engine::Lifetime {
 public:
  // Raised each time a guide ends, whoever started it.
  engine::Subject<engine::Unit> OnGuideEnd;

  void Inject(CameraManager& cameraManager) { SetUp(cameraManager); }
  void SetUp(CameraManager& cameraManager);

  void PlayCameraGuidingSequence(float movingTime, engine::Object& target, std::function<void()> onCameraArrive) {
    PlayCameraGuidingSequence(movingTime, movingTime, target, std::move(onCameraArrive));
  }
  void PlayCameraGuidingSequence(float waitOnStart, float waitAfterCallback, engine::Object& target,
                                 std::function<void()> onCameraArrive);

  // The two halves of a guide, for sequences that drive the guide camera themselves.
  void StartGuide(engine::Object& target);
  void EndGuide();

  engine::VirtualCamera* GuideCamera() const { return _guideCam.Get(); }

 private:
  engine::Routine Guide(float waitOnStart, float waitAfterCallback, engine::Ref<engine::Object> target,
                        std::function<void()> onCameraArrive);
  engine::Ref<engine::VirtualCamera> _guideCam;
  int guiding_ = 0;  // guides started and not yet ended: each holds one joystick lock
};

}  // namespace tollmere
