/*
 * Plays a camera guide as a routine on the guide camera, queued as a mutex sequence. The routine
 * starts the guide, waits, runs the callback, waits again and ends the guide. OnGuideEnd is what
 * tells the queue to move on, so each path through a queued guide has to raise it.
 */
#include "game/foundation/sequences/guide_camera_controller.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/sequences/mutex_sequence.h"

namespace tollmere {

void GuideCameraController::SetUp(CameraManager& cameraManager) {
  _guideCam = cameraManager.guideCamera;
  if (auto* cam = _guideCam.Get()) cam->SetEnabled(false);
}

void GuideCameraController::PlayCameraGuidingSequence(float waitOnStart, float waitAfterCallback,
                                                      engine::Object& target, std::function<void()> onCameraArrive) {
  // The guide may wait in the queue for a while, so it holds a Ref that can be checked when its
  // turn comes.
  engine::Ref<engine::Object> aim = target;
  MutexSequenceManager::Schedule(MutexSequence(
      [this, waitOnStart, waitAfterCallback, aim, onCameraArrive] {
        engine::VirtualCamera* cam = _guideCam.Get();
        if (!cam) {
          engine::Log::Error("A guide has no guide camera");
          // Without this signal the queue would wait forever for a guide that never started.
          OnGuideEnd.OnNext();
          return;
        }
        cam->StartRoutine(Guide(waitOnStart, waitAfterCallback, aim, onCameraArrive));
      },
      OnGuideEnd.AsObservable()));
}

engine::Routine GuideCameraController::Guide(float waitOnStart, float waitAfterCallback,
                                             engine::Ref<engine::Object> target,
                                             std::function<void()> onCameraArrive) {
  // If the target is gone, the camera stays off and no lock is taken, but the callback and
  // EndGuide still run, so the caller's work is done and the queue moves on.
  if (engine::Object* aim = target.Get()) StartGuide(*aim);
  co_await engine::Seconds(waitOnStart);
  if (onCameraArrive) onCameraArrive();
  co_await engine::Seconds(waitAfterCallback);
  EndGuide();
}

void GuideCameraController::StartGuide(engine::Object& target) {
  MutexSequenceManager::LockJoystick();
  guiding_++;
  if (auto* cam = _guideCam.Get()) {
    cam->follow = target;
    cam->SetEnabled(true);  // the brain blends to it
  }
}

void GuideCameraController::EndGuide() {
  // Switched off before the signal: a listener may start the next guide at once, and disabling the
  // camera afterwards would cut that one off.
  if (auto* cam = _guideCam.Get()) cam->SetEnabled(false);
  OnGuideEnd.OnNext();
  // Skips the unlock when no guide was started, so EndGuide never gives back a lock that this
  // controller did not take.
  if (guiding_ > 0) {
    guiding_--;
    MutexSequenceManager::UnlockJoystick();
  }
}

}  // namespace tollmere
