// The intro and the outro around an invasion, without a camera rig or a box template.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/goods/goods_fixture.h"
#include "game/invasions/creature_spawner.h"
#include "game/invasions/invasion_rules.h"
#include "game/invasions/invasion_show.h"
#include "game/player/player.h"

namespace tollmere {
namespace {

// Level 0 of 3 for good, since LevelUp does nothing, and requirement id 0 whatever is asked.
class NoLevels : public IAlphaDragonDataAdapter {
 public:
  uint64_t GetAlphaDragonRequirementsId(int, int) const override { return 0; }
  int GetLevelMax(int) const override { return 3; }
  int GetCurrentLevel(int) const override { return 0; }
  void LevelUp(int) override {}
};

class InvasionShowTest : public GoodsTest {
 protected:
  void SetUp() override {
    GoodsTest::SetUp();
    alpha = &world.Create("Alpha").Add<AlphaDragonController>();
    player = &world.Create("Player").Add<Player>();
    spawner = &world.Create("Spawn").Add<CreatureSpawner>();
    // The reward sequence is set up before the show that receives it, because the outro runs
    // through it.
    reward.Inject(island, guide, *alpha, levels, nullptr, nullptr);
    show.Inject(guide, nullptr, *player, nullptr, reward);
    // A count, not a flag, so that an outro reported twice would fail the tests.
    show.OnOutroDone().Subscribe(engine, [this] { outroDone++; });
    EventBroadcaster::GetSubject<Events::PlayBGM>().Subscribe(engine, [this](const Events::PlayBGM& e) { music.push_back(e.bgmId); });
  }

  World island{4, 4};
  NoLevels levels;
  // The show is declared after the guide and the reward it was given, so it is destroyed before
  // them.
  GuideCameraController guide;
  InvasionEventRewardSequence reward;
  InvasionInOutPlayer show;
  AlphaDragonController* alpha = nullptr;
  Player* player = nullptr;
  CreatureSpawner* spawner = nullptr;
  int outroDone = 0;
  std::vector<int> music;
};

TEST_F(InvasionShowTest, TheIntroHoldsTheStickAndPlaysTheInvasionMusic) {
  show.PlayIntro(*spawner);
  // The lock is looked at after one frame, not straight after the call. The 4.6 seconds that
  // follow must cover the rest of the intro.
  Frame();
  EXPECT_TRUE(JoystickLock::IsLocked());
  Run(4.6f);
  EXPECT_FALSE(JoystickLock::IsLocked());
  // The whole list is compared, so the silence must come first and no other music may be asked
  // for.
  EXPECT_EQ(music, (std::vector<int>{InvasionInOutPlayer::SILENCE_BGM, InvasionInOutPlayer::START_INVASION_BGM}));
}

// The outro is asked for one second in. At three seconds the intro still holds it back, and by
// five both are over.
TEST_F(InvasionShowTest, AnOutroAskedForDuringTheIntroWaitsForItsEnd) {
  show.PlayIntro(*spawner);
  Run(1);
  show.PlayOutro();  // every invader fell at once
  Run(2);
  EXPECT_EQ(outroDone, 0);
  EXPECT_EQ(music.back(), InvasionInOutPlayer::START_INVASION_BGM) << "the island's music waits too";
  Run(2);
  EXPECT_EQ(outroDone, 1);
  EXPECT_EQ(music.back(), InvasionInOutPlayer::NORMAL_BGM);
}

TEST_F(InvasionShowTest, WithoutAnIntroTheOutroEndsWithTheRewardSequence) {
  show.PlayOutro();
  // No box template is registered in this test, so a tenth of a second is enough.
  Run(.1f);
  EXPECT_EQ(outroDone, 1) << "no box to show: the reward sequence ends at once";
}

// With the game's box on hand, each outro drops one beside the alpha dragon, the camera on it while it grows, and
// the next invasion's box takes the next place in the rows.
TEST_F(InvasionShowTest, EachOutroDropsABoxBesideTheAlphaDragonWithTheCameraOnIt) {
  // Registered under the sequence's own constant, so the two names cannot drift apart. The box is
  // created in its parent's scene, so the template needs a parent, and boxMesh is linked before
  // the box is handed over.
  engine.Service<engine::Resources>().AddTemplate(std::string(InvasionEventRewardSequence::BOX_TEMPLATE),
                                                  [](engine::Object* parent) -> engine::Object& {
                                                    engine::Object& o = parent->GetScene().Create("Box", parent);
                                                    o.Add<InvasionRewardBox>().boxMesh = o.GetScene().Create("Mesh", &o);
                                                    return o;
                                                  });
  // The table is empty, so the id 0 that NoLevels gives has no entry in it.
  DatabaseCenter::Register(std::make_unique<RequirementDatabase>(std::map<uint64_t, std::vector<ItemWithAmount>>{}));
  alpha->GetObject().SetPosition({10, 0, 5});
  constexpr float STEP = InvasionEventRewardSequence::STEP;
  const glm::vec3 beside = glm::vec3(10, 0, 5) + glm::vec3(InvasionEventRewardSequence::BOX_SIDE, 0, 0);

  show.PlayOutro();
  // The checks fall in the middle of the steps, away from their edges: at half a step the camera
  // is on its way, at 1.5 the box grows, at 2.5 the stick is free again, and at 3.5 the outro is
  // over.
  Run(STEP / 2);
  ASSERT_EQ(reward.Boxes().size(), 1u);
  InvasionRewardBox* box = reward.Boxes()[0].Get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetObject().Position(), beside + RewardBoxOffset(0)) << "no beacon: beside the dragon itself";
  EXPECT_TRUE(JoystickLock::IsLocked()) << "the camera goes to the box";
  EXPECT_FALSE(box->IsAppearing() || box->HasAppeared()) << "the camera arrives first";
  Run(STEP);
  // Either state will do, as the box may have finished growing within the step.
  EXPECT_TRUE(box->IsAppearing() || box->HasAppeared());
  EXPECT_TRUE(JoystickLock::IsLocked());
  Run(STEP);
  EXPECT_FALSE(JoystickLock::IsLocked());
  EXPECT_EQ(outroDone, 0);
  Run(STEP);
  EXPECT_EQ(outroDone, 1);

  show.PlayOutro();
  // One run covers the whole second outro, which ends after three steps.
  Run(3 * STEP + .1f);
  ASSERT_EQ(reward.Boxes().size(), 2u);
  ASSERT_NE(reward.Boxes()[1].Get(), nullptr);
  // Place 1 is offset by -3 in x, so the second box stands next to the first, not inside it.
  EXPECT_EQ(reward.Boxes()[1]->GetObject().Position(), beside + RewardBoxOffset(1));
  EXPECT_TRUE(reward.Boxes()[0]) << "the first box waits to be broken open";
  EXPECT_EQ(outroDone, 2);
}

}  // namespace
}  // namespace tollmere
