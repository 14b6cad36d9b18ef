/*
 * Tests how the models for an alpha dragon's levels are made and how one gives way to the next.
 * The first two tests drive a renderer provider directly, with hand-made templates or none. The
 * next two Build the fixture's dragon and call Evolve on its evolution handler, stepping time with
 * Run. The last plays the roar listener alone, since its end is what lets a level change count as
 * finished.
 */
#include <gtest/gtest.h>

#include "alpha_fixture.h"
#include "engine/animation/animator.h"

namespace tollmere {
namespace {

class EvolutionTest : public AlphaTest {
 protected:
  // Templates for some levels of type 1 only.
  void AddModels(std::initializer_list<int> levels) {
    // The name tells which template an object came from, so a test can see what a level without
    // its own template was given. The lambda copies level because it runs after the loop has moved
    // on.
    for (int level : levels)
      engine.Service<engine::Resources>().AddTemplate(
          AlphaDragonRendererProvider::PathOf(1, level), [level](engine::Object* parent) -> engine::Object& {
            engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
            engine::Object& o = s.Create("Made From Level" + std::to_string(level), parent);
            o.Add<AlphaDragonRenderer>();
            return o;
          });
  }
};

TEST_F(EvolutionTest, AMissingLevelWearsItsOwnCopyOfTheNearestLowerModel) {
  AddModels({0, 2});
  AlphaDragonRendererProvider provider;
  provider.Inject(island);
  provider.Initialize();
  auto made = provider.GetAlphaDragonRenderers(0);
  std::vector<std::string> names;
  for (auto* r : made) names.push_back(r->GetObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Made From Level0", "Made From Level0", "Made From Level2",
                                             "Made From Level2"}));
  // Levels 0 and 1 share a template, yet each must have its own object: with a shared one, hiding
  // the old model would hide the new one too.
  EXPECT_NE(made[0], made[1]);
  EXPECT_TRUE(errors.empty());
}

TEST_F(EvolutionTest, ATypeWithoutModelsIsReportedNotWalkedBelowNothing) {
  AlphaDragonRendererProvider provider;
  provider.Inject(island);
  provider.Initialize();
  EXPECT_EQ(provider.TemplateCount(), 0u);
  EXPECT_TRUE(provider.GetAlphaDragonRenderers(0).empty());
  EXPECT_EQ(errors.size(), size_t(LEVEL_MAX + 1));
}

TEST_F(EvolutionTest, TheOldModelGlowsAndSwellsAndTheNewOnePopsAndCools) {
  Build();
  AlphaDragonRenderer& old = *evolution->Renderer(0);
  AlphaDragonRenderer& next = *evolution->Renderer(1);
  old.evolutionSizeUp = 1.5f;
  evolution->Evolve(0, 1);
  Run(AlphaDragonRenderer::SWELL_TIME * .5f);
  glm::vec3 halfway = old.meshRenderer->material.emission;
  EXPECT_GT(halfway.x, 0);
  EXPECT_LT(halfway.x, .5f) << "the glow eases in";
  EXPECT_GT(old.GetObject().LocalScale().x, old.DefaultScale());
  // The second half of the swell, with two frames to spare for the swap to the new model.
  Run(AlphaDragonRenderer::SWELL_TIME * .5f + 2 * FRAME);
  EXPECT_FALSE(old.GetObject().ActiveSelf());
  EXPECT_NEAR(old.GetObject().LocalScale().x, old.DefaultScale() * 1.5f, 1e-3f);
  EXPECT_TRUE(next.GetObject().ActiveSelf());
  EXPECT_GT(next.meshRenderer->material.emission.x, .8f) << "the new model starts white";
  Run(AlphaDragonRenderer::COOL_DOWN_TIME + 2 * FRAME);
  EXPECT_NEAR(next.GetObject().LocalScale().x, next.DefaultScale(), 1e-3f);
  EXPECT_NEAR(next.meshRenderer->material.emission.x, 0, 1e-3f);
  EXPECT_EQ(evolution->CurrentLevel(), 0) << "the level shown changes only when the roar has ended";
  RoarOf(1).Finish();
  EXPECT_EQ(evolution->CurrentLevel(), 1);
}

TEST_F(EvolutionTest, EvolvingFromTheLastModelDoesNothing) {
  Build();
  int done = 0;
  evolution->OnLevelUpSequenceDone().Subscribe(world, [&] { done++; });
  evolution->Evolve(LEVEL_MAX, LEVEL_MAX + 1);
  Run(3);
  EXPECT_EQ(done, 0);
  // Which model is shown depends on the level Build starts at, so the check is that the last model
  // is active exactly when its level is the current one.
  EXPECT_TRUE(evolution->Renderer(LEVEL_MAX)->GetObject().ActiveSelf() == (evolution->CurrentLevel() == LEVEL_MAX));
}

// The default closing sequence: the roar's clip event ends it, and a roar whose event never comes ends anyway.
TEST_F(EvolutionTest, ARoarEndsOnItsEventOrAfterWaitingLongEnough) {
  struct Case {
    const char* what;
    bool eventComes;
    float waited;
    int ends;
  } cases[] = {
      {"the event ends it at once", true, 0.1f, 1},
      {"no second end after the wait", true, EvolutionCompleteAnimationListener::ROAR_TIMEOUT + 0.5f, 1},
      {"no event: still roaring a while", false, EvolutionCompleteAnimationListener::ROAR_TIMEOUT - 0.5f, 0},
      {"no event: given up on", false, EvolutionCompleteAnimationListener::ROAR_TIMEOUT + 0.5f, 1},
  };
  // Each pass makes a fresh listener and then destroys it, with a frame run while ends still
  // exists, because the subscriber holds a reference to that local.
  for (const Case& c : cases) {
    auto& listener = world.Create("Roar").Add<EvolutionCompleteAnimationListener>();
    int ends = 0;
    listener.OnSequenceDone().Subscribe(listener, [&] { ends++; });
    listener.Play();
    if (c.eventComes) listener.OnRoaringDone();
    Run(c.waited);
    EXPECT_EQ(ends, c.ends) << c.what;
    listener.GetObject().Destroy();
    Frame();
  }
}

}  // namespace
}  // namespace tollmere
