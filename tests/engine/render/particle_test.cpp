/*
 * Runs particle systems in a stepped engine and checks how many particles live, how they look and
 * move, and when a system counts as finished. Tests that look at single particles set the rate to
 * 0 and call Emit, so the number is known; the others let rate and bursts do the emitting.
 * Expected values come from simple sums over rate, lifetime and elapsed time.
 */
#include "engine/render/particle_system.h"

#include "engine/core/object.h"
#include "engine/render/emitters.h"
#include "engine/render/render_fixture.h"

namespace rendertest {
namespace {

using engine::Burst;
using engine::ParticleSettings;

class ParticleTest : public WorldTest {
 protected:
  engine::ParticleSystem& Emitter(ParticleSettings s) { return Make().Add<engine::ParticleSystem>(std::move(s)); }
};

TEST_F(ParticleTest, CountsFollowRateBurstsLifetimeAndCap) {
  struct Case {
    const char* what;
    ParticleSettings settings;
    float seconds;
    int expected;
  };
  // Steady counts are rate times lifetime: 50 * 0.5 = 25, however long it runs. Cycles of 0.5 s
  // start at 0, 0.5 and 1, so a burst of 5 in each gives 15 just after one second. Without
  // looping, 0.5 s at 10 a second gives 5.
  const Case CASES[] = {
      {"a rate of 10 for a second", {.rate = 10, .lifetime = {10, 10}}, 1, 10},
      {"a rate of 50, each living half a second", {.rate = 50, .lifetime = {.5f, .5f}}, 2, 25},
      {"one burst", {.rate = 0, .bursts = {{0, 5}}, .lifetime = {10, 10}}, .1f, 5},
      {"a burst that has died", {.rate = 0, .bursts = {{0, 5}}, .lifetime = {.3f, .3f}}, .5f, 0},
      {"bursts each cycle", {.duration = .5f, .rate = 0, .bursts = {{0, 5}}, .lifetime = {10, 10}}, 1.01f, 15},
      {"a late burst", {.duration = 1, .rate = 0, .bursts = {{.5f, 3}}, .lifetime = {10, 10}}, .4f, 0},
      {"one cycle only", {.duration = .5f, .looping = false, .rate = 10, .lifetime = {10, 10}}, 2, 5},
      {"the cap", {.rate = 100, .lifetime = {10, 10}, .maxParticles = 8}, 1, 8},
  };
  for (auto& c : CASES) {
    auto& system = Emitter(c.settings);
    Run(c.seconds);
    // One particle of slack, since births and deaths fall on step boundaries.
    EXPECT_NEAR(int(system.Count()), c.expected, 1) << c.what;
    system.GetObject().Destroy();
    // One step after Destroy lets the engine deal with the object before the next case. The
    // reference to the system must not be used after this.
    Run(STEP);
  }
}

TEST_F(ParticleTest, StoppingLetsTheLivingFinishUnlessCleared) {
  // Particles live 0.5 s. The youngest are still there 0.2 s after Stop, but 0.6 s after it even
  // they have run out.
  auto& system = Emitter({.rate = 20, .lifetime = {.5f, .5f}});
  Run(.5f);
  ASSERT_GT(system.Count(), 5u);
  system.Stop();
  Run(.2f);
  EXPECT_GT(system.Count(), 0u);
  Run(.4f);
  EXPECT_EQ(system.Count(), 0u);
  EXPECT_TRUE(system.Finished());
  system.Play();
  Run(.2f);
  system.Stop(true);
  // No frame runs between Stop(true) and this check, so the clearing has to happen at once.
  EXPECT_EQ(system.Count(), 0u);
}

TEST_F(ParticleTest, SwitchingOffClearsAndSwitchingOnPlaysAgain) {
  auto& system = Emitter({.rate = 20, .lifetime = {5, 5}});
  Run(.5f);
  system.GetObject().SetActive(false);
  EXPECT_EQ(system.Count(), 0u);
  EXPECT_FALSE(system.Playing());
  system.GetObject().SetActive(true);
  EXPECT_TRUE(system.Playing());
}

TEST_F(ParticleTest, SizeAndColourChangeOverLifeAndGravityPulls) {
  // No starting speed, so gravity alone moves the particle. Half way through its life, size has
  // gone from 2 to 1 and red and alpha from 1 to 0.5, while the fall is about 10 * 0.5² / 2 = 1.25
  // units.
  auto& system = Emitter({.rate = 0, .lifetime = {1, 1}, .speed = {0, 0}, .size = {2, 2}, .endSize = 0,
                          .startColour = {1, 0, 0, 1}, .endColour = {0, 0, 1, 0}, .gravity = {0, -10, 0}});
  system.Emit(1);
  float startY = system.Particles()[0].position.y;
  Run(.5f);
  const engine::Particle& p = system.Particles()[0];
  EXPECT_NEAR(system.SizeOf(p), 1, .05f);
  EXPECT_NEAR(system.ColourOf(p).r, .5f, .03f);
  EXPECT_NEAR(system.ColourOf(p).a, .5f, .03f);
  EXPECT_LT(p.position.y, startY - 1) << "half a second at 10 units a second squared falls over a unit";
}

TEST_F(ParticleTest, LocalParticlesFollowTheirObjectAndWorldOnesStayBehind) {
  auto& local = Emitter({.rate = 0, .lifetime = {5, 5}, .speed = {0, 0}, .space = engine::ParticleSpace::Local});
  auto& world = Emitter({.rate = 0, .lifetime = {5, 5}, .speed = {0, 0}, .space = engine::ParticleSpace::World});
  local.Emit(1), world.Emit(1);
  // Both objects move after emitting and before any frame, so the difference in x comes only from
  // the space setting.
  local.GetObject().SetPosition({10, 0, 0});
  world.GetObject().SetPosition({10, 0, 0});
  EXPECT_NEAR(local.WorldPosition(local.Particles()[0]).x, 10, 1e-4f);
  EXPECT_NEAR(world.WorldPosition(world.Particles()[0]).x, 0, 1e-4f);
}

TEST_F(ParticleTest, ShapesEmitFromWhereTheySay) {
  auto& cone = Emitter({.rate = 0, .lifetime = {5, 5}, .speed = {1, 1}, .shape = engine::ParticleShape::Cone,
                        .radius = .5f, .coneAngle = 20});
  auto& box = Emitter({.rate = 0, .lifetime = {5, 5}, .speed = {0, 0}, .shape = engine::ParticleShape::Box,
                       .box = {1, 2, 3}});
  cone.Emit(50), box.Emit(50);
  for (auto& p : cone.Particles()) {
    // The speed is 1, so the upward part of the velocity is the cosine of its angle from the
    // cone's axis. The clamp keeps rounding from pushing it past 1, where acos gives NaN.
    EXPECT_GE(glm::degrees(std::acos(std::clamp(p.velocity.y, -1.f, 1.f))), 0);
    EXPECT_LE(glm::degrees(std::acos(std::clamp(p.velocity.y, -1.f, 1.f))), 20.01f) << "inside the cone";
    EXPECT_LE(glm::length(glm::vec2(p.position.x, p.position.z)), .5001f);
  }
  for (auto& p : box.Particles())
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(p.position), glm::vec3(1, 2, 3)))) << "inside the box";
}

TEST_F(ParticleTest, TheStockEffectsEachShowSomethingAndEnd) {
  const std::pair<const char*, ParticleSettings> EFFECTS[] = {
      {"hearts", engine::Emitters::Hearts()}, {"sparkles", engine::Emitters::Sparkles()},
      {"smoke", engine::Emitters::Smoke()},   {"leaves", engine::Emitters::Leaves()},
      {"splash", engine::Emitters::Splash()}, {"fire", engine::Emitters::Fire()},
  };
  for (auto& [name, settings] : EFFECTS) {
    auto& system = Emitter(settings);
    Run(.1f);
    EXPECT_GT(system.Count(), 0u) << name;
    system.Stop();
    // Has to be longer than the longest particle lifetime of any stock effect, or Finished would
    // still be false.
    Run(3);
    EXPECT_TRUE(system.Finished()) << name;
  }
}

TEST_F(ParticleTest, TheSameSeedThrowsTheSameParticles) {
  ParticleSettings s{.rate = 30, .lifetime = {.5f, 2}, .speed = {1, 3}, .shape = engine::ParticleShape::Sphere};
  auto& a = Emitter(s);
  auto& b = Emitter(s);
  Run(.5f);
  // Equal counts are required first because the loop uses one index for both lists. Matching
  // velocities at each index show that the two systems do not draw from one shared random
  // sequence.
  ASSERT_EQ(a.Count(), b.Count());
  for (size_t i = 0; i < a.Count(); i++) EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
}

}  // namespace
}  // namespace rendertest
