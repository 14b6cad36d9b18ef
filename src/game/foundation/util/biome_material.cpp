/*
 * Looks up the biome of the world's scene once, then hands its materials to fetchers, which put
 * them on their mesh renderers.
 */
#include "game/foundation/util/biome_material.h"

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/data/biome_database.h"

namespace tollmere {

void BiomeMaterialProvider::Inject(World& world) {
  // Without a biome database the data stays null, and GetBiomeMaterial then returns null for every
  // type.
  if (auto* biomes = DatabaseCenter::Get<BiomeDatabase>()) biomeData_ = biomes->GetBiomeData(world.sceneId);
}

std::shared_ptr<BiomeMaterial> BiomeMaterialProvider::GetBiomeMaterial(BiomeMaterialType type) const {
  return biomeData_ ? biomeData_->GetMaterial(type) : nullptr;
}

void BiomeMaterialFetcher::Inject(BiomeMaterialProvider& provider) {
  auto* renderer = GetObject().Get<engine::MeshRenderer>();
  // With no material for this type, the renderer keeps the one it has.
  if (auto material = provider.GetBiomeMaterial(biomeMaterialType); material && renderer)
    renderer->material = material->material;
}

}  // namespace tollmere
