#pragma once
// The portraits of the pets and their eggs, for the pet screen's cards and the play screen's pet button: each
// pet's own model, turned to face the viewer, drawn once and shared.
#include <map>
#include <memory>

#include "engine/render/render_texture.h"
#include "game/pets/screen/pet_card.h"

namespace content {

class PetScreenPortraits : public tollmere::IPetPortraits {
 public:
  std::shared_ptr<engine::RenderTexture> EggPortrait(const tollmere::PetData& pet) override;
  std::shared_ptr<engine::RenderTexture> PetPortrait(const tollmere::PetData& pet) override;
  std::shared_ptr<engine::RenderTexture> PetPortrait(int petId);

 private:
  std::map<int, std::shared_ptr<engine::RenderTexture>> pets_;
};

}  // namespace content
