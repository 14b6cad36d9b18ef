/*
 * Turns a pet, its egg or a bare pet id into a picture, leaving the drawing to shared portrait
 * code.
 */
#include "content/screens/pet_screen_portraits.h"

#include "content/pets/pet_portraits.h"
#include "content/pets/pet_templates.h"
#include "engine/render/icons.h"

namespace content {

namespace {
constexpr glm::vec3 BUTTON_TURN{6, 18, 0};
}

// The content:: prefix is needed: the bare name would find this class's own overloads first.
std::shared_ptr<engine::RenderTexture> PetScreenPortraits::EggPortrait(const tollmere::PetData& pet) {
  return content::PetPortrait(pet, true);
}

std::shared_ptr<engine::RenderTexture> PetScreenPortraits::PetPortrait(const tollmere::PetData& pet) {
  return content::PetPortrait(pet, false);
}

std::shared_ptr<engine::RenderTexture> PetScreenPortraits::PetPortrait(int petId) {
  return engine::Icons::Of().Portrait(PetModel(petId), BUTTON_TURN);
}

}  // namespace content
