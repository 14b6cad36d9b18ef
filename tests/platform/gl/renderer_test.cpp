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

TEST_F(RenderTest, LeavesOutWhatTheCameraCannotSee) {
  Look({0, 2, -10}, {0, 1, 0});
  auto ball = Ball();
  Put(ball, {0, 0, 0});
  Put(ball, {0, 0, -30});   // behind the camera
  Put(ball, {60, 0, 0});    // far off to the side
  Put(ball, {0, 0, 1000});  // beyond the far plane
  Frame();
  EXPECT_EQ(renderer->Stats().meshes, 1);
  EXPECT_EQ(renderer->Stats().culled, 3);
}

TEST_F(RenderTest, CastsShadowsOnlyFromWhatCanShadeTheView) {
  // Looking down on a strip about 9 units wide; the sun, up to the left, throws shadows to the right.
  Look({0, 30, -1}, {0, 0, 0});
  Settings().shadows = true;
  auto ball = Ball();
  Put(ball, {0, 0, 0});   // in view
  Put(ball, {-8, 8, 0});  // out of view on the left, high: its shadow falls into the view
  Put(ball, {8, 8, 0});   // out of view on the right: its shadow falls further right
  Frame();
  EXPECT_EQ(renderer->Stats().meshes, 1);
  EXPECT_EQ(renderer->Stats().casters, 2);
}

TEST_F(RenderTest, CopiesOfAModelShareOneDrawPerPass) {
  Look({0, 20, -30}, {0, 0, 0});
  Settings().shadows = false;
  auto ball = Ball(.3f);
  for (int i = 0; i < 400; i++) Put(ball, {(i % 20) * .4f - 4, 0, (i / 20) * .4f - 4});
  auto& posed = Put(ball, {0, 2, 0});
  posed.pose[engine::Root].offset = {0, .5f, 0};
  Frame();
  EXPECT_EQ(renderer->Stats().meshes, 401);
  EXPECT_EQ(renderer->Stats().batches, 2) << "one for the 400 at rest, one for the posed copy";
}

// Many copies of a small model are drawn a block at a time; each must land, turn, tint and glow as it would
// drawn on its own, also past the end of the first block and in the shadow map.
TEST_F(RenderTest, CopiesDrawnTogetherLookAsEachDrawnAlone) {
  Look({0, 14, -14}, {0, 0, 0});
  auto ball = Ball(.2f);
  const int COPIES = 1100;  // more than two blocks' worth
  std::vector<engine::MeshRenderer*> copies;
  for (int i = 0; i < COPIES; i++) {
    auto& r = Put(ball, {(i % 44) * .36f - 7.8f, 0, (i / 44) * .36f - 4.5f});
    r.GetObject().SetLocalEuler({0, i * 7.f, 0});
    r.material.tint = {1, (i % 3) / 2.f, (i % 5) / 4.f, 1};
    if (i % 7 == 0) r.material.emission = {.4f, 0, 0};
    copies.push_back(&r);
  }
  Picture together = Frame();
  int togetherDraws = renderer->Stats().batches;
  for (auto* r : copies) r->model = std::make_shared<engine::Model>(*ball);  // a model each: a draw each
  Picture alone = Frame();
  EXPECT_LT(togetherDraws, 10);
  EXPECT_GE(renderer->Stats().batches, COPIES);
  EXPECT_GT(together.CountUnlike(ToRgba(SKY)), SCREEN.x * SCREEN.y / 4) << "the copies cover much of the view";
  EXPECT_LE(together.CountUnlike(alone), SCREEN.x * SCREEN.y / 10000) << "no more than rounding on an edge";
}

TEST_F(RenderTest, TheWorldIsDrawnAtTheRenderScaleWithTheQualitysSamples) {
  Look({0, 2, -10}, {0, 1, 0});
  Put(Ball(), {0, 0, 0});
  struct Case {
    float scale;
    int quality;
    glm::ivec2 size;
    int samples;
  };
  const Case CASES[] = {{1, 0, SCREEN, 4}, {.8f, 0, {216, 384}, 4}, {.6f, 1, {162, 288}, 0}, {.5f, 2, {135, 240}, 0}};
  for (auto& c : CASES) {
    Settings().renderScale = c.scale;
    Settings().SetQuality(c.quality);
    Picture p = Frame();
    EXPECT_EQ(renderer->WorldSize(), c.size) << c.scale;
    EXPECT_EQ(renderer->WorldSamples(), c.samples) << c.scale;
    EXPECT_FALSE(p.AtFraction(.5f, .5f).Near(ToRgba(SKY))) << "the stretched world still fills the screen";
  }
}

TEST_F(RenderTest, ASecondCameraDrawsIntoItsTextureAndOnlyItsLayers) {
  const int preview = engine::Layers::Get("Preview");
  Look({0, 2, -10}, {0, 1, 0});
  auto& side = Look({100, 2, -10}, {100, 1, 0});
  side.target = std::make_shared<engine::RenderTexture>(engine::RenderTexture{.size = {64, 64}});
  side.layers = 1u << preview;
  side.clearColour = {0, 0, 0, 0};
  auto& pet = Put(Ball(1, 0x38DCA8), {100, 0, 0});
  pet.GetObject().SetLayer(preview);
  Put(Ball(1, 0x38DCA8), {100, 0, 3});  // on the default layer: not for the preview
  Frame();
  ASSERT_NE(side.target->texture, 0u);
  EXPECT_EQ(side.target->drawn, 1u);
  EXPECT_EQ(renderer->Stats().cameras, 2);
  // One mesh on the preview camera; the main camera sees neither ball, being 100 units away.
  EXPECT_EQ(renderer->Stats().meshes, 1);
  Picture view{side.target->size, platform::GlRenderer::Capture(*side.target)};
  EXPECT_EQ(view.AtFraction(.5f, .5f).a, 255) << "the pet fills the middle";
  EXPECT_GT(view.AtFraction(.5f, .5f).g, view.AtFraction(.5f, .5f).r);
  EXPECT_EQ(view.AtFraction(.02f, .02f).a, 0) << "the corner keeps the clear colour";
}

TEST_F(RenderTest, APortraitFillsItsMiddleOnAClearGround) {
  auto image = engine::Icons::Of().Portrait(Ball(1, 0xFFE04A), {0, 20, 0}, 64);
  Frame();
  EXPECT_EQ(renderer->Stats().portraits, 1);
  EXPECT_EQ(image->drawn, 1u);
  ASSERT_NE(image->texture, 0u);
  Picture picture{image->size, platform::GlRenderer::Capture(*image)};
  EXPECT_EQ(picture.AtFraction(.5f, .5f).a, 255);
  EXPECT_GT(picture.AtFraction(.5f, .5f).Brightness(), 300) << "lit gold";
  EXPECT_EQ(picture.At(0, 0).a, 0);
  // Framed to fill: the ball reaches close to both sides along the middle row.
  EXPECT_EQ(picture.AtFraction(.15f, .5f).a, 255);
  EXPECT_EQ(picture.AtFraction(.85f, .5f).a, 255);
  EXPECT_EQ(picture.AtFraction(.5f, .03f).a, 0) << "but not beyond its own height";
  Frame();
  EXPECT_EQ(renderer->Stats().portraits, 0) << "drawn once";
}

TEST_F(RenderTest, ManyPortraitsAreDrawnAFewAFrameUntilAllAre) {
  std::vector<std::shared_ptr<engine::RenderTexture>> images;
  for (int i = 0; i < 5; i++) images.push_back(engine::Icons::Of().Portrait(Ball(1, 0xFFE04A), {0, 20, 0}, 32));
  std::vector<int> perFrame;
  for (int f = 0; f < 4; f++) {
    Frame();
    perFrame.push_back(renderer->Stats().portraits);
  }
  EXPECT_EQ(perFrame, (std::vector<int>{2, 2, 1, 0}));
  for (auto& image : images) EXPECT_EQ(image->drawn, 1u);
}

TEST_F(RenderTest, ALaterCameraWithASeeThroughClearDrawsOverTheFirst) {
  const int overlay = engine::Layers::Get("Overlay");
  auto& first = Look({0, 2, -12}, {0, 1, 0});
  first.layers = ~(1u << overlay);
  auto& second = Look({0, 2, -12}, {0, 1, 0});
  second.priority = 1;
  second.layers = 1u << overlay;
  second.clearColour = {0, 0, 0, 0};
  Put(Ball(.8f, 0x68C84C), {1.1f, 0, 0});
  Put(Ball(.8f, 0xD80C70), {-1.1f, 0, 0}).GetObject().SetLayer(overlay);
  Picture p = Frame();
  // The view looks along +z, so +x is on the right.
  Rgba right = p.AtFraction(.8f, .5f), left = p.AtFraction(.2f, .5f);
  EXPECT_GT(right.g, right.r) << "the first camera's green ball survives the second camera";
  EXPECT_GT(left.r, left.g) << "the second camera's pink ball is drawn over it";
}

}  // namespace
}  // namespace rendertest
