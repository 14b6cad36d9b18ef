// The treasure box as the island builds it: it stands in its grid, three blows play its opening (the lid flies up,
// the glow comes out, coins and a chime at their moments), and its pop-up shows when the opening is over and takes
// the box away when closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/models/model_library.h"
#include "content/effects/effects.h"
#include "content/treasure_boxes/treasure_box_look.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/treasure_box_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/treasure_boxes/treasure_box.h"
#include "game/treasure_boxes/treasure_box_loader.h"
#include "game/treasure_boxes/treasure_box_open_handler.h"

namespace content {
namespace {

using namespace tollmere;
constexpr float FRAME = 1.f / 60;

class TreasureBoxLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DatabaseCenter::Register(std::make_unique<TreasureBoxDatabase>("world,box_id,reward_type\n2,201,2\n"));
    EventBroadcaster::GetSubject<Events::PlaySFX>().Subscribe(engine, [this](const Events::PlaySFX& e) { sounds.push_back(e.sfxId); });
    EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(engine, [this](const Events::PlayFX& e) { effects.push_back(e.effectId); });
    DressTreasureBoxLoader(loader, scene, engine.Service<ModelLibrary>());
    World island{2, 2};
    loader.Inject(island);
    handler.Inject(nullptr, loader);
    handler.Initialize();
    loader.Initialize();
    ASSERT_EQ(loader.Boxes().size(), 1u);
    box = loader.Boxes()[0];
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += FRAME) engine.Frame(FRAME);
  }
  int Count(const std::vector<int>& ids, int id) { return static_cast<int>(std::ranges::count(ids, id)); }
  engine::Object& Part(const char* name) { return *box->GetObject().Find(name); }
  float LidTurn() {  // degrees the lid has swung up about its hinge
    return glm::degrees(glm::angle(Part("Mesh/Body/Lid").LocalRotation()));
  }
  engine::Button* Close() {
    for (engine::Button* b : scene.FindComponents<engine::Button>())
      if (b->GetObject().Name() == "Close" && b->ActiveAndEnabled()) return b;
    return nullptr;
  }

  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("World002");
  TreasureBoxLoader loader;
  TreasureBoxOpenHandler handler;
  engine::Ref<TreasureBox> box;
  std::vector<int> sounds, effects;
};

TEST_F(TreasureBoxLookTest, TheBoxIsATargetOfTheAxe) {
  EXPECT_EQ(box->GetObject().Layer(), engine::Layers::Get("TreasureBox"));
  EXPECT_FALSE(Part("Mesh/Body/Glow").ActiveSelf()) << "no glow while shut";
}

TEST_F(TreasureBoxLookTest, TheOpeningPlaysItsStepsInOrder) {
  box->Hit();
  box->Hit();
  EXPECT_EQ(Count(sounds, Sfx::CHOP), 2) << "each blow is heard";
  box->Hit();
  Run(.2f);  // squeezing, still shut
  EXPECT_LT(LidTurn(), 10);
  EXPECT_FALSE(Part("Mesh/Body/Glow").ActiveSelf());
  EXPECT_EQ(Count(sounds, Sfx::UNLOCK), 0);
  Run(.3f);  // the lid flies up, the glow comes out with coins
  EXPECT_GT(LidTurn(), 90);
  EXPECT_TRUE(Part("Mesh/Body/Glow").ActiveSelf());
  EXPECT_EQ(Count(sounds, Sfx::UNLOCK), 1);
  EXPECT_EQ(Count(effects, Fx::COINS), 1);
  EXPECT_EQ(Count(sounds, Sfx::CONFETTI), 0);
  Run(.5f);  // the chime
  EXPECT_EQ(Count(sounds, Sfx::CONFETTI), 1);
  Run(1);
  EXPECT_GT(LidTurn(), 90) << "open it stays";
  EXPECT_TRUE(Part("Mesh/Body/Glow").ActiveSelf());
  EXPECT_EQ(Count(sounds, Sfx::UNLOCK), 1) << "each step once";
}

TEST_F(TreasureBoxLookTest, ThePopUpComesAfterTheOpeningAndItsCloseTakesTheBoxAway) {
  for (int i = 0; i < 3; i++) box->Hit();
  Run(2.2f);
  EXPECT_FALSE(Close()) << "not while the box opens";
  Run(.5f);
  engine::Button* close = Close();
  ASSERT_TRUE(close);
  engine::Object* root = &close->GetObject();
  while (root->Parent()) root = root->Parent();
  EXPECT_EQ(root->Name(), "Box201");
  close->Click();
  Run(1);
  EXPECT_FALSE(box);
  EXPECT_FALSE(Close());
}

}  // namespace
}  // namespace content
