// The island's pet egg at its clear: it shows up at the alpha dragon on the default layer, goes to the player, and
// the clear goes on once the player has received it, or at once when there is no egg to show.
#include "engine/core/layers.h"
#include "game/pets/pet_egg_receiving_sequence_player.h"
#include "game/pets/pet_fixture.h"
#include "game/player/player_celebrations.h"

namespace tollmere {
namespace {

class Hands : public IItemReceiver {
 public:
  engine::Observable<> OnReceivingDone() const override { return done; }
  void Receive(engine::Object& item) override { received = item; }
  engine::Subject<> done;
  engine::Ref<engine::Object> received;
};

class PetEggHandOverTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    engine.Service<engine::Resources>().AddTemplate(std::string(PetDatabase::EGG_PREFABS) + "Egg1",
                                                    [](engine::Object* parent) -> engine::Object& {
                                                      engine::Scene& s = *engine::Engine::Current().scenes.Active();
                                                      engine::Object& o = s.Create("Egg", parent);
                                                      o.SetLayer(engine::Layers::Get("Preview"));
                                                      s.Create("Shell", &o).SetLayer(engine::Layers::Get("Preview"));
                                                      return o;
                                                    });
    source.SetPosition({3, 2, 1});
    player.Use(&source, &hands);
  }

  engine::Object& source = world.Create("Alpha Dragon");
  Hands hands;
  PetEggReceivingSequencePlayer player;
  int ended = 0;
};

TEST_F(PetEggHandOverTest, TheEggGoesFromTheAlphaDragonToThePlayerAndTheClearWaitsForIt) {
  player.Play(*Pets().GetPetData(1)).Subscribe(engine, [this] { ended++; });
  ASSERT_TRUE(hands.received);
  EXPECT_EQ(hands.received->Position(), glm::vec3(3, 2, 1));
  EXPECT_EQ(hands.received->Layer(), engine::Layers::Get("Default"));
  EXPECT_EQ(hands.received->Children().front()->Layer(), engine::Layers::Get("Default"));
  Run(.5f);
  EXPECT_EQ(ended, 0);
  hands.done.OnNext();
  EXPECT_EQ(ended, 1);
}

TEST_F(PetEggHandOverTest, WithoutAnEggModelTheClearGoesOnAtOnce) {
  player.Play(*Pets().GetPetData(2)).Subscribe(engine, [this] { ended++; });
  EXPECT_FALSE(hands.received);
  Frame();
  Frame();
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace tollmere
