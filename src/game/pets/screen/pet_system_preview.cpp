/*
 * Keeps the selected pet's models at two points in front of a camera and plays the hatching over
 * them. Pet and state reach the object setter through the subscriptions made in Inject; the camera
 * is switched by a check each frame. An override lends the camera to the hatch and has to be
 * paired with a retrieve, which puts back its picture, lens and place. The hatch routine relies on
 * the listeners of OnPetHatched to bring in the hatched pet before it goes on to the pop.
 */
#include "game/pets/screen/pet_system_preview.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/di/container.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"
#include "game/eggs/egg_renderer.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/pets/pet_dragon_renderer.h"
#include "game/pets/pet_system_ui_context.h"

namespace tollmere {

namespace {

// Null when the template cannot be loaded; the caller then leaves its ref empty. The layer goes on
// the children too, as the meshes may sit below the root.
engine::Object* Make(const std::string& path, engine::Object& at, glm::vec3 local) {
  const engine::Template* t = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(path);
  if (!t) return nullptr;
  engine::Object& o = engine::Instantiate(*t, &at);
  o.SetLocalPosition(local);
  o.SetLocalRotation(glm::quat(1, 0, 0, 0));
  o.SetLayerInChildren(engine::Layers::Get(PetSystemPreviewObjectSetter::LAYER));
  return &o;
}

}  // namespace

void PetSystemPreviewObjectSetter::OnValueChanged(const PetData* pet) {
  // No pet keeps the models that stand there.
  if (!pet) return;
  // Gone at the end of the frame, out of the picture at once.
  for (auto* old : {eggPreview.Get(), dragonPreview.Get()})
    if (old) {
      old->SetActive(false);
      old->Destroy();
    }
  // Cleared first, because a pet with an empty prefab path or a failed load sets nothing below,
  // and the refs must not go on naming the old models.
  eggPreview = {};
  dragonPreview = {};
  if (auto* point = eggPreviewPoint.Get(); point && !pet->eggPrefab.empty())
    if (engine::Object* egg = Make(pet->eggPrefab, *point, glm::vec3(0))) eggPreview = *egg;
  if (auto* point = dragonPreviewPoint.Get(); point && !pet->petPrefab.empty())
    if (engine::Object* dragon = Make(pet->petPrefab, *point, glm::vec3(0))) {
      auto* renderer = dragon->GetInChildren<PetDragonRenderer>(true);
      // Set after Make, which placed it at zero: the height is known only from the renderer inside
      // the new model. A model without one stays at 0.
      dragon->SetLocalPosition({0, renderer ? renderer->previewHeight : 0.f, 0});
      dragonPreview = *dragon;
    }
  // The state is applied to the points, not the models, so it holds for whatever model stands
  // there. Applying it here as well means the new pet's look does not depend on which of the two
  // subscriptions runs first.
  OnStateChanged(pet->state);
}

void PetSystemPreviewObjectSetter::OnStateChanged(PetState state) {
  if (auto* point = eggPreviewPoint.Get()) point->SetActive(state == PetState::Egg);
  if (auto* point = dragonPreviewPoint.Get()) point->SetActive(state == PetState::Hatched);
}

// A showcase sway to either side of facing the camera, on real time so that it plays whatever the game's pace.
void PetSystemPreviewObjectSetter::LateUpdate() {
  // At 0.8 radians a second a full swing takes about 7.9 seconds; 25 degrees is first reached
  // after about 2. The point's whole local rotation is written each frame, so a pitch or roll set
  // on it is lost.
  float yaw = SWAY_ANGLE * std::sin(static_cast<float>(engine::Time::UnscaledNow()) * SWAY_SPEED);
  if (auto* point = dragonPreviewPoint.Get()) point->SetLocalEuler({0, yaw, 0});
}

void PetSystemPreview::Start() {
  if (auto* flash = whiteOutImage.Get()) flash->GetObject().SetActive(false);
}

void PetSystemPreview::Inject(Contexts::Pet::PetSystemUIContext& context) {
  context_ = &context;
  context.SelectedPetData.Subscribe(*this, [this](const PetData* pet) {
    if (auto* setter = previewObjectSetter.Get()) setter->OnValueChanged(pet);
  });
  context.SelectedPetState.Subscribe(*this, [this](PetState state) {
    if (auto* setter = previewObjectSetter.Get()) setter->OnStateChanged(state);
  });
}

// The camera films only while someone looks: the screen is open, or a hatch is shown.
void PetSystemPreview::LateUpdate() {
  auto* camera = previewCamera.Get();
  if (!camera) return;
  // The override counts by itself, so a hatch is filmed even with the screen closed or before a
  // context has come.
  bool filming = overridden_ || (context_ && context_->IsOpen.Value());
  if (camera->Enabled() != filming) camera->SetEnabled(filming);
}

// May be called again while in force: the new picture and lens replace the lent ones, but what was
// saved the first time is kept. Without a camera nothing is marked as overridden, so the retrieve
// does nothing either.
void PetSystemPreview::OverrideCameraSettings(std::shared_ptr<engine::RenderTexture> texture, float fieldOfView) {
  auto* camera = previewCamera.Get();
  if (!camera) return;
  // What it had before the first override, to go back to.
  if (!overridden_) {
    originalCameraRenderTexture_ = camera->target;
    originalFOV_ = camera->fieldOfView;
    originalPosition_ = camera->GetObject().LocalPosition();
  }
  overridden_ = true;
  camera->target = std::move(texture);
  camera->fieldOfView = fieldOfView;
  if (hatchCameraPosition) camera->GetObject().SetLocalPosition(*hatchCameraPosition);
  // Switched on now instead of waiting for the next LateUpdate.
  if (!camera->Enabled()) camera->SetEnabled(true);
}

// A second call does nothing. The camera stays enabled here; LateUpdate turns it off if the screen
// is closed.
void PetSystemPreview::RetrieveCameraSettings() {
  if (!overridden_) return;
  overridden_ = false;
  if (auto* camera = previewCamera.Get()) {
    camera->target = originalCameraRenderTexture_;
    camera->fieldOfView = originalFOV_;
    camera->GetObject().SetLocalPosition(originalPosition_);
  }
}

engine::Routine PetSystemPreview::PlayHatchSequence() {
  auto* setter = previewObjectSetter.Get();
  engine::Object* egg = setter ? setter->eggPreview.Get() : nullptr;
  EggRenderer* hatchLook = egg ? egg->GetInChildren<EggRenderer>(true) : nullptr;
  // The egg's own animation sets the length of the whole show. With no egg or no EggRenderer the
  // light, sounds and flash still play, over 2 seconds.
  float h = hatchLook ? hatchLook->hatchTime : DEFAULT_HATCH_TIME;
  if (egg) {
    if (hatchLook) hatchLook->PlayHatchAnimation();
    engine::Tween::ShakeRotation(*egg, h, {0, 0, 8}, {.vibrato = 8, .fadeOut = false}).Unscaled();
  }
  if (auto* light = hatchLightParticle.Get()) light->Play();
  EventBroadcaster::Broadcast(Events::PlaySFX(hatchingSFXId, GetObject().Position()));
  if (auto* flash = whiteOutImage.Get()) {
    flash->GetObject().SetActive(true);
    // Clear before the first frame it is shown, since the sequence leaves the colour alone until
    // its interval is over.
    flash->settings.colour = {0, 0, 0, 0};
    auto colour = [this](glm::vec4 c) {
      if (auto* image = whiteOutImage.Get()) image->settings.colour = c;
    };
    engine::Sequence flashes(*this);
    // For a hatch of 2 seconds: the wait ends at 1.9, the picture is fully white at 2.0 and clear
    // again at 2.5. The models are swapped at 2.0, under the white.
    flashes.AppendInterval(h - FLASH_TIME)
        .Append(engine::Tween::Colour(*this, {0, 0, 0, 0}, glm::vec4(1), FLASH_TIME, colour)
                    .OnComplete(*this, [this] {
                      EventBroadcaster::Broadcast(Events::PlaySFX(hatchedSFXId, GetObject().Position()));
                    }))
        .Append(engine::Tween::Colour(*this, glm::vec4(1), {0, 0, 0, 0}, FLASH_FADE_TIME, colour))
        .OnComplete(*this, [this] {
          if (auto* image = whiteOutImage.Get()) image->GetObject().SetActive(false);
        });
    flashes.Unscaled();
  }
  // Cut to whole milliseconds: 1.2345 becomes 1.234. It runs on unscaled time like the flash, so
  // the two keep step when the game is slowed or paused.
  co_await engine::UnscaledSeconds(static_cast<float>(static_cast<int>(h * 1000)) / 1000);
  // Here the screen selects the new pet and turns to its hatched look: the pet model shows, from nothing.
  OnPetHatched.OnNext();
  // Read after the event, not at the start: selecting the hatched pet may have replaced the model.
  if (auto* dragon = setter ? setter->dragonPreview.Get() : nullptr) {
    // The model's own scale has to be read before it is set to zero, as it is where the pop ends.
    glm::vec3 size = dragon->LocalScale();
    dragon->SetLocalScale(0);
    engine::Tween::Scale(*dragon, size, POP_TIME).Ease(engine::Ease::OutBack).Unscaled();
  }
  if (auto* burst = hatchParticle.Get()) burst->Play();
}

}  // namespace tollmere

template class engine::Injectable<tollmere::PetSystemPreview>;
