#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/traders/trader_fixture.h"

namespace tollmere {
namespace {

class RevealTest : public TraderTest {
 protected:
  void SetUp() override {
    TraderTest::SetUp();
    engine::Object& cameras = world.Create("Cameras");
    auto& manager = cameras.Add<CameraManager>();
    manager.guideCamera = world.Create("Guide", &cameras).Add<engine::VirtualCamera>();
    guide.SetUp(manager);
  }
  void Enter(int worldId, int alphaLevel) {
    MakeTrader(worldId);
    levels = std::make_unique<SavedLevel>(alphaLevel);
    alpha = &world.Create("Alpha").Add<AlphaDragonController>();
    World w{worldId, worldId};
    alpha->Inject(w, *levels, camera, nullptr);
    alpha->Initialize();
    reveal.Inject(w, alpha, guide, trader.merchant);
    reveal.Initialize();
  }
  bool Shown() const { return trader.merchant->GetObject().ActiveSelf(); }

  GuideCameraController guide;
  NoCamera camera;
  std::unique_ptr<SavedLevel> levels;
  AlphaDragonController* alpha = nullptr;
  GemMerchantRevealSequencePlayer reveal;
};

struct EntryCase {
  int world;
  int alphaLevel;
  bool shownAtStart;
};

class RevealEntryTest : public RevealTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RevealEntryTest, UpToHisFirstIslandHeWaitsOnlyWhileTheDragonIsBelowLevel2) {
  Enter(GetParam().world, GetParam().alphaLevel);
  EXPECT_EQ(Shown(), GetParam().shownAtStart);
  EXPECT_EQ(reveal.Waiting(), !GetParam().shownAtStart);
}

INSTANTIATE_TEST_SUITE_P(Islands, RevealEntryTest,
                         ::testing::Values(EntryCase{1, 0, false}, EntryCase{2, 1, false}, EntryCase{2, 3, true},
                                           EntryCase{3, 1, false}, EntryCase{3, 2, true}, EntryCase{3, 4, true},
                                           EntryCase{4, 0, true}));

TEST_F(RevealTest, OnHisIslandHeAppearsUnderTheGuideCameraFiveFramesAfterTheEvolutionAtLevel2) {
  int appeared = 0, effects = 0, sounds = 0;
  std::vector<bool> active;
  reveal.OnGemMerchantAppear.Subscribe(reveal, [&] { appeared++; });
  EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(reveal, [&](const Events::PlayFX&) { effects++; });
  EventBroadcaster::GetSubject<Events::PlaySFX>().Subscribe(reveal, [&](const Events::PlaySFX&) { sounds++; });
  Enter(3, 1);
  trader.merchant->OnActiveSubject.Subscribe(reveal, [&](bool on) { active.push_back(on); });
  alpha->OnEvolvingSequenceDone.OnNext(3);  // not his level
  Run(1);
  EXPECT_TRUE(reveal.Waiting());
  alpha->OnEvolvingSequenceDone.OnNext(2);
  for (int i = 0; i < 4; i++) Frame();
  EXPECT_FALSE(guide.GuideCamera()->Enabled());
  Frame();
  Frame();
  EXPECT_TRUE(guide.GuideCamera()->Enabled());
  EXPECT_FALSE(Shown());
  Run(1.05f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(appeared, 1);
  EXPECT_EQ(effects, 1);
  EXPECT_GE(sounds, 1);
  EXPECT_EQ(active, std::vector<bool>{true});
  // Woken by the reveal, his stall is open for trade.
  EXPECT_EQ(trader.paid->Get(), "0/100");
  EXPECT_TRUE(trader.zone->GetObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace tollmere
