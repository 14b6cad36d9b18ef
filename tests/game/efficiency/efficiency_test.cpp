// The efficiency buff and its potions: using, watching for one, the slot showing for good, the pick-up that
// grows, flies into the player and is counted, and workers of a later island starting buffed.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/data_fixture.h"
#include "game/efficiency/efficiency_buff_carry_over.h"
#include "game/efficiency/efficiency_buff_controller.h"
#include "game/efficiency/efficiency_potion.h"
#include "game/efficiency/potion_slot.h"
#include "game/efficiency/potion_slot_context.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/hud/resources_ui.h"
#include "game/player/player.h"
#include "game/workers/worker_dragon.h"

namespace tollmere {
namespace {

// A sixteenth has an exact binary value, so adding up frames brings in no rounding drift.
constexpr float FRAME = 1 / 16.f;

// Stands in for the ad service and answers inside Show itself, so the outcome is settled before
// the caller gets control back.
class Video : public IRewardedAdAdapter {
 public:
  bool watched = true;
  int shown = 0;
  engine::Observable<engine::Unit> OnReady() const override { return {}; }
  bool IsReady(std::string_view) override { return true; }
  void Show(ZQXRVPositionName, engine::Lifetime&, std::function<void()> success, std::function<void()> fail) override {
    shown++;
    watched ? success() : fail();
  }
};

class EfficiencyTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    DatabaseCenter::Register(std::make_unique<EfficiencyBuffDataBase>());
    DatabaseCenter::Register(std::make_unique<RVTicketDatabase>());
    potions = DatabaseCenter::Get<EfficiencyBuffDataBase>();
    // The links follow the flow of the buff: the controller starts it in the buff system, which
    // runs on the timers and writes the time left into status, where SecondsLeft reads it.
    buffs.Inject(timers, status);
    controller.Inject(buffs);
    EventBroadcaster::GetSubject<Events::EfficiencyBuffEnabled>().Subscribe(listener, [this] { starts++; });
    EventBroadcaster::GetSubject<Events::EfficiencyBuffDisabled>().Subscribe(listener, [this] { ends++; });
  }
  // Steps the engine and then the two systems by hand, as the tests own them and nothing else
  // ticks them. The small allowance keeps rounding from adding a frame, so Run(FRAME) is exactly
  // one step and Run(20) is 320.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) {
      engine.Frame(FRAME);
      timers.Tick();
      buffs.Tick();
    }
  }
  // Gives -1 when no buff is running, which keeps that apart from a buff in its last second, which
  // reads 0.
  int SecondsLeft() const {
    auto running = status.Find(EfficiencyBuffController::BUFF_ID);
    return running ? running->TimeLeft.Value() : -1;
  }
  // Built on first use, so a test can set the potion count beforehand, or reset slot and call this
  // again to get the slot of a later island.
  PotionSlotContext& Slot() {
    if (!slot) slot = std::make_unique<PotionSlotContext>(*potions, controller, video);
    return *slot;
  }

  TimerSystem timers;
  TimedBuffStatusContext status;
  TimedBuffSystem buffs;
  EfficiencyBuffController controller;
  Video video;
  EfficiencyBuffDataBase* potions = nullptr;
  std::unique_ptr<PotionSlotContext> slot;
  engine::Lifetime listener;
  int starts = 0, ends = 0;
};

TEST_F(EfficiencyTest, APotionUsedWhileTheBuffRunsAddsAMinute) {
  potions->SetEfficiencyItemCount(2);
  Slot().OnUse();
  Run(FRAME);
  EXPECT_EQ(potions->EfficiencyItemCount(), 1);
  EXPECT_TRUE(controller.IsBuffOn().Value());
  Run(20);
  Slot().OnUse();
  Run(FRAME);
  EXPECT_EQ(potions->EfficiencyItemCount(), 0);
  // Two potions give 120 seconds, and 20 seconds and two frames have passed: 119.875 less 20
  // leaves 99.875, shown as 99 whole seconds.
  EXPECT_EQ(SecondsLeft(), 99);
  EXPECT_TRUE(Slot().IsActiveAdsButton().Value()) << "none left: the slot offers a video";
  Run(100);
  // The second potion lengthens the running buff rather than starting another, so each event is
  // heard once.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(controller.IsBuffOn().Value());
  Restart();
  // The fallback of -1 differs from the expected 0, so a saved value that is no number cannot pass
  // for a count of none.
  EXPECT_EQ(SaveStore::Load(EfficiencyBuffDataBase::SAVE_ID)->AsInt(-1), 0) << "each use is saved at once";
}

TEST_F(EfficiencyTest, NoPotionNoBuff) {
  Slot().OnUse();
  Run(FRAME);
  EXPECT_EQ(potions->EfficiencyItemCount(), 0);
  EXPECT_EQ(starts, 0);
}

TEST_F(EfficiencyTest, AWatchedVideoGivesAPotionAndUsesItOnlyWhileNoBuffRuns) {
  struct Case {
    const char* what;
    bool buffRunning;
    bool watched;
    int videos, seconds;
  };
  // One frame after the start, a 60 second buff reads 59 and a 30 second buff reads 29; -1 means
  // that no buff was started.
  const Case cases[] = {
      {"watched, no buff", false, true, 1, 59},
      {"not watched", false, false, 1, -1},
      {"buff running: no video is offered", true, true, 0, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    video.watched = c.watched;
    video.shown = 0;
    if (c.buffRunning) controller.StartBuff(30);
    Slot().OnShowAds();
    Run(FRAME);
    EXPECT_EQ(video.shown, c.videos);
    EXPECT_EQ(SecondsLeft(), c.seconds);
    EXPECT_EQ(potions->EfficiencyItemCount(), 0) << "a watched video's potion is used at once";
    // Longer than the longest buff of 60 seconds, so the next row starts with none running.
    Run(61);
  }
}

TEST_F(EfficiencyTest, TheSlotShowsFromTheFirstPotionOnForGood) {
  EXPECT_FALSE(Slot().IsActiveSlot().Value());
  potions->SetEfficiencyItemCount(1);
  EXPECT_TRUE(Slot().IsActiveSlot().Value());
  EXPECT_EQ(Slot().PotionCount().Value(), 1);
  EXPECT_FALSE(Slot().IsActiveAdsButton().Value());
  Slot().OnUse();
  EXPECT_TRUE(Slot().IsActiveSlot().Value());
  // Destroying the context and building a new one shows that the slot stays visible because of the
  // stored count, not because of something the old context remembered.
  slot.reset();
  EXPECT_TRUE(Slot().IsActiveSlot().Value()) << "remembered at none left, in a later island's slot";
  EXPECT_TRUE(Slot().IsActiveAdsButton().Value());
}

// Adds a world with a player and three colliders, of which only touch, on the player's own object,
// may pick up a potion.
class PotionPickUpTest : public EfficiencyTest {
 protected:
  void SetUp() override {
    EfficiencyTest::SetUp();
    engine.Service<engine::Resources>().AddTemplate(EfficiencyPotionGenerator::TEMPLATE_PATH, [](engine::Object* parent) -> engine::Object& {
      // Without a parent the clone goes into the active scene, since Create needs a scene either
      // way.
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create("Potion", parent);
      o.Add<engine::SphereCollider>(engine::SphereShape{.radius = 1, .trigger = true});
      o.Add<EfficiencyPotion>();
      return o;
    });
    engine.Service<engine::Resources>().AddTemplate(EfficiencyPotionGenerator::GUIDE_PATH, [this](engine::Object* parent) -> engine::Object& {
      // Counting in the template is enough to see how often the guide was made.
      guides++;
      return engine::Engine::Current().scenes.Active()->Create("Guide", parent);
    });
    engine::Object& p = world.Create("Player");
    // Set apart from where the potions drop, at the origin, so that a potion has a way to fly.
    p.SetPosition({4, 0, 0});
    player = &p.Add<Player>();
    touch = &p.Add<engine::SphereCollider>(engine::SphereShape{.radius = .5f});
    stranger = &world.Create("Pig").Add<engine::SphereCollider>();
    reach = &world.Create("Interaction", &p).Add<engine::SphereCollider>(engine::SphereShape{.radius = 2, .trigger = true});
  }
  engine::Scene& world = engine.scenes.CreateEmpty("World004");
  Player* player = nullptr;
  engine::Collider* touch = nullptr;
  engine::Collider* stranger = nullptr;
  engine::Collider* reach = nullptr;  // a zone of the player's, on a child of it
  int guides = 0;
};

TEST_F(PotionPickUpTest, APotionGrownOutIsCountedOnceItReachesThePlayer) {
  EfficiencyPotionGenerator dropper;
  EfficiencyPotion* potion = dropper.GenerateEfficiencyPotion({0, 0, 0});
  ASSERT_NE(potion, nullptr);
  Run(EfficiencyPotion::GROW_SECONDS / 2);
  // Arrives halfway through the growing and must be dropped, not kept for later, which the wait
  // below confirms.
  potion->OnTriggerEnter(*touch);
  Run(1);
  EXPECT_EQ(potions->EfficiencyItemCount(), 0) << "a touch while it grows is not a pick-up";
  potion->OnTriggerEnter(*stranger);
  EXPECT_TRUE(potion->IsActivated()) << "only the player picks it up";
  potion->OnTriggerEnter(*reach);
  EXPECT_TRUE(potion->IsActivated()) << "only the player's own collider, not a zone on a child of it";
  potion->OnTriggerEnter(*touch);
  potion->OnTriggerEnter(*touch);
  Run(EfficiencyPotion::FLIGHT_SECONDS / 2);
  EXPECT_EQ(potions->EfficiencyItemCount(), 0) << "counted when it arrives";
  // Together with the half above this makes one and a half flights, so the potion has surely
  // landed.
  Run(EfficiencyPotion::FLIGHT_SECONDS);
  EXPECT_EQ(potions->EfficiencyItemCount(), 1) << "a second touch during its flight counts nothing";
  EXPECT_EQ(guides, 1);
  EXPECT_FALSE(EfficiencyPotionGenerator::IsFirstTrigger());

  // The same clone, back from its pool, is heard once more, and the guide does not show again.
  dropper.DropPotion({0, 0, 0});
  // One frame beyond the growing time, because a touch before that is ignored.
  Run(EfficiencyPotion::GROW_SECONDS + FRAME);
  // DropPotion is used without a result here, so the clone is looked up in the scene.
  for (EfficiencyPotion* again : world.FindComponents<EfficiencyPotion>()) again->OnTriggerEnter(*touch);
  Run(1);
  EXPECT_EQ(potions->EfficiencyItemCount(), 2);
  EXPECT_EQ(guides, 1);
}

TEST_F(EfficiencyTest, WorkersOfAnIslandComposedWhileTheBuffRunsStartBuffed) {
  engine::Scene& world = engine.scenes.CreateEmpty("World002");
  engine::Object& egg = world.Create("Worker");
  egg.SetActive(false);  // still in its egg
  WorkerDragon& worker = egg.Add<WorkerDragon>();
  worker.SetWorkplaceData(2);
  // Taken before any buff is running, as the value the buffed cooldown must fall below.
  float resting = worker.GetAttackCooldown();
  // The order matters: the row without a buff must come first, as the buff started in the second
  // row would still be running.
  for (bool running : {false, true}) {
    SCOPED_TRACE(running);
    if (running) controller.StartBuff(60);
    EfficiencyBuffCarryOver carry;
    carry.Inject({&worker}, controller);
    // The carry-over looks at the controller at this point, so the buff has to be started before
    // it, and a new one is made for each row.
    carry.Initialize();
    EXPECT_EQ(worker.Buff().IsBuff(), running);
    EXPECT_EQ(worker.GetAttackCooldown() < resting, running);
  }
}


TEST_F(EfficiencyTest, TheSlotSitsUnderTheRowsShowsFromTheFirstPotionAndUsesOneAPress) {
  engine::Scene& hud = engine.scenes.CreateEmpty("World001");
  engine::Object& column = hud.Create("ResourcesUI");
  column.Add<engine::RectTransform>();
  auto& resources = column.Add<ResourcesUI>();
  hud.Create("GemSlot", &column).Add<engine::RectTransform>();
  column.Children().back()->Add<GemSlot>();
  engine::Object& slotObject = hud.Create("PotionSlot", &column);
  auto& rect = slotObject.Add<engine::RectTransform>();
  auto& slot = slotObject.Add<PotionSlot>();
  // The part that is shown and hidden is a child, so the slot's own object stays active and can
  // bring it back when a potion comes.
  engine::Object& body = hud.Create("Potion", &slotObject);
  body.Add<engine::RectTransform>();
  slot.body = body;
  slot.button = body.Add<engine::Button>();
  slot.Inject(controller, video, status);
  resources.Initialize();
  // Asking for a slot creates its row, so these two calls give the column two resource rows.
  resources.GetResourceSlot(2);
  resources.GetResourceSlot(1);
  Run(FRAME);
  // One step for the gem slot and two for the rows put the potion slot at three times the spacing.
  EXPECT_FLOAT_EQ(rect.settings.position.y, 3.f * resources.space) << "under the gems and two rows";
  EXPECT_FALSE(body.ActiveSelf()) << "no potion yet";

  // No frame is run between setting the count and the check, so the slot has to react to the
  // change at once.
  potions->SetEfficiencyItemCount(1);
  EXPECT_TRUE(body.ActiveSelf());
  slot.button->Click();
  EXPECT_EQ(potions->EfficiencyItemCount(), 0);
  EXPECT_TRUE(controller.IsBuffOn().Value());
  slot.button->Click();
  EXPECT_EQ(video.shown, 0) << "at none, while the buff runs, a press offers nothing";
}

}  // namespace
}  // namespace tollmere
