/*
 * Follows a biome's material from the world table through the provider to the tint of a renderer,
 * with the table and the biome data registered before the provider is injected.
 */
#include "game/foundation/util/biome_material.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/data/biome_database.h"

namespace tollmere {
namespace {

TEST(BiomeMaterialTest, GroundTakesTheColoursOfTheWorldsBiome) {
  engine::Engine engine;
  DatabaseCenter::Register(std::make_unique<BiomeDatabase>(CSVReader::Read("biome,world\nmeadow,1\nsnow,5\n")));
  auto snow = std::make_shared<BiomeData>();
  // Only the stock material is set, so the Locked lookup further down has nothing to find.
  snow->workPlaceStock = std::make_shared<BiomeMaterial>(BiomeMaterial{{.tint = {0, 0, 1, 1}}});
  engine.Service<engine::Resources>().Add("BiomeData/snow", snow);

  // The snow row starts at 5, and 7 lies beyond it with no later row to take over.
  World world{.id = 12, .sceneId = 7};  // a repeated scene past the snow island takes the snow's biome
  BiomeMaterialProvider provider;
  provider.Inject(world);
  ASSERT_TRUE(provider.GetBiomeMaterial(BiomeMaterialType::Stock));
  EXPECT_FALSE(provider.GetBiomeMaterial(BiomeMaterialType::Locked)) << "what the biome leaves unset stays unset";

  engine::Scene& scene = engine.scenes.CreateEmpty("World007");
  engine::Object& stock = scene.Create("Stock");
  auto& look = stock.Add<engine::MeshRenderer>();
  stock.Add<BiomeMaterialFetcher>(BiomeMaterialType::Stock).Inject(provider);
  EXPECT_EQ(look.material.tint, glm::vec4(0, 0, 1, 1));
}

}  // namespace
}  // namespace tollmere
