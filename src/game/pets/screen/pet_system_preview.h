#pragma once
// The 3D preview of the pet screen: a camera of its own, far from the island, films the selected pet's egg or pet
// model on the "Preview" layer into the detail area's picture. For a hatch the overlay lends it a full-screen
// picture and a narrower lens, and it plays the hatching: the egg glows and shakes, a white flash hides the
// moment, and the pet pops out.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/di/injectable.h"
#include "engine/reactive/subject.h"
#include "engine/render/render_texture.h"
#include "game/foundation/data/pet_database.h"

namespace engine {
class Camera;
class Image;
class ParticleSystem;
}  // namespace engine

namespace tollmere {

namespace Contexts::Pet {
class PetSystemUIContext;
}

// Holds the models of the selected pet: its egg at the egg point, the pet at the pet point, lifted by its
// renderer's previewHeight. The egg shows while the pet is an egg, the pet once hatched, neither while unknown.
class PetSystemPreviewObjectSetter : public engine::Component {
 public:
  static constexpr const char* LAYER = "Preview";
  static constexpr float SWAY_ANGLE = 25, SWAY_SPEED = 0.8f;  // degrees either way; radians a second

  engine::Ref<engine::Object> eggPreviewPoint, dragonPreviewPoint;
  engine::Ref<engine::Object> eggPreview, dragonPreview;  // the current models

  void OnValueChanged(const PetData* pet);
  void OnStateChanged(PetState state);
  void LateUpdate() override;
};

class PetSystemPreview : public engine::Component, public engine::Injectable<PetSystemPreview> {
 public:
  static constexpr float DEFAULT_HATCH_TIME = 2;
  static constexpr float FLASH_TIME = 0.1f, FLASH_FADE_TIME = 0.5f, POP_TIME = 0.5f;

  // Set on the scene object.
  engine::Ref<engine::Camera> previewCamera;
  engine::Ref<PetSystemPreviewObjectSetter> previewObjectSetter;
  engine::Ref<engine::Image> whiteOutImage;
  engine::Ref<engine::ParticleSystem> hatchLightParticle, hatchParticle;
  int hatchingSFXId = 15, hatchedSFXId = 13;
  // Where the camera stands for the hatch, in its parent's space: the full-screen picture is narrow, so the
  // camera steps back to keep the whole pet in it. Unset: it stays.
  std::optional<glm::vec3> hatchCameraPosition;

  void Inject(Contexts::Pet::PetSystemUIContext& context);
  void Start() override;
  void LateUpdate() override;

  void OverrideCameraSettings(std::shared_ptr<engine::RenderTexture> texture, float fieldOfView);
  void RetrieveCameraSettings();
  // Ends at the hatched moment, after raising OnPetHatched.
  engine::Routine PlayHatchSequence();
  engine::Subject<engine::Unit> OnPetHatched;

  bool Overridden() const { return overridden_; }

 private:
  Contexts::Pet::PetSystemUIContext* context_ = nullptr;
  std::shared_ptr<engine::RenderTexture> originalCameraRenderTexture_;
  float originalFOV_ = 30;
  glm::vec3 originalPosition_{0};
  bool overridden_ = false;
};

}  // namespace tollmere
