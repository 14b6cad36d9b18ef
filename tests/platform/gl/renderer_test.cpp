#include "platform/gl/renderer.h"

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
