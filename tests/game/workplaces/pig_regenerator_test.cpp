// The pen's "more pigs" offer: it opens while the player stands by the pen and closes as it leaves or says no
// thanks, and a watched video puts a new pig on every spot where the pen's pigs first stood.
#include <gtest/gtest.h>

#include "../goods/goods_fixture.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/ads/rv_buttons.h"
#include "game/player/player.h"
#include "game/workplaces/pig_regenerator.h"

namespace tollmere {
namespace {

// A video that plays to the end, or is not to be had.
class Video : public IRewardedAdAdapter {
 public:
  bool ready = true;
  std::vector<std::string> asked;
  engine::Observable<engine::Unit> OnReady() const override { return {}; }
  bool IsReady(std::string_view placement) override {
    asked.emplace_back(placement);
    return ready;
  }
  // Success runs before Show returns and the failure callback is dropped, so a click that gets
  // this far has its reward at once, with no wait for a video in between.
  void Show(ZQXRVPositionName, engine::Lifetime&, std::function<void()> success, std::function<void()>) override {
    success();
  }
};

// Marks what the template builds. The two pigs SetUp puts in the pen are bare objects without it,
// so NewPigs() leaves them out and starts at 0.
struct Pig : engine::Component {};

class PigRegeneratorTest : public GoodsTest {
 protected:
  engine::Object& pen = world.Create("Pigs");
  engine::Object& screen = world.Create("More Pigs");
  engine::Button& sure = world.Create("Sure", &screen).Add<engine::Button>();
  engine::Button& noThanks = world.Create("No Thanks", &screen).Add<engine::Button>();
  MorePigsPopUp* popUp = nullptr;
  PigRegenerator* regenerator = nullptr;
  engine::Object& player = world.Create("Player");
  engine::Object& stranger = world.Create("Stranger");
  Video video;
  // The regenerator gets a pointer to this member. Each call builds under the parent it is handed,
  // and NewPigs() counts only what ends up beneath the pen.
  engine::Template pigTemplate = [this](engine::Object* parent) -> engine::Object& {
    engine::Object& o = world.Create("Pig", parent);
    o.Add<Pig>();
    return o;
  };

  void SetUp() override {
    GoodsTest::SetUp();
    // PigPositions() must later give back these two spots in this order, so the pigs are in the
    // pen before the regenerator is made and before the first frame.
    for (glm::vec3 at : {glm::vec3(1, 0, 2), glm::vec3(-3, 0, 4)}) world.Create("Pig", &pen).SetPosition(at);
    sure.GetObject().Add<RewardedAdButton>(&video);
    popUp = &screen.Add<MorePigsPopUp>();
    popUp->sureButton = *sure.GetObject().Get<RewardedAdButton>();
    popUp->noThanksButton = noThanks;
    engine::Object& gate = world.Create("Pen Gate");
    regenerator = &gate.Add<PigRegenerator>();
    regenerator->pigPrefab = &pigTemplate;
    regenerator->preysGroup = pen;
    regenerator->morePigsPopUp = *popUp;
    // Both bodies carry the same collider; apart from the name, the Player component is the one
    // difference the trigger has to go by.
    player.Add<Player>();
    player.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.5f});
    stranger.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.5f});
    Frame();
  }
  engine::Collider& ColliderOf(engine::Object& o) { return *o.Get<engine::Collider>(); }
  int NewPigs() { return static_cast<int>(pen.GetAllInChildren<Pig>().size()); }
};

TEST_F(PigRegeneratorTest, TheOfferFollowsThePlayerAndNoThanks) {
  EXPECT_FALSE(popUp->Shown());  // closed from the start
  struct Step {
    const char* about;
    std::function<void()> act;
    bool shown;
  };
  // The steps share one pop-up, so each starts from where the one before left it: the stranger's
  // leaving expects true because the player is still there, and the player comes back so that no
  // thanks has something to close.
  const Step steps[] = {
      {"someone else comes by", [&] { regenerator->OnTriggerEnter(ColliderOf(stranger)); }, false},
      {"the player comes", [&] { regenerator->OnTriggerEnter(ColliderOf(player)); }, true},
      {"someone else leaves", [&] { regenerator->OnTriggerExit(ColliderOf(stranger)); }, true},
      {"the player leaves", [&] { regenerator->OnTriggerExit(ColliderOf(player)); }, false},
      {"the player comes back", [&] { regenerator->OnTriggerEnter(ColliderOf(player)); }, true},
      {"no thanks", [&] { noThanks.Click(); }, false},
  };
  for (const Step& s : steps) {
    s.act();
    Frame();
    EXPECT_EQ(popUp->Shown(), s.shown) << s.about;
  }
  EXPECT_EQ(NewPigs(), 0);
}

TEST_F(PigRegeneratorTest, AWatchedVideoPutsAPigOnEveryFirstSpot) {
  EXPECT_EQ(regenerator->PigPositions(), (std::vector<glm::vec3>{{1, 0, 2}, {-3, 0, 4}}));
  regenerator->OnTriggerEnter(ColliderOf(player));
  Frame();
  sure.Click();
  Frame();
  // One entry exactly: from opening the offer to the reward, the placement is asked about once.
  EXPECT_EQ(video.asked, std::vector<std::string>{MorePigsPopUp::PLACEMENT});
  EXPECT_FALSE(popUp->Shown());
  std::vector<glm::vec3> at;
  for (Pig* pig : pen.GetAllInChildren<Pig>()) at.push_back(pig->GetObject().Position());
  // Compared in order as well as place, so the new pigs must come out in the order the spots were
  // recorded.
  EXPECT_EQ(at, regenerator->PigPositions());
  EXPECT_EQ(pen.Children().size(), 4u);  // the pigs still there stay

  // Closed, the button no longer answers; with no video to be had, nothing comes.
  sure.Click();
  Frame();
  // A second reward would have made this 4, two more for the same two spots.
  EXPECT_EQ(NewPigs(), 2);
  video.ready = false;
  regenerator->OnTriggerEnter(ColliderOf(player));
  Frame();
  sure.Click();
  Frame();
  EXPECT_EQ(NewPigs(), 2);
}

}  // namespace
}  // namespace tollmere
