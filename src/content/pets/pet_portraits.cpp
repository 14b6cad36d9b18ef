#include "content/pets/pet_portraits.h"

#include "content/pets/pet_templates.h"
#include "engine/render/icons.h"
#include "game/foundation/data/pet_database.h"

namespace content {

namespace {
// A little from above and from its right, the head tipped towards the viewer as the play camera sees it.
constexpr glm::vec3 PET_TURN{-12, 24, 0}, EGG_TURN{-8, 20, 6};
}  // namespace

std::shared_ptr<engine::RenderTexture> PetPortrait(const tollmere::PetData& pet, bool egg) {
  if (pet.id == tollmere::PetDatabase::DUMMY_PET_ID || pet.id < 1) return engine::Icons::Of().Portrait(PetEggModel(0), EGG_TURN);
  if (egg) return engine::Icons::Of().Portrait(PetEggModel(pet.id), EGG_TURN);
  return engine::Icons::Of().Portrait(PetModel(pet.id), PET_TURN);
}

}  // namespace content
