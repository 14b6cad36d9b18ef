#pragma once
// The island's colours for the ground of work places: the provider holds the biome of the world's scene, and each
// fetcher gives its mesh the biome's material of its kind (locked ground, stocks, work-place areas).
#include <memory>

#include "engine/core/component.h"
#include "engine/di/container.h"
#include "game/foundation/data/biome_data.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class BiomeMaterialProvider {
 public:
  void Inject(World& world);
  std::shared_ptr<BiomeMaterial> GetBiomeMaterial(BiomeMaterialType type) const;

 private:
  std::shared_ptr<BiomeData> biomeData_;
};

class BiomeMaterialFetcher : public engine::Component, public engine::Injectable<BiomeMaterialFetcher> {
 public:
  explicit BiomeMaterialFetcher(BiomeMaterialType type = BiomeMaterialType::WorkPlaceArea) : biomeMaterialType(type) {}
  BiomeMaterialType biomeMaterialType;
  void Inject(BiomeMaterialProvider& provider);
};

}  // namespace tollmere
