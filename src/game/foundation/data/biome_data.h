#pragma once
// A biome: the look of locked ground, work-place stocks and work-place areas in a world. Rules only pass the
// materials on; content fills them in.
#include <memory>

#include "engine/render/material.h"

namespace tollmere {

enum class BiomeMaterialType { Locked = 0, Stock = 1, WorkPlaceArea = 2 };

// The look a biome gives a kind of ground: a render material that content fills in and the rules pass on.
struct BiomeMaterial {
  engine::Material material;
};

struct BiomeData {
  std::shared_ptr<BiomeMaterial> locked;
  std::shared_ptr<BiomeMaterial> workPlaceStock;
  std::shared_ptr<BiomeMaterial> workPlaceArea;

  std::shared_ptr<BiomeMaterial> GetMaterial(BiomeMaterialType type) const {
    switch (type) {
      case BiomeMaterialType::Locked: return locked;
      case BiomeMaterialType::Stock: return workPlaceStock;
      default: return workPlaceArea;
    }
  }
};

}  // namespace tollmere
