/*
 * Checks the pieces of the heads-up display one by one: the level progress bar, the column of
 * carried goods, distance scaling, the list bubble, the gem burst, the pop-up canvas and the
 * button sound. The bar and the column share the Hud fixture, which lays out canvas elements by
 * hand and owns the engine, the scene and a level source. The other tests each make an engine of
 * their own. Animated results are read after a set number of 1/50 second frames, so the expected
 * values depend on how long the animations last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/collectable.h"
#include "game/hud/elastic_button.h"
#include "game/hud/goods_effect_ui.h"
#include "game/hud/progress_ui.h"
#include "game/hud/resources_ui.h"
#include "game/hud/screen_pieces.h"
#include "game/hud/world_ui_scaling.h"
#include "game/tutorials/tutorial_fixture.h"

namespace tollmere::testing {
namespace {

// A level source that the tests drive by hand. Tests set count and level before the bar is
// initialized, and use LevelUp for a change the bar should animate.
class Dragon : public IAlphaProgress {
 public:
  int LevelCount() const override { return count; }
  int CurrentLevel() const override { return level; }
  engine::Observable<int> OnLevelUpSequenceDone() const override { return evolved; }
  // The level is raised before it is published, so a listener that asks CurrentLevel gets the same
  // number as the one it was sent.
  void LevelUp() {
    level++;
    evolved.OnNext(level);
  }
  int count = 5, level = 0;
  engine::Subject<int> evolved;
};

class Hud : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1 / 50.f, POINT_WIDTH = 100;

  engine::Object& Element(engine::Object& parent, std::string name, glm::vec2 size = glm::vec2(POINT_WIDTH)) {
    engine::Object& o = world.Create(std::move(name), &parent);
    o.Add<engine::RectTransform>(engine::RectSettings{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .size = size});
    return o;
  }

  // The mark is a child of its point, so hiding the point hides the mark with it, and the mark can
  // be scaled on its own when it pops.
  ProgressCheckPoint& CheckPoint(engine::Object& parent) {
    engine::Object& o = Element(parent, "CheckPoint");
    auto& point = o.Add<ProgressCheckPoint>();
    point.checkMark = Element(o, "Mark");
    return point;
  }

  // A bar as the scene lays it out, with some check points of its own.
  ProgressUI& Bar(int scenePoints) {
    // The bar gets a chosen number of ready-made points, which may be fewer or more than the
    // levels. The gauge starts with no width because Initialize works the width out. Callers still
    // have to call Initialize, after setting the dragon's level and count.
    engine::Object& canvas = world.Create("Hud");
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::RectTransform>();
    engine::Object& bar = Element(canvas, "Progress", {900, 100});
    auto& progress = bar.Add<ProgressUI>();
    engine::Object& gauge = Element(bar, "Gauge", {0, 30});
    progress.gaugeRect = *gauge.Get<engine::RectTransform>();
    progress.gaugeImage = gauge.Add<engine::Image>(engine::ImageSettings{.fill = engine::FillMethod::Horizontal});
    points = &Element(bar, "Points");
    for (int i = 0; i < scenePoints; i++) CheckPoint(*points);
    progress.checkPointsParent = *points;
    progress.invasionUIParent = Element(bar, "Invasion");
    // Called when the scene has too few points. The copy goes under the parent it is given, which
    // is why the tests can count the children of that parent.
    progress.copyCheckPoint = [this](engine::Object& parent) -> ProgressCheckPoint& { return CheckPoint(parent); };
    World island{1, 1};
    progress.Inject(island, dragon);
    return progress;
  }

  // Hidden points are left out, so the length of the result is also the number of points on show.
  // CheckPoints itself may still hold the surplus ones.
  std::vector<bool> Checked(ProgressUI& bar) {
    std::vector<bool> marks;
    for (auto& p : bar.CheckPoints())
      if (p->GetObject().ActiveSelf()) marks.push_back(p->IsChecked());
    return marks;
  }
  float Fill(ProgressUI& bar) { return bar.gaugeImage->settings.amount; }

  // Steps whole frames until the time is used up. The sum is a float, so rounding can add one
  // frame more than the division suggests, and tests should leave some slack around an animation's
  // end.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += FRAME) engine.Frame(FRAME);
  }

  // The engine must stay declared before the world, since members are initialized in order of
  // declaration and the scene is created from the engine.
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  Dragon dragon;
  engine::Object* points = nullptr;
};

TEST_F(Hud, AFreshIslandOfFiveLevelsCopiesTheMissingPointsAndChecksTheFirst) {
  auto& bar = Bar(3);
  bar.Initialize();
  EXPECT_EQ(bar.CheckPoints().size(), 5u);
  EXPECT_EQ(points->Children().size(), 5u);
  EXPECT_EQ(Checked(bar), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(Fill(bar), 0);
  // Five points have four gaps between them, each a point's width plus 20, so the gauge is 480
  // wide.
  EXPECT_FLOAT_EQ(bar.gaugeRect->settings.size.x, (POINT_WIDTH + 20) * 4);
  EXPECT_FALSE(bar.invasionUIParent->ActiveSelf());
}

TEST_F(Hud, ReloadedAtLevelTwoThePointsUpToItAreChecked) {
  dragon.level = 2;
  auto& bar = Bar(3);
  bar.Initialize();
  // Levels count from zero, so level 2 checks the points 0, 1 and 2. The last level of five is 4,
  // and 2 / 4 gives the half-filled gauge.
  EXPECT_EQ(Checked(bar), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_FLOAT_EQ(Fill(bar), 0.5f);
}

TEST_F(Hud, AnIslandWithFewerLevelsHidesTheSurplusPointsAndShortensTheGauge) {
  dragon.count = 3;
  auto& bar = Bar(5);
  bar.Initialize();
  // Five points stand in the scene and three levels are wanted, so two are hidden. The two gaps
  // left make a gauge 240 wide.
  EXPECT_EQ(Checked(bar).size(), 3u);
  EXPECT_FLOAT_EQ(bar.gaugeRect->settings.size.x, (POINT_WIDTH + 20) * 2);
}

TEST_F(Hud, TheLastLevelUpFillsTheGaugeThenPopsItsPoint) {
  dragon.count = 4;
  dragon.level = 2;
  auto& bar = Bar(1);
  bar.Initialize();
  // With four levels the last one is 3, so the gauge goes from 2/3 to 3/3. The readings follow the
  // order of the animation: after 0.3 s the gauge is still moving and the point unchecked, after
  // 0.6 s it is full and the point checked, and by 1 s the mark's pop has settled at its normal
  // size.
  dragon.LevelUp();
  Run(0.3f);
  EXPECT_GT(Fill(bar), 2 / 3.f);
  EXPECT_LT(Fill(bar), 1);
  EXPECT_FALSE(bar.CheckPoints()[3]->IsChecked());
  Run(0.3f);
  EXPECT_FLOAT_EQ(Fill(bar), 1);
  EXPECT_TRUE(bar.CheckPoints()[3]->IsChecked());
  Run(0.4f);
  EXPECT_NEAR(bar.CheckPoints()[3]->checkMark->LocalScale().x, 1, 1e-3f);
}

TEST_F(Hud, FillAmountIsTheLevelOverTheLastLevel) {
  struct Case {
    int level, count;
    float fill;
  };
  // The last case has a single level, where the last level is 0 and a plain division would be zero
  // by zero. The fill has to be 0 there.
  for (Case c : {Case{0, 5, 0}, Case{2, 5, .5f}, Case{3, 4, 1}, Case{1, 4, 1 / 3.f}, Case{0, 1, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.level << " of " << c.count);
    EXPECT_FLOAT_EQ(ProgressUI::GetFillAmount(c.level, c.count), c.fill);
  }
}

TEST_F(Hud, AnInvasionSwapsThePanelsAndItsEndSwapsThemBack) {
  auto& bar = Bar(1);
  bar.Initialize();
  bar.SwitchToInvasionUI();
  // The new panel comes in with a scale animation, so its size is read after a second, when it
  // must have come to rest at 1.
  Run(1);
  EXPECT_FALSE(bar.checkPointsParent->ActiveSelf());
  EXPECT_TRUE(bar.invasionUIParent->ActiveSelf());
  EXPECT_NEAR(bar.invasionUIParent->LocalScale().x, 1, 1e-3f);
  bar.SwitchToCheckPointsUI();
  Run(1);
  EXPECT_TRUE(bar.checkPointsParent->ActiveSelf());
  EXPECT_FALSE(bar.invasionUIParent->ActiveSelf());
}

// The column, with a gem slot and two pooled rows; a third kind of good makes a row of its own.
class Column : public Hud {
 protected:
  // The rows are made before Initialize so that the column finds them as its pool, and the gem
  // slot is shown or hidden by then too, because it decides where the first row goes. Only when
  // both pooled rows are taken is slotTemplate asked for another.
  ResourcesUI& MakeColumn(bool gemShown = true) {
    engine::Object& canvas = world.Create("Hud");
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::RectTransform>();
    engine::Object& column = Element(canvas, "Resources", {200, 800});
    auto& resources = column.Add<ResourcesUI>();
    gem = &Element(column, "Gem");
    gem->Add<GemSlot>();
    gem->SetActive(gemShown);
    for (int i = 0; i < 2; i++) Row(column);
    resources.slotTemplate = [this](engine::Object& parent) -> ResourceSlot& { return Row(parent); };
    resources.SetUp(bag, nullptr);
    resources.Initialize();
    return resources;
  }
  ResourceSlot& Row(engine::Object& column) {
    engine::Object& row = Element(column, "Row", {200, 60});
    auto& slot = row.Add<ResourceSlot>();
    slot.countText = Element(row, "Count").Add<engine::Text>();
    return slot;
  }
  struct Shown {
    int id, count;
    float y;
    bool operator==(const Shown&) const = default;
  };
  // Reads back what the player would see, in the order the column keeps its slots. The count is
  // parsed from the text, and std::stoi throws if that text does not begin with a number, so a
  // blank count fails the test too.
  std::vector<Shown> Rows(ResourcesUI& resources) {
    std::vector<Shown> rows;
    for (auto& slot : resources.SlotsInUse())
      rows.push_back({slot->CollectableId(), std::stoi(slot->countText->Get()),
                      slot->GetObject().Get<engine::RectTransform>()->settings.position.y});
    return rows;
  }
  // Makes n separate goods of one kind and loads them singly, so the count in a row has to be
  // built up one load at a time.
  void Carry(int id, int n = 1) {
    for (int i = 0; i < n; i++) {
      auto& good = world.Create("Good").Add<Collectable>();
      good.collectableId = id;
      bag.Load(good);
    }
  }
  ListBag bag;
  engine::Object* gem = nullptr;
};

TEST_F(Column, RowsFollowTheGemCounterInAscendingId) {
  auto& resources = MakeColumn();
  Carry(2, 3);
  Carry(1);
  // Id 2 was picked up first, yet id 1 stands above it. With the gem counter on show the rows
  // start at 100, and each next one is 100 further on.
  EXPECT_EQ(Rows(resources), (std::vector<Shown>{{1, 1, 100}, {2, 3, 200}}));
  Carry(0, 2);  // a third kind: the pool is empty, a row is made
  EXPECT_EQ(Rows(resources), (std::vector<Shown>{{0, 2, 100}, {1, 1, 200}, {2, 3, 300}}));
}

TEST_F(Column, ARowStaysWithZeroWhenItsGoodsArePaidAway) {
  auto& resources = MakeColumn();
  Carry(2, 3);
  Carry(1);
  // Release gives up one good per call and something false when none of that id is left, which
  // ends the loop.
  while (bag.Release(2)) {
  }
  EXPECT_EQ(Rows(resources), (std::vector<Shown>{{1, 1, 100}, {2, 0, 200}}));
  EXPECT_TRUE(resources.GetResourceSlot(2).GetObject().ActiveSelf());
}

TEST_F(Column, WithoutTheGemCounterRowsStartAtTheTop) {
  auto& resources = MakeColumn(false);
  Carry(1);
  // The same single good stands at 100 when the gem counter is shown. With the counter hidden its
  // space is given up and the row moves to 0.
  EXPECT_EQ(Rows(resources), (std::vector<Shown>{{1, 1, 0}}));
}

TEST(DistanceScale, GrowsNearThePlayerAndShrinksAway) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& player = world.Create("Player");
  DistanceBaseScaleManager manager;
  manager.SetUp(player);
  engine::Object& bubble = world.Create("Bubble");
  // The bubble has a scale of its own before the scaler is added. The scaler multiplies it, so
  // every expected size below is twice the case's figure.
  bubble.SetLocalScale(2);
  auto& scaler = bubble.Add<DistanceBaseScaler>();
  scaler.minScaler = .5f;
  scaler.maxScaler = 1;
  engine.Frame(1 / 50.f);
  scaler.SetUp(manager);
  struct Case {
    // The scale follows the squared distance. In the last case that is 6.5, halfway between 4 and
    // 9. The expected .825 is not the middle of .4 and 1.4, which would be .9, but .75 times 1.1:
    // the middle of minScaler and maxScaler, times the middle of .8 and 1.4.
    glm::vec3 player;
    float scale;
  };
  // Heights do not count; 2 units and nearer is the largest, 3 and beyond the smallest.
  for (Case c : {Case{{1, 5, 1}, 1.4f}, Case{{0, 0, 2}, 1.4f}, Case{{3, 0, 0}, .4f}, Case{{0, 0, 7}, .4f},
                 Case{{std::sqrt(6.5f), 0, 0}, .825f}}) {
    SCOPED_TRACE(::testing::Message() << c.player.x << "," << c.player.z);
    player.SetPosition(c.player);
    manager.Tick();
    EXPECT_NEAR(bubble.LocalScale().x, 2 * c.scale, 1e-4f);
  }
}

TEST(ListBubble, ShowsTheHighestIdAtTheBottomAndSortsTheList) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& root = world.Create("Bubble");
  root.Add<engine::RectTransform>();
  auto& bubble = root.Add<ItemListBubble>();
  bubble.rowHeight = 50;
  bubble.spacing = 10;
  bubble.bottomPadding = 20;
  bubble.topPadding = 30;
  // One row more than the list has items, so that hiding an unused row is covered as well.
  for (int i = 0; i < 4; i++) {
    engine::Object& row = world.Create("Row", &root);
    row.Add<engine::RectTransform>();
    auto& r = row.Add<ItemRow>();
    r.countText = row.Add<engine::Text>();
    bubble.rows.push_back(r);
  }
  std::vector<ItemWithAmount> list{{1, 3}, {4, 10}, {2, 1}};
  bubble.OnValueChanged(list);
  // OnValueChanged reorders the caller's own list, highest id first. A caller that needs its
  // original order has to pass a copy.
  EXPECT_EQ(list, (std::vector<ItemWithAmount>{{4, 10}, {2, 1}, {1, 3}}));
  std::vector<std::string> bottomUp;
  for (auto& r : bubble.rows)
    if (r->GetObject().ActiveSelf()) bottomUp.push_back(r->countText->Get());
  EXPECT_EQ(bottomUp, (std::vector<std::string>{"+10", "+1", "+3"}));
  EXPECT_FALSE(bubble.rows[3]->GetObject().ActiveSelf());
  // A step is the row height plus the spacing, 50 + 10. The second row from the bottom therefore
  // stands one step above the bottom padding, at -80.
  EXPECT_FLOAT_EQ(bubble.rows[1]->GetObject().Get<engine::RectTransform>()->settings.position.y, -(20 + 60));
  // Three rows count as two steps here, so the height is 20 + 30 + 120 = 170.
  EXPECT_FLOAT_EQ(root.Get<engine::RectTransform>()->settings.size.y, 20 + 30 + 60 * 2);
}

TEST(GemBurst, FiveGemsSpreadEvenlyThenReachTheCounter) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& layer = world.Create("Effect");
  layer.Add<engine::RectTransform>();
  auto& effect = layer.Add<GoodsEffectUI>();
  std::vector<engine::Object*> images;
  for (int i = 0; i < 6; i++) {
    engine::Object& image = world.Create("Gem", &layer);
    image.Add<engine::RectTransform>();
    effect.goodsImages.push_back(image.Add<GoodsImage>());
    image.SetActive(false);
    images.push_back(&image);
  }
  const glm::vec2 from{400, 900}, counter{1000, 60};
  effect.DoCanvasToCanvas(from, counter, 5);
  for (int i = 0; i < 40; i++) engine.Frame(1 / 50.f);  // 0.8 s: spread, on the way in
  for (int i = 0; i < 30; i++) engine.Frame(1 / 50.f);  // 1.4 s: done
  EXPECT_FALSE(images[0]->ActiveSelf());
  // Replayed, halted once spread: the points on a circle of 150 at 0, 72, ... 288 degrees.
  effect.DoCanvasToCanvas(from, counter, 5);
  // 29 frames are 0.58 s, which is when the gems have spread and not yet left for the counter. If
  // the burst's timing changes, this count has to change with it.
  for (int i = 0; i < 29; i++) engine.Frame(1 / 50.f);
  for (int i = 0; i < 5; i++) {
    SCOPED_TRACE(i);
    float angle = glm::radians(72.f * i);
    glm::vec2 at = images[i]->Get<engine::RectTransform>()->settings.position;
    EXPECT_TRUE(images[i]->ActiveSelf());
    EXPECT_NEAR(glm::distance(at, from + 150.f * glm::vec2(std::cos(angle), std::sin(angle))), 0, 2);
  }
  // Six images are there and five gems were asked for, so the sixth must stay hidden.
  EXPECT_FALSE(images[5]->ActiveSelf());
  for (int i = 0; i < 30; i++) engine.Frame(1 / 50.f);
  EXPECT_NEAR(glm::distance(images[0]->Get<engine::RectTransform>()->settings.position, counter), 0, 1);
}

// A trader whose trade is completed by hand through the subject. Its position lies in the world,
// so the listener has to turn it into a point on the canvas before the burst can start there.
struct GemTrader : IGemTrader {
  engine::Subject<> completed;
  glm::vec3 at{.5f, .5f, 0};
  engine::Observable<> OnGemMerchantComplete() const override { return completed; }
  glm::vec3 Position() const override { return at; }
};

TEST(GemBurst, ACompletedGemTradeSendsFiveGemsFromTheTraderOnScreenIntoTheGemCounter) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::UiSystem::Get().screen.size = {1000, 2000};
  // With an identity camera the position is already in the range -1 to 1. Across, (.5 + 1) / 2 of
  // 1000 is 750. Downwards the axis is flipped, so (1 - .5) / 2 of 2000 is 500.
  engine::UiSystem::Get().screen.camera = glm::mat4(1);  // the trader at (.5, .5) stands at (750, 500)
  engine::Object& layer = world.Create("Effect");
  layer.Add<engine::RectTransform>();
  auto& effect = layer.Add<GoodsEffectUI>();
  std::vector<engine::Object*> images;
  for (int i = 0; i < 6; i++) {
    engine::Object& image = world.Create("Gem", &layer);
    image.Add<engine::RectTransform>();
    effect.goodsImages.push_back(image.Add<GoodsImage>());
    image.SetActive(false);
    images.push_back(&image);
  }
  engine::Object& column = world.Create("Resources");
  column.Add<engine::RectTransform>();
  auto& resources = column.Add<ResourcesUI>();
  engine::Object& counter = world.Create("Gem Counter", &column);
  counter.Add<engine::RectTransform>().settings.position = {300, 40};
  counter.Add<GemSlot>();
  GemTrader trader;
  GoodsEffectUIListener listener;
  listener.Inject(&effect, &resources, &trader);
  engine.Frame(1 / 50.f);

  trader.completed.OnNext();
  for (int i = 0; i < 29; i++) engine.Frame(1 / 50.f);  // spread around the trader
  for (int i = 0; i < 5; i++) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(images[i]->ActiveSelf());
    EXPECT_NEAR(glm::distance(images[i]->Get<engine::RectTransform>()->settings.position, glm::vec2(750, 500)),
                GoodsEffectUI::BURST_RADIUS, 2);
  }
  EXPECT_FALSE(images[5]->ActiveSelf()) << "five a trade";
  for (int i = 0; i < 30; i++) engine.Frame(1 / 50.f);
  // The target is asked for by the same function that gives an element's centre on the canvas, so
  // the check holds wherever the counter is laid out.
  EXPECT_NEAR(glm::distance(images[0]->Get<engine::RectTransform>()->settings.position,
                            GoodsEffectUI::CanvasCentreOf(counter)), 0, 1);
}

TEST(PopUp, AFirstCloseHidesAtOnceAndAnOpenDimsTheScreen) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& o = world.Create("PopUp");
  auto& canvas = o.Add<engine::Canvas>();
  o.Add<engine::RectTransform>();
  auto& popup = o.Add<PopUpCanvas>();
  engine::Object& dim = world.Create("Dim", &o);
  dim.Add<engine::RectTransform>();
  popup.screenImage = dim.Add<engine::Image>(engine::ImageSettings{.colour = glm::vec4(0, 0, 0, 0)});
  popup.windowRect = world.Create("Window", &o);
  // The pop-up has not been opened yet, so this close must skip its animation. The window keeps
  // its scale of 1, whereas an animated close would leave it at 0.
  popup.OnValueChanged(false);
  EXPECT_FALSE(canvas.Enabled());
  EXPECT_EQ(popup.windowRect->LocalScale().x, 1);  // no closing animation
  popup.OnValueChanged(true);
  EXPECT_TRUE(canvas.Enabled());
  for (int i = 0; i < 30; i++) engine.Frame(1 / 50.f);
  EXPECT_NEAR(popup.screenImage->settings.colour.a, .7f, 1e-3f);
  // Now the pop-up was open, so closing it is animated. The canvas may be switched off only after
  // the window has shrunk, or the shrinking would not be seen.
  popup.OnValueChanged(false);
  for (int i = 0; i < 30; i++) engine.Frame(1 / 50.f);
  EXPECT_FALSE(canvas.Enabled());
  EXPECT_NEAR(popup.windowRect->LocalScale().x, 0, 1e-3f);
}

// A screen button is heard when a press clicks it, and only then.
TEST(ElasticButton, AClickPlaysTheButtonSoundUnlessTheButtonIsOffOrSilent) {
  struct Case {
    const char* what;
    bool interactable, isPlaySound;
    std::vector<int> heard;
  };
  const Case cases[] = {
      {"a button that can be pressed", true, true, {ElasticButton::BUTTON_SFX_ID}},
      {"a button that cannot be pressed", false, true, {}},
      {"a silent button", true, false, {}},
  };
  for (const Case& c : cases) {
    // Each case has its own engine and its own list of sounds, so a sound from one case cannot be
    // counted in the next.
    engine::Engine engine;
    engine::Scene& world = engine.scenes.CreateEmpty("World001");
    std::vector<int> heard;
    EventBroadcaster::GetSubject<Events::PlaySFX>().Subscribe(engine, [&](const Events::PlaySFX& e) { heard.push_back(e.sfxId); });
    engine::Object& o = world.Create("Button");
    o.Add<engine::RectTransform>();
    auto& sound = o.Add<ElasticButton>();
    sound.isPlaySound = c.isPlaySound;
    auto& button = o.Add<engine::Button>();
    button.interactable = c.interactable;
    engine.Frame(1 / 50.f);
    button.Click();
    EXPECT_EQ(heard, c.heard) << c.what;
  }
}

}  // namespace
}  // namespace tollmere::testing
