/*
 * Runs the hatch show from request to fade. Play queues StartShow with the sequence manager,
 * StartShow starts the routine, and the routine has the preview render into a full-screen texture
 * that LateUpdate puts on the image. The hatched, fade and done signals go out in that order, and
 * the done signal is also what the queued sequence was given as its end.
 */
#include "game/pets/screen/pet_hatch_sequence_player.h"

#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/pets/screen/pet_system_preview.h"

namespace tollmere {


void PetHatchSequencePlayer::Play() {
  auto show = MutexSequence::Action::Of<&PetHatchSequencePlayer::StartShow>(*this);
  if (MutexSequenceManager::HasSequenceAction(show)) return;
  MutexSequenceManager::Schedule(MutexSequence(show, onSequenceDone_.AsObservable()));
}

void PetHatchSequencePlayer::StartShow() {
  playing_ = true;
  GetObject().SetActive(true);
  StartRoutine(PlayRoutine());
}

engine::Routine PetHatchSequencePlayer::PlayRoutine() {
  glm::ivec2 screen = glm::max(glm::ivec2(engine::UiSystem::Get().screen.size), glm::ivec2(1));
  if (!fullScreenRenderTexture_) fullScreenRenderTexture_ = std::make_shared<engine::RenderTexture>();
  // The screen's size now: a phone turned or resized since the last show gets a new picture.
  fullScreenRenderTexture_->size = screen;
  // Clearing drawn keeps LateUpdate from showing the last show's picture; alpha goes back to 1
  // because the last fade left it at 0.
  fullScreenRenderTexture_->drawn = 0;
  if (auto* group = canvasGroup.Get()) group->alpha = 1;
  if (auto* image = fullScreenRawImage.Get()) image->settings.colour = glm::vec4(0);  // clear until drawn
  if (petSystemPreview_) {
    petSystemPreview_->OverrideCameraSettings(fullScreenRenderTexture_, FIELD_OF_VIEW);
    // Subscribed before the hatch sequence is awaited, so a hatch during it is heard; First passes
    // on one hatch per show.
    petSystemPreview_->OnPetHatched.First().Subscribe(*this, [this] { onPetHatched_.OnNext(); });
    co_await petSystemPreview_->PlayHatchSequence();
  } else {
    // Without a preview the hatched signal still goes out, so listeners are not left waiting, and
    // the hold and fade follow as usual.
    onPetHatched_.OnNext();
  }
  co_await engine::UnscaledSeconds(HOLD_TIME);
  if (petSystemPreview_) petSystemPreview_->RetrieveCameraSettings();
  onStartFadeOut_.OnNext();
  fade_ = engine::Tween::Float(*this, 1, 0, FADE_TIME, [this](float a) {
            if (auto* group = canvasGroup.Get()) group->alpha = a;
          })
              .Unscaled()
              .OnComplete(*this, [this] {
                GetObject().SetActive(false);
                fullScreenRenderTexture_->drawn = 0;
                playing_ = false;
                // Sent last, so a listener finds the object inactive and IsPlaying false.
                onSequenceDone_.OnNext();
              });
}

// The picture is drawn a frame after it is asked for: show it once it is there.
void PetHatchSequencePlayer::LateUpdate() {
  auto* image = fullScreenRawImage.Get();
  if (!image || !fullScreenRenderTexture_ || !fullScreenRenderTexture_->drawn) return;
  image->settings.sprite = engine::PictureSprite(*fullScreenRenderTexture_);
  image->settings.colour = glm::vec4(1);
}

}  // namespace tollmere

template class engine::Injectable<tollmere::PetHatchSequencePlayer>;
