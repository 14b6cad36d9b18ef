#include "platform/gl/renderer.h"

#include "engine/render/particle_system.h"

#include "platform/gl/render_fixture.h"

namespace rendertest {
namespace {

TEST_F(RenderTest, DrawsALitBallOverTheSky) {
  Look({0, 2, -10}, {0, 1, 0});
  Put(Ball(), {0, 0, 0});
  Picture p = Frame();
  EXPECT_TRUE(p.AtFraction(.05f, .05f).Near(ToRgba(SKY))) << "the corner shows the clear colour";
  Rgba centre = p.AtFraction(.5f, .5f);
  EXPECT_FALSE(centre.Near(ToRgba(SKY))) << "the ball covers the middle";
  EXPECT_GT(p.CountUnlike(ToRgba(SKY)), SCREEN.x * SCREEN.y / 50);
  // The sun is up and to the left: the ball's upper left is brighter than its lower right.
  Rgba lit = p.AtFraction(.44f, .45f), shaded = p.AtFraction(.56f, .55f);
  EXPECT_GT(lit.Brightness(), shaded.Brightness() + 30) << "lit " << lit.Brightness() << " shaded " << shaded.Brightness();
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

TEST_F(RenderTest, DrawsParticlesOverTheWorld) {
  Look({0, 0, -10}, {0, 0, 0});
  auto& o = scene->Create("sparks");
  o.Add<engine::ParticleSystem>(engine::ParticleSettings{.rate = 0, .bursts = {{0, 1}}, .lifetime = {10, 10},
                                                         .speed = {0, 0}, .size = {3, 3}, .endSize = 1,
                                                         .startColour = {1, 0, 0, 1}, .endColour = {1, 0, 0, 1}});
  Picture p = Frame();
  EXPECT_EQ(renderer->Stats().particles, 1);
  Rgba centre = p.AtFraction(.5f, .5f);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 60);
}

TEST_F(RenderTest, EverySpriteCoversMuchOfItsQuad) {
  Look({0, 0, -10}, {0, 0, 0});
  auto& o = scene->Create("sprite");
  auto& system = o.Add<engine::ParticleSystem>();
  const std::pair<const char*, engine::ParticleSprite> SPRITES[] = {
      {"dot", engine::ParticleSprite::Dot},     {"puff", engine::ParticleSprite::Puff},
      {"heart", engine::ParticleSprite::Heart}, {"spark", engine::ParticleSprite::Spark},
      {"leaf", engine::ParticleSprite::Leaf},   {"flame", engine::ParticleSprite::Flame},
      {"drop", engine::ParticleSprite::Drop}};
  // A sprite 2 units across, 10 away through a 30 degree lens, spans about 0.37 of the picture's height.
  const float quad = 2 / (2 * 10 * std::tan(glm::radians(15.f))) * SCREEN.y;
  for (auto& [name, sprite] : SPRITES) {
    system.SetSettings({.rate = 0, .lifetime = {10, 10}, .speed = {0, 0}, .size = {2, 2}, .endSize = 1,
                        .startColour = {1, 0, 0, 1}, .endColour = {1, 0, 0, 1}, .sprite = sprite});
    system.Stop(true);
    system.Emit(1);
    Picture p = Frame();
    int covered = p.CountUnlike(ToRgba(SKY), 30);
    EXPECT_GT(covered, quad * quad * .1f) << name;
    EXPECT_LT(covered, quad * quad * 1.01f) << name;
  }
}

}  // namespace
}  // namespace rendertest
