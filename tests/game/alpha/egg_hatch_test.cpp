/*
 * Evolves an egg into a dragon through the evolution handler alone, with no controller and no
 * feeding, and checks when each part happens. Evolve starts the hatch, the glow rises, the models
 * swap once the hatch time is over, and the new level is reached when the dragon's closing
 * timeline gives its signal. Sounds and effects are noticed through the event broadcaster, the
 * rest by looking at the models. The last test plays the closing sequence by itself, with and
 * without its signal.
 */
#include <gtest/gtest.h>

#include "alpha_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/timeline/director.h"
#include "game/alpha/egg_evolution_sequence_overrider.h"
#include "game/alpha/evolution_complete_timeline_listener.h"
#include "game/eggs/egg_renderer.h"

namespace tollmere {
namespace {

// HATCHING_SFX must differ from HATCHED_SFX and from the handler's EVOLVE_SFX_ID, since those two
// are expected to be unheard at a time when the first has already played.
constexpr int HATCHING_SFX = 15, HATCHED_SFX = 3, HATCHED_FX = 11;
// The signal has to come later than the new model's pop and well before the timeline's end, or the
// tests could not tell the three apart.
constexpr float SIGNAL_AT = .6f, TIMELINE_END = 1.5f;

// A shell that rests until told to hatch.
std::shared_ptr<const engine::AnimatorController> EggClips() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters.push_back({.name = EggRenderer::START_HATCHING, .type = engine::ParameterType::Trigger});
  engine::Layer base{.name = "Base"};
  // The clips pose nothing, because the test reads just the name of the current state.
  base.states.push_back({.name = "Rest", .clip = engine::Clip::FromFunction(1, true, [](float, engine::Pose&) {})});
  base.states.push_back({.name = "Hatching", .clip = engine::Clip::FromFunction(2, false, [](float, engine::Pose&) {})});
  // A duration of 0 means no blend, so a single frame after the trigger is enough to be in
  // Hatching.
  base.transitions.push_back({.from = "Rest", .to = "Hatching", .when = {{.parameter = EggRenderer::START_HATCHING}},
                              .duration = 0});
  c->layers.push_back(std::move(base));
  return c;
}

std::shared_ptr<const engine::Timeline> Hop(bool withSignal) {
  auto t = std::make_shared<engine::Timeline>();
  t->duration = TIMELINE_END;
  if (withSignal) t->signals.push_back({.time = SIGNAL_AT, .name = EvolutionCompleteTimelineListener::SEQUENCE_DONE});
  return t;
}

// Level 0 an egg that hatches, level 1 a dragon whose evolution closes with a timeline.
class EggThenDragon : public IAlphaDragonRendererProvider {
 public:
  explicit EggThenDragon(engine::Scene& scene) : scene_(scene) {}
  std::vector<AlphaDragonRenderer*> GetAlphaDragonRenderers(int) override {
    engine::Object& egg = scene_.Create("Egg");
    egg.SetActive(false);
    auto& shell = egg.Add<engine::MeshRenderer>();
    auto& animator = egg.Add<engine::Animator>();
    animator.SetController(EggClips());
    auto& look = egg.Add<EggRenderer>();
    // The egg's look and its model share one mesh renderer, so the glow can be read through the
    // model.
    look.renderer = shell;
    look.animator = animator;
    // With this component the egg hatches where another model would swell.
    auto& hatch = egg.Add<EggEvolutionSequenceOverrider>();
    hatch.eggRenderer = look;
    hatch.sfxId = HATCHING_SFX;
    hatch.hatchedSFXID = HATCHED_SFX;
    hatch.fxId = HATCHED_FX;
    auto& eggModel = egg.Add<AlphaDragonRenderer>();
    eggModel.meshRenderer = shell;
    eggModel.animator = animator;
    egg.Add<TestRoar>();  // the egg's own first showing ends at once in the test

    engine::Object& dragon = scene_.Create("Dragon");
    dragon.SetActive(false);
    auto& director = dragon.Add<engine::Director>();
    director.SetTimeline(Hop(true));
    // There is no TestRoar on the dragon: this listener is its closing sequence, so the timeline
    // decides when the level-up ends.
    auto& listener = dragon.Add<EvolutionCompleteTimelineListener>();
    listener.playableDirector = director;
    auto& dragonModel = dragon.Add<AlphaDragonRenderer>();
    dragonModel.meshRenderer = dragon.Add<engine::MeshRenderer>();
    // Both models are switched on only after both have been put together.
    egg.SetActive(true);
    dragon.SetActive(true);
    // The place in the list is the level: 0 for the egg, 1 for the dragon.
    return {&eggModel, &dragonModel};
  }

 private:
  engine::Scene& scene_;
};

class EggHatchTest : public AlphaTest {
 protected:
  void SetUp() override {
    AlphaTest::SetUp();
    EventBroadcaster::GetSubject<Events::PlaySFX>().Subscribe(world, [this](const Events::PlaySFX& e) {
      heard.push_back(e.sfxId);
    });
    EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(world, [this](const Events::PlayFX& e) {
      seen.push_back(e.effectId);
    });
    // This member hides AlphaTest's handler of the same name. Build is not called, so the base
    // class's own pointers stay null and helpers such as Feed or ReachNextLevel cannot be used
    // here.
    handler = &world.Create("Models").Add<AlphaDragonEvolutionHandler>();
    handler->SetUp(provider);
    handler->Initialize(0);
    handler->OnLevelUpSequenceDone().Subscribe(world, [this] { done++; });
    Frame();
  }
  bool Heard(int id) const { return std::find(heard.begin(), heard.end(), id) != heard.end(); }
  AlphaDragonRenderer& Egg() { return *handler->Renderer(0); }
  AlphaDragonRenderer& Dragon() { return *handler->Renderer(1); }
  // Reads one colour channel of the egg's emission as the measure of the glow.
  float Glow() { return Egg().meshRenderer->material.emission.x; }

  EggThenDragon provider{world};
  AlphaDragonEvolutionHandler* handler = nullptr;
  std::vector<int> heard, seen;
  int done = 0;
};

TEST_F(EggHatchTest, TheEggHatchesForItsHatchTimeThenTheModelsSwap) {
  ASSERT_EQ(handler->RendererCount(), 2u);
  float hatchTime = Egg().GetObject().Get<EggRenderer>()->hatchTime;
  // The times below rest on this value. With the glow full at three quarters of 2 s, it takes 1.5
  // s to rise, so half a second gives about .33.
  ASSERT_EQ(hatchTime, 2);
  handler->Evolve(0, 1);
  EXPECT_TRUE(Heard(HATCHING_SFX));
  Frame();
  EXPECT_TRUE(Egg().animator->CurrentState().IsName("Hatching")) << "the hatch clip starts at once";

  Run(.5f);
  EXPECT_NEAR(Glow(), .5f / (hatchTime * EggRenderer::GLOW_SHARE), .03f) << "the glow rises linearly";
  EXPECT_EQ(Egg().GetObject().LocalScale().x, 1) << "an egg does not swell";
  Run(hatchTime * EggRenderer::GLOW_SHARE - .5f + FRAME);
  EXPECT_NEAR(Glow(), 1, 1e-3f) << "white at three quarters of the hatch";

  // Brings the time since Evolve to 1.92 s, just short of the 2 s hatch. The next run adds 8
  // frames and takes it to 2.08 s.
  Run(hatchTime * (1 - EggRenderer::GLOW_SHARE) - .1f - FRAME);
  EXPECT_TRUE(Egg().GetObject().ActiveSelf()) << "still hatching just before its time";
  EXPECT_FALSE(Dragon().GetObject().ActiveSelf());
  EXPECT_FALSE(Heard(HATCHED_SFX));
  EXPECT_FALSE(Heard(AlphaDragonEvolutionHandler::EVOLVE_SFX_ID));

  Run(.1f + 3 * FRAME);
  EXPECT_TRUE(Heard(HATCHED_SFX));
  EXPECT_NE(std::find(seen.begin(), seen.end(), HATCHED_FX), seen.end());
  EXPECT_FALSE(Egg().GetObject().ActiveSelf());
  EXPECT_TRUE(Dragon().GetObject().ActiveSelf());
  EXPECT_EQ(handler->AlphaRenderer().Value().Get(), &Dragon());
  EXPECT_TRUE(Heard(AlphaDragonEvolutionHandler::EVOLVE_SFX_ID)) << "the usual swap follows the hatch";
}

TEST_F(EggHatchTest, TheLevelUpEndsOnTheTimelinesSignalNotItsEndOrThePop) {
  handler->Evolve(0, 1);
  Run(Egg().GetObject().Get<EggRenderer>()->hatchTime + 2 * FRAME);
  ASSERT_TRUE(Dragon().GetObject().ActiveSelf());
  auto* director = Dragon().GetObject().Get<engine::Director>();
  EXPECT_TRUE(director->Playing()) << "the new model's closing timeline plays";

  Run(AlphaDragonRenderer::POP_TIME + FRAME);
  EXPECT_EQ(done, 0) << "the pop is over but the signal has not come";
  // The dragon is already showing, but the handler keeps the old level until the closing sequence
  // is done.
  EXPECT_EQ(handler->CurrentLevel(), 0);
  // Together with the run above, this passes SIGNAL_AT and still stays far from TIMELINE_END.
  Run(SIGNAL_AT - AlphaDragonRenderer::POP_TIME);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(handler->CurrentLevel(), 1);
  EXPECT_TRUE(director->Playing()) << "ended by the signal, before the timeline's own end";
  Run(TIMELINE_END);
  EXPECT_EQ(done, 1) << "the timeline's end is no second end";
}

// A timeline that lacks its signal, or a model put away mid-play, must not hold the level-up for ever.
TEST_F(EggHatchTest, ATimelineSequenceEndsOnceWhateverStopsIt) {
  // The rows without a signal stop three frames before or after the timeline's end: at 1.44 s no
  // end is expected, at 1.56 s one.
  struct Case {
    const char* what;
    bool withSignal;
    bool putAway;
    float waited;
    int ends;
  } cases[] = {
      {"the signal ends it", true, false, SIGNAL_AT + FRAME, 1},
      {"not yet at the signal", true, false, SIGNAL_AT - 3 * FRAME, 0},
      {"no signal: playing on", false, false, TIMELINE_END - 3 * FRAME, 0},
      {"no signal: its end ends it", false, false, TIMELINE_END + 3 * FRAME, 1},
      {"put away mid-play", true, true, FRAME, 1},
  };
  for (const Case& c : cases) {
    engine::Object& o = world.Create("Closing");
    auto& director = o.Add<engine::Director>();
    director.SetTimeline(Hop(c.withSignal));
    auto& listener = o.Add<EvolutionCompleteTimelineListener>();
    listener.playableDirector = director;
    int ends = 0;
    // Subscribed before Play, so an end reported straight away would be counted as well.
    listener.OnSequenceDone().Subscribe(listener, [&] { ends++; });
    listener.Play();
    // Deactivating has to count as the end by itself, since this row waits one frame and the
    // signal is not due until .6 s.
    if (c.putAway) o.SetActive(false);
    Run(c.waited);
    EXPECT_EQ(ends, c.ends) << c.what;
    // The listener's callback refers to ends, which goes away with this pass of the loop, so the
    // object is destroyed and a frame is run first.
    o.Destroy();
    Frame();
  }
}

}  // namespace
}  // namespace tollmere
