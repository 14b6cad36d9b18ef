#pragma once
// Portraits of the pets and their eggs for the pet screen's cards, drawn by the Icons service at the next frame.
#include <memory>

#include "engine/render/render_texture.h"

namespace tollmere {
struct PetData;
}

namespace content {

// The pet's (or, with `egg`, its egg's) model turned to face the card; the dummy card gets a greyed egg.
std::shared_ptr<engine::RenderTexture> PetPortrait(const tollmere::PetData& pet, bool egg);

}  // namespace content
