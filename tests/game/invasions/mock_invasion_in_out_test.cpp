// The showcase's invasions skip their intro and outro: each is over as soon as it is asked for.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/lifetime.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/invasions/creature_spawner.h"
#include "game/invasions/mock_invasion_in_out_player.h"

namespace tollmere {
namespace {

TEST(MockInvasionInOutPlayerTest, IntroAndOutroAreDoneTheMomentTheyAreAsked) {
  engine::Engine engine;
  MockInvasionInOutPlayer inOut;
  engine::Lifetime watch;
  int intros = 0, outros = 0;
  inOut.OnIntroDone().Subscribe(watch, [&](engine::Unit) { intros++; });
  inOut.OnOutroDone().Subscribe(watch, [&](engine::Unit) { outros++; });
  engine::Scene& scene = engine.scenes.CreateEmpty("Showcase");
  inOut.PlayIntro(scene.Create("Burrow").Add<CreatureSpawner>());
  EXPECT_EQ(intros, 1);
  EXPECT_EQ(outros, 0);
  inOut.PlayOutro();
  EXPECT_EQ(outros, 1);
  watch.EndWork();
}

}  // namespace
}  // namespace tollmere
