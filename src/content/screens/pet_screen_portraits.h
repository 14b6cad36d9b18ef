#pragma once
// The portraits of the pets and their eggs, for the pet screen's cards and the play screen's pet button: each
// pet's own model, turned to face the viewer. The Icons service shares a picture while anyone shows it; nothing is
// kept here, so a game started again in the same process draws them anew.
#include <memory>

#include "engine/render/render_texture.h"
#include "game/pets/screen/pet_card.h"

namespace content {

class PetScreenPortraits : public tollmere::IPetPortraits {
 public:
  std::shared_ptr<engine::RenderTexture> EggPortrait(const tollmere::PetData& pet) override;
  std::shared_ptr<engine::RenderTexture> PetPortrait(const tollmere::PetData& pet) override;
  std::shared_ptr<engine::RenderTexture> PetPortrait(int petId);
};

}  // namespace content
