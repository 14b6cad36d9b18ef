// The pet at work on an island: it shoots a fruit farm's trees while the player stands there and the fruit
// reaches the bag, it fishes at a pond (a catch the full bag refuses lands and shrinks away), and it hunts a
// monster near the player, before any harvest, until the monster falls.
#include "game/foundation/data/monster_database.h"
#include "game/foundation/pool/object_pool.h"
#include "game/monsters/monster.h"
#include "game/pets/pet_world_fixture.h"
#include "game/player/player_sensor.h"
#include "game/workplaces/harvest_task_work_place.h"
#include "game/workplaces/pond.h"

namespace tollmere {
namespace {

// A tree: each blow takes one of its hit points and drops a fruit to whoever struck.
class Tree : public engine::Component, public IHarvestable {
 public:
  // Lowered to 1 by tests that want a target to fall at the first shot.
  int hits = 3;
  int taken = 0;
  engine::Object& Transform() override { return GetObject(); }
  bool IsAlive() const override { return hits > 0; }
  float HPLeft() const override { return static_cast<float>(hits); }
  // The damage amount is ignored, so `taken` counts shots no matter how strong the pet's attack
  // is.
  void TakeDamage(IHarvester& harvester, float) override {
    if (hits <= 0) return;
    hits--;
    taken++;
    // The blow counts even when no fruit can be made; the harvester is then simply given nothing.
    if (Collectable* fruit = CollectableManager::Instantiate(FRUIT)) {
      // Placed before it is handed over, so that its flight to the bag starts at the tree.
      fruit->GetObject().SetPosition(GetObject().Position());
      harvester.Harvest({fruit});
    }
  }
};

class Field : public HarvestTaskWorkPlace {
 public:
  // Left empty so that a field holds just what Plant() adds; a field without trees is a valid
  // place with nothing to shoot.
  void Initialize() override {}
  void Plant(Tree& tree) { harvestables_.emplace_back(tree.GetObject()); }
};

// hp 5, out of the player's sight at 9: it stands still while the pet shoots it.
constexpr const char* MONSTER_TABLE =
    "id,hp,distance_perceive,distance_move,attack,distance_attack,delay_attack,speed_pursuit,speed_back,delay_respawn,delay_hit\n"
    "1,5,6,10,1,1.5,1.2,3,4,20,0.4\n";

class PetAtWorkTest : public PetWorldTest {
 protected:
  void SetUp() override {
    PetWorldTest::SetUp();
    DatabaseCenter::Register(std::make_unique<MonsterDatabase>(MONSTER_TABLE));
    AddGood("CollectablePrefabs/Default/Essence", Goods::ESSENCE);
    // Runs after AddGood(), so that the essence prefab is already there when the prefabs are
    // loaded.
    CollectableManager::LoadPrefabs("");
  }

  // A work place with its player zone and its offer to the pet.
  template <class Place>
  Place& MakePlace(glm::vec3 at, DragonWorkPlaceType type) {
    engine::Object& o = world.Create("Place");
    o.SetPosition(at);
    auto& place = o.Add<Place>();
    place.dragonWorkPlaceType = type;
    auto& zone = world.Create("Zone", &o).template Add<PlayerSensor>();
    auto& offer = o.Add<HarvestPetTaskProvider>();
    offer.workPlace = place;
    offer.playerSensor = zone;
    // Enter() and Leave() find the zone by the place's object. They work only for places made
    // here: for any other the map would give a null zone, which they use unchecked.
    zones[&o] = &zone;
    return place;
  }
  Tree& PlantAt(Field& field, glm::vec3 at) {
    engine::Object& o = world.Create("Tree");
    o.SetPosition(at);
    auto& tree = o.Add<Tree>();
    field.Plant(tree);
    return tree;
  }
  void Enter(engine::Component& place) { zones[&place.GetObject()]->OnPlayerIn.OnNext(engine::Ref<Player>(*player)); }
  void Leave(engine::Component& place) { zones[&place.GetObject()]->OnPlayerOut.OnNext(engine::Ref<Player>(*player)); }
  int InBag(int id) const { return bag->GetCollectableCount(id); }

  Monster& SpawnMonster(glm::vec3 at) {
    monsterPrefab = [](engine::Object* parent) -> engine::Object& {
      // The pool may build a monster without a parent; the active scene then takes it.
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create("Monster", parent);
      auto& m = o.Add<Monster>();
      m.monsterId = 1;
      m.collectableId = Goods::ESSENCE;
      return o;
    };
    ObjectPool::CreatePool(monsterPrefab, 1);
    Monster& m = *ObjectPool::Spawn<Monster>(monsterPrefab, nullptr, at, glm::quat(1, 0, 0, 0));
    m.Watch(player);
    m.Spawn();
    return m;
  }

  std::map<engine::Object*, PlayerSensor*> zones;
  engine::Template monsterPrefab;
};

TEST_F(PetAtWorkTest, APetHarvestsTheFarmThePlayerStandsAtAndStopsWhenThePlayerLeaves) {
  ComposeIsland();
  Choose(1);  // attack_fruitpig: 1 a shot, 1.5 s apart
  Field& farm = MakePlace<Field>({16, 0, 0}, DragonWorkPlaceType::DragonFruitFarm);
  Tree& tree = PlantAt(farm, {16, 0, 1});
  Frame();
  Enter(farm);
  Run(.1f);
  ASSERT_NE(pet->CurrentTask(), nullptr);
  EXPECT_EQ(pet->CurrentTask()->GetSolveTaskType(), PetSolveTaskType::DragonFruit);
  EXPECT_NE(pet->GetObject().Get<PetHarvestTaskFSM>(), nullptr);
  EXPECT_EQ(tree.taken, 0) << "17 away: it flies closer first";
  // The frame limit turns a pet that does not arrive into a failed check instead of an endless
  // loop.
  for (int i = 0; i < 300 && tree.taken == 0; i++) Frame();
  ASSERT_EQ(tree.taken, 1) << "the first shot as soon as it is within reach";
  EXPECT_LE(pet->GetDistance(tree.GetObject()), PetHarvestTask::ATTACK_RANGE + .5f);
  EXPECT_GT(pet->GetDistance(tree.GetObject()), PetHarvestTask::ATTACK_RANGE - 1) << "it shoots from afar";
  Run(1);
  EXPECT_EQ(InBag(FRUIT), 1) << "the fruit flew into the player's bag";
  // With the second above this makes 1.4 s since the first shot, just short of the 1.5 s pause;
  // the next 0.2 s goes past it.
  Run(.4f);
  EXPECT_EQ(tree.taken, 1);
  Run(.2f);
  EXPECT_EQ(tree.taken, 2) << "then one a shot pause";
  Leave(farm);
  Run(.1f);
  EXPECT_EQ(pet->CurrentTask(), nullptr);
  EXPECT_EQ(pet->GetObject().Get<PetHarvestTaskFSM>(), nullptr) << "its state machine is gone";
  EXPECT_EQ(pet->StateId(), PetDragon::START_FOLLOWING) << "back to the player";
  // Long enough for two more shots. The tree has one of its three hit points left, so an unchanged
  // count means that the pet has stopped and not that the tree has run out.
  Run(3);
  EXPECT_EQ(tree.taken, 2);
  Enter(farm);
  Run(.1f);
  EXPECT_NE(pet->CurrentTask(), nullptr) << "entering again offers a new task";
}

TEST_F(PetAtWorkTest, APetWithoutATargetStopsAndWaits) {
  ComposeIsland();
  Choose(1);
  Field& farm = MakePlace<Field>({16, 0, 0}, DragonWorkPlaceType::DragonFruitFarm);
  Frame();
  // Sets the pet in motion first. If it stood still from the start, the low speed checked at the
  // end would prove nothing.
  player->GetObject().SetPosition({8, 0, 0});
  Run(.2f);  // following the player
  Enter(farm);
  Run(.5f);
  // Finding no target does not end the task; the pet keeps it and waits.
  EXPECT_NE(pet->CurrentTask(), nullptr);
  EXPECT_LT(glm::length(pet->rigidbody->Velocity()), .05f) << "no live tree: it stops where it is";
}

TEST_F(PetAtWorkTest, APetFishesAndACatchTheFullBagRefusesShrinksAway) {
  ComposeIsland();
  Choose(4);  // attack_all: 2 a shot, 1.2 s apart
  Pond& pond = MakePlace<Pond>({-8, 0, 6}, DragonWorkPlaceType::Pond);
  pond.fishId = FISH;
  Frame();
  Enter(pond);
  Run(.5f);
  EXPECT_EQ(pet->CurrentTask()->GetSolveTaskType(), PetSolveTaskType::Fish);
  EXPECT_EQ(InBag(FISH), 0) << "the cast takes 0.6 s";
  Run(1.2f);
  EXPECT_EQ(InBag(FISH), 1);
  // The fish already caught and BAG - 1 fruits fill the bag exactly, so the next catch has no
  // room.
  for (int i = 0; i < BAG - 1; i++) intake->Collect(Spawn(FRUIT));
  ASSERT_TRUE(bag->IsFull());
  std::vector<engine::Ref<Collectable>> fish;
  // The fish must be found while it is still out in the world, before it shrinks away, hence the
  // look after each frame.
  for (int i = 0; i < 300 && fish.empty(); i++) {
    Frame();
    for (Collectable* good : world.FindComponents<Collectable>(false))
      if (good->Id() == FISH && !good->IsCollected()) fish.emplace_back(*good);
  }
  ASSERT_FALSE(fish.empty()) << "the next cast comes after the shot pause";
  Run(3.5f);
  EXPECT_EQ(InBag(FISH), 1);
  // Either outcome counts as gone: the object no longer exists, or it is inactive in its pool.
  for (auto& f : fish) EXPECT_TRUE(!f || !f->GetObject().ActiveInHierarchy()) << "the refused fish went back to its pool";
  Leave(pond);
  Run(.1f);
  EXPECT_EQ(pet->GetObject().Get<PetPondTaskFSM>(), nullptr);
}

TEST_F(PetAtWorkTest, APetHuntsAMonsterNearThePlayerBeforeAnyHarvestAndThenGoesBackToIt) {
  ComposeIsland();
  Choose(14);  // attack_creature: 2 a shot, 1 s apart; attack_fish
  Pond& pond = MakePlace<Pond>({-8, 0, 6}, DragonWorkPlaceType::Pond);
  pond.fishId = FISH;
  // At 9 from the player it is beyond its own perceive distance of 6, so it does not attack while
  // the pet shoots.
  Monster& monster = SpawnMonster({0, 0, 9});
  Frame();
  Enter(pond);
  Run(.1f);
  ASSERT_EQ(pet->CurrentTask()->GetSolveTaskType(), PetSolveTaskType::Fish);
  // The sensor is fired by hand, while the pond task is running, to show that a hunt pushes it
  // aside.
  sensor->OnTargetIn.OnNext(engine::Ref<engine::Object>(monster.GetObject()));
  Run(.1f);
  ASSERT_NE(pet->CurrentTask(), nullptr);
  EXPECT_EQ(pet->CurrentTask()->GetSolveTaskType(), PetSolveTaskType::Hunt) << "a hunt goes before the pond";
  EXPECT_EQ(pet->GetObject().Get<PetPondTaskFSM>(), nullptr);
  float hp = monster.HPLeft();
  // About 0.8 s into the hunt, before the first shot at 1 s. The next 0.5 s passes it and takes 5
  // hit points down to 3.
  Run(.7f);
  EXPECT_EQ(monster.HPLeft(), hp) << "the first hunting shot waits one shot pause";
  Run(.5f);
  EXPECT_EQ(monster.HPLeft(), hp - 2);
  // Up to about 3.5 s: the shots at 2 s and 3 s take the monster from 3 to 1 and then below zero.
  Run(2.2f);
  EXPECT_FALSE(monster.IsAlive());
  // The hunt ends at the shot after the kill, when the pet looks for a target and finds none, so
  // the pond comes back only then.
  Run(1.1f);  // its next shot finds nothing live
  EXPECT_NE(pet->CurrentTask(), nullptr);
  EXPECT_EQ(pet->CurrentTask()->GetSolveTaskType(), PetSolveTaskType::Fish) << "nothing live left: back to fishing";
  EXPECT_EQ(hunt->HuntTask(), nullptr);
  Run(2);
  EXPECT_EQ(InBag(Goods::ESSENCE), 1) << "the monster's drop went to the pet and on to the bag";
}

TEST_F(PetAtWorkTest, AHuntGoesOnWhileAnyLaterCreatureIsAliveAndEndsWithTheLast) {
  ComposeIsland();
  Choose(14);  // 2 a shot, 1 s apart
  // Trees serve as creatures here: with one hit point each, every shot fells one, and `taken`
  // shows which.
  auto creature = [&](glm::vec3 at, int hits) -> Tree& {
    engine::Object& o = world.Create("Creature");
    o.SetPosition(at);
    auto& c = o.Add<Tree>();
    c.hits = hits;
    return c;
  };
  Tree& first = creature({0, 0, 6}, 1);
  Tree& second = creature({2, 0, 6}, 1);
  Tree& third = creature({-2, 0, 6}, 1);
  Frame();
  // All three are noticed before the next frame, so the hunt knows of the later ones when the
  // first falls.
  for (Tree* c : {&first, &second, &third}) sensor->OnTargetIn.OnNext(engine::Ref<engine::Object>(c->GetObject()));
  auto until = [&](std::function<bool()> done) {
    for (int i = 0; i < 400 && !done(); i++) Frame();
    // Asked once more after the loop, so a condition met on the very last frame still counts.
    return done();
  };
  // Waiting for the sum to reach 1 stops at the first shot, whichever creature it hits, and the
  // next line then tells which one it was.
  ASSERT_TRUE(until([&] { return first.taken + second.taken + third.taken == 1; }));
  EXPECT_EQ(first.taken, 1) << "the first one noticed is shot first";
  ASSERT_TRUE(until([&] { return second.taken + third.taken == 1; }));
  EXPECT_EQ(second.taken, 1);
  ASSERT_TRUE(until([&] { return third.taken == 1; })) << "the others fell: the hunt goes on with the last";
  EXPECT_TRUE(until([&] { return hunt->HuntTask() == nullptr; })) << "nothing alive is left";
  EXPECT_EQ(pet->CurrentTask(), nullptr);
}

TEST_F(PetAtWorkTest, CompletingATaskTwiceOrOneNeverStartedDoesNothing) {
  ComposeIsland();
  Choose(14);
  Field& farm = MakePlace<Field>({16, 0, 0}, DragonWorkPlaceType::DragonFruitFarm);
  Pond& pond = MakePlace<Pond>({-8, 0, 6}, DragonWorkPlaceType::Pond);
  engine::Object& target = world.Create("Creature");
  std::vector<std::shared_ptr<IPetTask>> tasks = {std::make_shared<PetHarvestTask>(farm),
                                                  std::make_shared<PetPondTask>(pond, *player),
                                                  std::make_shared<PetHuntTask>(*hunt, target)};
  // Each kind of task goes through the same two rounds: it is completed without having been
  // started while another runs, then started, completed, and completed again while its successor
  // runs. In both the running task must stay current. The short runs between the steps give the
  // pet frames to take up or drop a task before it is checked.
  for (auto& task : tasks) {
    auto running = std::make_shared<PetHarvestTask>(farm);
    pet->EnqueueTask(running);
    Run(.05f);
    ASSERT_EQ(pet->CurrentTask(), running.get());
    task->CompleteTask();
    Run(.05f);
    EXPECT_EQ(pet->CurrentTask(), running.get()) << "a task never started leaves the pet's own alone";
    // Ends the running task before the tested one is queued, so that the pet is free to start it.
    running->CompleteTask();
    pet->EnqueueTask(task);
    Run(.05f);
    ASSERT_EQ(pet->CurrentTask(), task.get());
    task->CompleteTask();
    auto next = std::make_shared<PetHarvestTask>(farm);
    pet->EnqueueTask(next);
    Run(.05f);
    ASSERT_EQ(pet->CurrentTask(), next.get());
    task->CompleteTask();
    Run(.05f);
    EXPECT_EQ(pet->CurrentTask(), next.get()) << "completing it again ends nothing else";
    // Leaves the pet without a task, so that the next kind starts from the same state.
    next->CompleteTask();
    Run(.05f);
  }
}

}  // namespace
}  // namespace tollmere
