#pragma once
// The full-screen hatch show: the preview's picture over the whole screen while the egg hatches, two seconds
// with the new pet, then a fade. It plays as an exclusive sequence, so it never runs over a level-up, a camera
// guide or an invasion; asking again while one is queued or playing adds nothing, and that one show's hatched
// moment is heard by every waiting listener.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/di/injectable.h"
#include "engine/reactive/subject.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tween.h"
#include "game/pets/pet_system_ui_context.h"

namespace engine {
struct CanvasGroup;
class Image;
}  // namespace engine

namespace tollmere {

class PetSystemPreview;

class PetHatchSequencePlayer : public engine::Component,
                               public engine::Injectable<PetHatchSequencePlayer>,
                               public Contexts::Pet::IPetHatchSequencePlayer {
 public:
  static constexpr float FIELD_OF_VIEW = 22;
  static constexpr float HOLD_TIME = 2, FADE_TIME = 0.5f;

  // Set on the scene object; the object is built inactive and shows only while its show plays.
  engine::Ref<engine::Image> fullScreenRawImage;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void Inject(PetSystemPreview& preview) { petSystemPreview_ = &preview; }

  void Play() override;
  engine::Observable<engine::Unit> OnPetHatched() const override { return onPetHatched_; }
  engine::Observable<engine::Unit> OnStartFadeOut() const { return onStartFadeOut_; }
  engine::Observable<engine::Unit> OnSequenceDone() const override { return onSequenceDone_; }
  bool IsPlaying() const { return playing_; }

  void LateUpdate() override;

 private:
  void StartShow();
  engine::Routine PlayRoutine();

  PetSystemPreview* petSystemPreview_ = nullptr;
  std::shared_ptr<engine::RenderTexture> fullScreenRenderTexture_;
  engine::Subject<engine::Unit> onPetHatched_, onStartFadeOut_, onSequenceDone_;
  engine::Tween fade_;
  bool playing_ = false;
};

}  // namespace tollmere
