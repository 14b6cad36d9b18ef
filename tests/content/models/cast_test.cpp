/*
 * Checks the procedural models of dragons, workers, animals and goods: their meshes have no
 * faults, they stay within a triangle budget and they keep the proportions the game relies on. A
 * table of named recipes drives one parameterised test for the characters, while goods and dragons
 * are checked by looping over their enum values. The last test covers the library that caches
 * built models, comparing the handles it returns to see which requests share a model.
 */
#include <gtest/gtest.h>

#include "content/models/cast.h"
#include "content/models/dragon.h"
#include "content/models/goods.h"
#include "content/models/model_library.h"
#include "engine/mesh/mesh_check.h"

using namespace content;
using engine::Model;

namespace {

// The build is held as a function, so a model is made only inside the test that checks it, not
// while the table is initialised.
struct Recipe {
  const char* name;
  std::function<Model()> build;
  size_t budget;  // triangles at the detail play draws it
};

const Recipe CAST[] = {
    {"alpha_1", [] { return BuildAlpha(DragonKind::Ember, 1, ALPHA_DETAIL); }, 10000},
    {"alpha_2", [] { return BuildAlpha(DragonKind::Ember, 2, ALPHA_DETAIL); }, 13000},
    {"alpha_3", [] { return BuildAlpha(DragonKind::Ember, 3, ALPHA_DETAIL); }, 15000},
    {"alpha_4", [] { return BuildAlpha(DragonKind::Ember, 4, ALPHA_DETAIL); }, 20000},
    {"frost_grown", [] { return BuildDragon(DragonKind::Frost, .8f, Outfit::None, PLAY_DETAIL); }, 5500},
    {"grove_grown", [] { return BuildDragon(DragonKind::Grove, .8f, Outfit::None, PLAY_DETAIL); }, 5500},
    {"crag_grown", [] { return BuildDragon(DragonKind::Crag, .8f, Outfit::None, PLAY_DETAIL); }, 5500},
    {"ember_majestic_scarf", [] { return BuildDragon(DragonKind::Ember, MAJESTIC, Outfit::Scarf, PLAY_DETAIL); }, 7000},
    {"farmer", [] { return BuildWorker(WorkerLook::Farmer, PLAY_DETAIL); }, 4500},
    {"fisher", [] { return BuildWorker(WorkerLook::Fisher, PLAY_DETAIL); }, 4500},
    {"cook", [] { return BuildWorker(WorkerLook::Cook, PLAY_DETAIL); }, 4800},
    {"player", [] { return BuildPlayer(PLAY_DETAIL); }, 2600},
    {"merchant", [] { return BuildMerchant(PLAY_DETAIL); }, 2200},
    {"pig", [] { return BuildPig(PLAY_DETAIL); }, 1000},
    {"invader", [] { return BuildInvader(PLAY_DETAIL); }, 1600},
    {"bird", [] { return BuildBird(PLAY_DETAIL); }, 3200},
};

class CastModels : public testing::TestWithParam<Recipe> {};

TEST_P(CastModels, BuildSoundWithinTheirBudget) {
  Model m = GetParam().build();
  EXPECT_EQ(meshcheck::Faults(m), "");
  // Three indices make one triangle, so a budget of 1000 allows 3000 indices.
  EXPECT_LE(m.index.size() / 3, GetParam().budget);
  EXPECT_GE(m.boundsMin.y, -.05f) << "stands on the ground";
}

// Names each case after its recipe, so names must be unique and hold only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(All, CastModels, testing::ValuesIn(CAST), [](auto& info) { return std::string(info.param.name); });

// Goods are drawn by the thousand: the coarse form has to stay small whatever the recipe.
constexpr size_t COARSE_BUDGET = 300, GOOD_BUDGET = 800;

TEST(Goods, EachHasASoundCloseFormAndACoarseFormUnderBudget) {
  // Casting the counter to the enum needs the goods to be numbered from zero without gaps up to
  // GOOD_COUNT.
  for (int g = 0; g < GOOD_COUNT; g++) {
    Model close = BuildGood(Good(g), PLAY_DETAIL), coarse = BuildCoarseGood(Good(g));
    EXPECT_EQ(meshcheck::Faults(close), "") << g;
    EXPECT_EQ(meshcheck::Faults(coarse), "") << g;
    EXPECT_LE(close.index.size() / 3, GOOD_BUDGET) << g;
    EXPECT_LE(coarse.index.size() / 3, COARSE_BUDGET) << g;
    // The coarse form fills about the same box, so swapping forms does not pop.
    EXPECT_LT(glm::distance(close.boundsMin, coarse.boundsMin) + glm::distance(close.boundsMax, coarse.boundsMax), .3f) << g;
  }
}

TEST(Dragons, GrowTallerWithAgeAndEverySpeciesDiffers) {
  for (int kind = 0; kind < DRAGON_KINDS; kind++) {
    // Starting from zero also makes the youngest dragon prove it has some height above the ground.
    float last = 0;
    for (float age : {HATCHLING, .5f, MAJESTIC}) {
      Model m = BuildDragon(DragonKind(kind), age, Outfit::None, .3f);
      EXPECT_GT(m.boundsMax.y, last) << kind << " at " << age;
      last = m.boundsMax.y;
    }
  }
}

TEST(Dragons, WingsAndLimbsAreMirroredJoints) {
  Model m = BuildDragon(DragonKind::Grove, .5f, Outfit::None, .4f);
  for (auto [left, right] : {std::pair{engine::WingL, engine::WingR}, {engine::ArmL, engine::ArmR}, {engine::LegL, engine::LegR}}) {
    // Exact equality, not a tolerance: the right pivot has to be the left one with x negated, as
    // (0.3, 1, 0) would give (-0.3, 1, 0).
    EXPECT_EQ(m.pivot[right], m.pivot[left] * glm::vec3(-1, 1, 1));
    int l = 0, r = 0;
    // Counts the vertices bound to each side's joint. Equal counts show that both sides carry the
    // same amount of mesh, and the check above zero rules out two empty joints.
    for (auto& v : m.verts) l += int(v.joint) == left, r += int(v.joint) == right;
    EXPECT_GT(l, 0);
    EXPECT_EQ(l, r);
  }
}

TEST(ModelLibrary, BuildsARecipeOnceAndSharesIt) {
  ModelLibrary library;
  auto a = library.Dragon(DragonKind::Crag, .333f, Outfit::None, .3f);
  // Ages .333 and .334 must land on one cache entry, so the library may not key on the exact
  // float.
  auto b = library.Dragon(DragonKind::Crag, .334f, Outfit::None, .3f);  // too close to tell apart
  auto c = library.Dragon(DragonKind::Crag, .5f, Outfit::None, .3f);
  auto d = library.Dragon(DragonKind::Crag, .5f, Outfit::Scarf, .3f);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(c, d);
  EXPECT_NE(library.Goods(Good::Egg), library.CoarseGoods(Good::Egg));
  // Five entries come from six requests: the shared .333 dragon, the .5 dragon plain and with a
  // scarf, and the close and coarse egg.
  EXPECT_EQ(library.Size(), 5u);
}

}  // namespace
