// The pet that follows the player: it waits near the following point and flies after it, wears the selected
// pet's model, and each of its abilities takes effect when the pet is chosen and is taken back when another is.
#include "game/pets/pet_description_generator.h"
#include "game/pets/pet_world_fixture.h"

namespace tollmere {
namespace {

// State 0 is idle. The pet leaves it when the following point gets too far off and returns to it
// on arrival.
TEST_F(PetWorldTest, ThePetWaitsNearThePlayerAndFliesAfterItWhenLeftBehind) {
  ComposeIsland();
  EXPECT_EQ(pet->GetObject().Parent(), nullptr) << "it moves in the world on its own";
  Run(.3f);
  EXPECT_EQ(pet->StateId(), 0) << "at the following point it waits";
  player->GetObject().SetPosition({1.5f, 0, 0});  // 1.5 from the point: still near enough
  Run(.3f);
  EXPECT_EQ(pet->StateId(), 0);
  // The jump to 8 puts the point well out of reach; a tenth of a second is enough for the pet to
  // start.
  player->GetObject().SetPosition({8, 0, 0});
  Run(.1f);
  EXPECT_EQ(pet->StateId(), PetDragon::START_FOLLOWING);
  Run(3);
  EXPECT_EQ(pet->StateId(), 0) << "arrived";
  EXPECT_LT(pet->GetDistanceToFollowingPoint(), 2.f);
}

TEST_F(PetWorldTest, ThePetWearsTheSelectedPetsModelAndNoneWithoutAPet) {
  ComposeIsland();
  EXPECT_EQ(pet->CurrentRenderer(), nullptr);
  Choose(2);
  ASSERT_NE(pet->CurrentRenderer(), nullptr);
  EXPECT_FLOAT_EQ(pet->CurrentRenderer()->GetObject().LocalPosition().y, .5f);
  // A reference that turns empty once the object is destroyed, so the test can ask about the old
  // model without touching freed memory.
  engine::Ref<engine::Object> first(pet->CurrentRenderer()->GetObject());
  Choose(4);
  // The old model is looked at after a frame has passed, not right after the choice.
  Frame();
  EXPECT_FALSE(first) << "the old model goes";
  ASSERT_NE(pet->CurrentRenderer(), nullptr);
  Choose(3);
  EXPECT_EQ(pet->CurrentRenderer(), nullptr) << "a pet without a model template helps unseen";
  // The ability is there although no model is: the two are set up independently.
  EXPECT_EQ(pet->Abilities().size(), 1u);
}

TEST_F(PetWorldTest, TheSpeedAbilityAddsToThePlayersSpeedUntilAnotherPetIsChosen) {
  ComposeIsland();
  // The speed is compared with its value before the choice, so the test does not depend on the
  // player's level table.
  float before = levels->Speed().Value();
  Choose(2);  // speed +0.5
  EXPECT_FLOAT_EQ(levels->Speed().Value(), before + .5f);
  Choose(1);
  EXPECT_FLOAT_EQ(levels->Speed().Value(), before);
}

TEST_F(PetWorldTest, TheStockAbilityRaisesEveryWorkPlacesStockUntilAnotherPetIsChosen) {
  ComposeIsland();
  EXPECT_EQ(placeStock->Capacity(), 0);
  // This pet has two abilities, and only the stack limit of 4 may reach the work place. A capacity
  // of 5 or 9 would mean that the inventory ability leaked into it.
  Choose(6);  // stack_limit 4, inventory 5
  EXPECT_EQ(placeStock->Capacity(), 4);
  Choose(1);
  EXPECT_EQ(placeStock->Capacity(), 0);
}

TEST_F(PetWorldTest, TheInventoryAbilityCarriesGoodsBeyondTheBagAndLosesThemWithThePet) {
  ComposeIsland();
  Choose(3);  // inventory 5
  EXPECT_EQ(carried->Capacity(), 5);
  // Fills the bag and then the pet's 5 places. The next good has nowhere to go and is refused.
  for (int i = 0; i < BAG + 5; i++) EXPECT_TRUE(intake->Collect(Spawn(FRUIT))) << i;
  Collectable& more = Spawn(FRUIT);
  EXPECT_FALSE(intake->Collect(more)) << "bag and pet both full";
  EXPECT_EQ(carried->StockedCount(), 5);
  // The goods are noted before the change as references that notice destruction, because the pet's
  // inventory is empty afterwards.
  std::vector<engine::Ref<Collectable>> onPet;
  for (Collectable* good : carried->GetInventory()) onPet.emplace_back(*good);
  Choose(2);
  Run(.1f);
  EXPECT_EQ(carried->StockedCount(), 0);
  EXPECT_EQ(bag->GetInventory().size(), size_t(BAG)) << "the pet's stock left the bag";
  // A lost good may be destroyed or merely switched off, and either counts.
  for (auto& good : onPet) EXPECT_TRUE(!good || !good->GetObject().ActiveInHierarchy()) << "the goods on the pet are lost";
  EXPECT_FALSE(intake->Collect(Spawn(FRUIT))) << "only the bag is left, and it is full";
}

// A task the test offers by hand.
class OfferedTask : public IPetTask {
 public:
  // The kind is fixed for the task's life; it is what an ability compares with its key.
  explicit OfferedTask(PetSolveTaskType type) : type_(type) {}
  void StartTask(PetDragon& pet) override {
    pet_ = &pet;
    starts++;
  }
  void CompleteTask() override {
    // A task that never started, or has already ended, completes without effect. This is why a
    // withdrawn task that no pet took still counts 0.
    if (!pet_) return;
    completions++;
    // The pointer is cleared before the pet is told, so a call back into this method from the pet
    // stops at the check above and counts nothing twice.
    std::exchange(pet_, nullptr)->CompleteTask();
  }
  PetSolveTaskType GetSolveTaskType() const override { return type_; }
  int starts = 0, completions = 0;

 private:
  PetSolveTaskType type_;
  PetDragon* pet_ = nullptr;
};

// Offers one task at a time to a pet and withdraws it again, so each case starts with an idle pet
// and no task listed.
TEST_F(PetWorldTest, ASolveTaskAbilityTakesOnlyTheKindsOfItsKey) {
  struct Case {
    int pet;
    PetSolveTaskType offered;
    bool taken;
  };
  // 1: attack_fruitpig, 4: attack_all, 14: attack_creature then attack_fish.
  const Case cases[] = {
      {1, PetSolveTaskType::DragonFruit, true}, {1, PetSolveTaskType::Pig, true},  {1, PetSolveTaskType::Fish, false},
      {4, PetSolveTaskType::Fish, true},        {4, PetSolveTaskType::Hunt, false}, {14, PetSolveTaskType::Hunt, true},
      {14, PetSolveTaskType::Fish, true},       {14, PetSolveTaskType::Pig, false},
  };
  ComposeIsland();
  for (const Case& c : cases) {
    Choose(c.pet);
    // A new task for each case, so its counters start at 0.
    auto task = std::make_shared<OfferedTask>(c.offered);
    followee->EnqueueTask(task);
    Run(.05f);
    EXPECT_EQ(task->starts == 1, c.taken) << c.pet << " offered " << int(c.offered);
    EXPECT_EQ(pet->CurrentTask() == task.get(), c.taken);
    if (c.taken) EXPECT_EQ(pet->StateId(), PetDragon::START_TASK);
    // Withdrawing a running task completes it through the pet, which then goes back to idle.
    followee->DequeueTask(task.get());
    EXPECT_EQ(task->completions, c.taken ? 1 : 0) << "a withdrawn task ends";
    Run(.05f);
    EXPECT_EQ(pet->StateId(), 0) << "a pet without a task returns to idle";
  }
  // Damage and shot pause follow the ability that handed the task over.
  Choose(14);
  auto fish = std::make_shared<OfferedTask>(PetSolveTaskType::Fish);
  followee->EnqueueTask(fish);
  Run(.05f);
  // Pet 14 has two abilities. The values here belong to the one for fish, as that one handed this
  // task over.
  EXPECT_EQ(pet->Attack, 3);
  EXPECT_FLOAT_EQ(pet->AttackFrequency, .5f);
  Choose(1);
  EXPECT_EQ(fish->completions, 1) << "choosing another pet ends the task it runs";
  EXPECT_EQ(pet->CurrentTask(), nullptr);
}

// Tasks are served in the order they came, except that a hunt goes ahead of those already waiting.
// Reading the next task does not remove it.
TEST_F(PetWorldTest, TheFolloweeOffersHuntsFirstAndIgnoresWhatItDoesNotHold) {
  ComposeIsland();
  auto fruit = std::make_shared<OfferedTask>(PetSolveTaskType::DragonFruit);
  auto fish = std::make_shared<OfferedTask>(PetSolveTaskType::Fish);
  auto huntTask = std::make_shared<OfferedTask>(PetSolveTaskType::Hunt);
  // Clearing and removing on an empty list must change nothing.
  followee->ClearPetTask();  // nothing to clear
  followee->DequeueTask(fish.get());  // nothing listed
  EXPECT_FALSE(followee->HavePetTask());
  followee->EnqueueTask(fruit);
  followee->EnqueueTask(fish);
  EXPECT_EQ(followee->GetPetTask(), fruit);
  followee->EnqueueTask(huntTask);
  EXPECT_EQ(followee->GetPetTask(), huntTask);
  // With the hunt gone the fruit is first again: the hunt went ahead without disturbing the order
  // of the rest.
  followee->DequeueTask(huntTask.get());
  EXPECT_EQ(followee->GetPetTask(), fruit);
  followee->DequeueTask(fruit.get());
  EXPECT_EQ(followee->GetPetTask(), fish);
  followee->DequeueTask(fish.get());
  EXPECT_FALSE(followee->HavePetTask());
}

}  // namespace
}  // namespace tollmere

namespace tollmere {
namespace {

TEST_F(PetTest, ThePetsDescriptionHasALinePerAbility) {
  Compose();
  // Pet 4 has a task ability and a speed ability, and each gives one line in the order of the
  // abilities.
  EXPECT_EQ(PetDescriptionGenerator::Generate(*Pets().GetPetData(4), system->GetPetDragonAbilities(4)),
            "Help Works\nSpeed +0.5\n");
  // The stock ability still takes its line, left empty, so the inventory text begins on the second
  // one.
  EXPECT_EQ(PetDescriptionGenerator::Generate(*Pets().GetPetData(6), system->GetPetDragonAbilities(6)),
            "\nInventory +5\n")
      << "a stock ability has no words of its own";
}

}  // namespace
}  // namespace tollmere
