// The worker made sick for recordings: key A has it ask for its goods again, scared, and the goods paid into
// its zone heal it: happy, then itself again.
#include <gtest/gtest.h>

#include "engine/input/keys.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/requirements/paying_fixture.h"
#include "game/workers/worker_dragon_emotion.h"
#include "game/workers/worker_dragon_sick.h"

namespace tollmere {
namespace {

constexpr uint64_t CURE = 9001;
constexpr int HEAL_FX = 42;

class SickWorkerTest : public PayingTest {
 protected:
  void SetUp() override {
    PayingTest::SetUp();
    Require(CURE, {{FRUIT, 2}});
    Payments().Pay(CURE, FRUIT, 2);  // healthy to begin with: paid in full before
    engine::Object& o = world.Create("Worker Dragon");
    engine::Object& ring = world.Create("Zone", &o);
    handler = &o.Add<RequirementHandler>();
    emotion = &o.Add<WorkerDragonEmotionController>();
    zone = &ring.Add<Beacon>();
    auto& controller = ring.Add<ConsumeController>();
    sick = &o.Add<WorkerDragonSick>();
    sick->requirementId = CURE;
    sick->healId = HEAL_FX;
    sick->beacon = *zone;
    sick->consumeController = controller;
    sick->requirementHandler = *handler;
    sick->emotion = *emotion;
    EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(engine, [this](const Events::PlayFX& e) {
      if (e.effectId == HEAL_FX) heals++;
    });
    Frame();
  }
  void PressA() {
    engine.Service<engine::KeyInput>().down = {'a'};
    Frame();
    engine.Service<engine::KeyInput>().down.clear();
    Frame();  // the worker's mood changes at its next step
  }

  RequirementHandler* handler = nullptr;
  WorkerDragonEmotionController* emotion = nullptr;
  Beacon* zone = nullptr;
  WorkerDragonSick* sick = nullptr;
  int heals = 0;
};

TEST_F(SickWorkerTest, KeyAMakesItAskAgainAndPayingHealsIt) {
  EXPECT_FALSE(zone->GetObject().ActiveSelf());
  EXPECT_EQ(sick->GetRequirements(), nullptr);

  PressA();
  EXPECT_TRUE(sick->Sick());
  EXPECT_TRUE(zone->GetObject().ActiveSelf());
  EXPECT_TRUE(emotion->IsScared());
  EXPECT_EQ(Left(*handler, FRUIT), 2);  // the earlier payment is forgotten
  ASSERT_NE(sick->GetRequirements(), nullptr);

  TestPlayer& player = Player({FRUIT, FRUIT, FRUIT});
  StandIn(*zone, player);
  Run(WorkerDragonSick::FLIGHT_TIME + 0.3f);
  EXPECT_EQ(Count(player.Inventory(), FRUIT), 1);  // only what was asked
  EXPECT_EQ(zone->PlayerInside(), nullptr);        // the last good sends the player out
  EXPECT_FALSE(sick->Sick());
  EXPECT_EQ(heals, 1);
  EXPECT_TRUE(emotion->IsHappy());
  EXPECT_EQ(sick->GetRequirements(), nullptr);
  Run(WorkerDragonSick::HAPPY_TIME);
  EXPECT_TRUE(emotion->IsNormal());

  PressA();  // sick again, as often as the recording wants
  EXPECT_TRUE(emotion->IsScared());
  EXPECT_EQ(Left(*handler, FRUIT), 2);
}

}  // namespace
}  // namespace tollmere
