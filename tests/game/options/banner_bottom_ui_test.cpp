/*
 * Tests a screen piece that follows the ad banner, and a setter that passes a bound flag on to its
 * canvas. The piece looks for the ad layer when it is enabled, so a layer created later is noticed
 * at the next enabling. Once listening, it tracks whether the banner is shown.
 */
#include "game/options/banner_bottom_ui.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/ads/brisel_manager.h"

namespace tollmere {
namespace {

constexpr float FRAME = 1 / 50.f;

TEST(BannerBottomUITest, ItListensOnlyOnceTheAdLayerIsThereAndStaysWhereItWasPlaced) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Screens");
  engine::Object& piece = scene.Create("Piece");
  piece.SetPosition({3, 40, 0});
  auto& banner = piece.Add<BannerBottomUI>();
  engine.Frame(FRAME);
  EXPECT_FALSE(banner.Listening()) << "no ad layer yet";

  engine::Object& layer = scene.Create("Brisel");
  layer.Add<BriselManager>();
  auto& ads = layer.Add<BriselAds>();
  engine.Frame(FRAME);
  // Frames alone do not make the piece look again. It has to be switched off and on after the
  // layer exists.
  piece.SetActive(false);
  engine.Frame(FRAME);
  piece.SetActive(true);
  engine.Frame(FRAME);
  ASSERT_TRUE(banner.Listening()) << "a later enabling subscribes";

  ads.ShowAds(Brisel::Sdk::AdsType::Banner, 1, 0, "banner", "");
  EXPECT_TRUE(banner.Raised());
  // Raised is a state of its own: it turns true even though the position keeps its value.
  EXPECT_EQ(piece.Position(), glm::vec3(3, 40, 0)) << "a banner of no height moves nothing";
  ads.DestroyBanner();
  EXPECT_FALSE(banner.Raised());
  EXPECT_EQ(piece.Position(), glm::vec3(3, 40, 0));
}

TEST(CanvasSetterTest, TheBoundValueSwitchesTheCanvas) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Screens");
  engine::Object& screen = scene.Create("Screen");
  auto& canvas = screen.Add<engine::Canvas>();
  auto& setter = screen.Add<CanvasSetter>();
  setter.canvas = canvas;
  setter.SetValue(false);
  EXPECT_FALSE(canvas.Enabled());
  setter.SetValue(true);
  EXPECT_TRUE(canvas.Enabled());
}

}  // namespace
}  // namespace tollmere
