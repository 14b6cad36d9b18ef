// The showcase's several alpha dragons: each index keeps its own level from 0, asks for the requirement rows of
// the island of its number, and wears the models of the species paired with it.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "game/alpha/showcase_alpha.h"

namespace tollmere {
namespace {

// An index starts at 0 without being registered. Requirement ids are the index times 100 plus the
// level: dragon 2 after two level-ups asks for 202, dragon 5 after one asks for 501, and dragons 1
// and 9, never raised, ask for 100 and 900. levelMax is one value for them all.
TEST(ShowcaseAlphaLevelsTest, EachDragonRisesAloneFromZeroUnderOneSharedLastLevel) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Showcase");
  auto& levels = scene.Create("Showcase").Add<AlphaDragonDataAdapter_Ad_MultiAlpha>();
  levels.levelMax = 3;
  levels.LevelUp(2);
  levels.LevelUp(2);
  levels.LevelUp(5);
  struct Case {
    int index, level;
    uint64_t requirement;
  };
  for (Case c : {Case{1, 0, 100}, Case{2, 2, 202}, Case{5, 1, 501}, Case{9, 0, 900}}) {
    EXPECT_EQ(levels.GetCurrentLevel(c.index), c.level) << "dragon " << c.index;
    EXPECT_EQ(levels.GetAlphaDragonRequirementsId(c.index, c.level), c.requirement) << "dragon " << c.index;
    EXPECT_EQ(levels.GetLevelMax(c.index), 3);
  }
}

// The adapter supplies the levels and the provider picks the models, both on one object. The tests
// add their templates after SetUp, which works because ModelsOf asks the provider only when
// called.
class ShowcaseAlphaModelsTest : public ::testing::Test {
 protected:
  // A model of the type's level: an object named after its path, with the renderer the handler looks for.
  void AddModel(int type, int level) {
    std::string path = AlphaDragonRendererProvider::PathOf(type, level);
    // The template runs later, when the provider makes a model, so it keeps its own copy of path.
    // Without a parent it falls back to the active scene, which SetUp has set.
    engine.Service<engine::Resources>().AddTemplate(path, [path](engine::Object* parent) -> engine::Object& {
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create(path, parent);
      o.Add<AlphaDragonRenderer>();
      return o;
    });
  }
  std::vector<std::string> ModelsOf(int index) {
    std::vector<std::string> names;
    for (AlphaDragonRenderer* r : looks->GetAlphaDragonRenderers(index)) names.push_back(r->GetObject().Name());
    return names;
  }

  // engine is declared before scene because scene's initializer uses it.
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Showcase");
  AlphaDragonDataAdapter_Ad_MultiAlpha* levels = nullptr;
  AlphaDragonRendererProvider_Ad_MultiAlpha* looks = nullptr;

  void SetUp() override {
    engine.scenes.SetActive(scene);
    engine::Object& o = scene.Create("Showcase");
    levels = &o.Add<AlphaDragonDataAdapter_Ad_MultiAlpha>();
    levels->levelMax = 3;
    looks = &o.Add<AlphaDragonRendererProvider_Ad_MultiAlpha>();
    // Index 1 wears species 5 and index 2 species 2; other indexes are left to the default.
    looks->pairs = {{.index = 1, .type = 5}, {.index = 2, .type = 2}};
    looks->Inject(*levels);
  }
};

TEST_F(ShowcaseAlphaModelsTest, AnIndexWearsItsPairedSpeciesAndALevelWithoutAModelTheOneBelow) {
  // Type 5 lacks levels 1 and 3, so they fall back to 0 and 2. Type 2 gets no models, which must
  // give an empty list and not the type 1 models registered beside it.
  for (int level : {0, 2}) AddModel(5, level);
  for (int level : {0, 1, 2, 3}) AddModel(1, level);
  EXPECT_EQ(ModelsOf(1), (std::vector<std::string>{"AlphaDragon/Type005/Level0", "AlphaDragon/Type005/Level0",
                                                   "AlphaDragon/Type005/Level2", "AlphaDragon/Type005/Level2"}));
  EXPECT_EQ(ModelsOf(7), (std::vector<std::string>{"AlphaDragon/Type001/Level0", "AlphaDragon/Type001/Level1",
                                                   "AlphaDragon/Type001/Level2", "AlphaDragon/Type001/Level3"}))
      << "an index no pair names is type 1";
  EXPECT_TRUE(ModelsOf(2).empty()) << "a species without models has none to give";
}

TEST(AdAlphaDragonCameraTest, TheCloseUpTurnsToTheDragonThatLevelsUp) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Showcase");
  engine::Object& rig = scene.Create("Alpha Dragon Camera");
  auto& close = rig.Add<engine::VirtualCamera>();
  auto& camera = rig.Add<AdAlphaDragonCamera>();
  auto& a = scene.Create("Alpha 1").Add<AlphaDragonController>();
  auto& b = scene.Create("Alpha 2").Add<AlphaDragonController>();
  // The dragons are handed over once; after that the camera follows whichever last emitted
  // OnLevelUp. b goes first below, so a camera that simply took the first dragon would not pass.
  camera.Inject({&a, &b});
  EXPECT_EQ(camera.AlphaDragonCamera(), &close);
  b.OnLevelUp.OnNext(1);
  EXPECT_EQ(close.follow.Get(), &b.GetObject());
  a.OnLevelUp.OnNext(1);
  EXPECT_EQ(close.follow.Get(), &a.GetObject());
}

}  // namespace
}  // namespace tollmere
