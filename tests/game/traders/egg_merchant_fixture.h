#pragma once
// The egg merchant's island: alpha levels with their eggs, slot expansions per world and a head start written
// inline, work places with open nests, the alpha dragon at a saved level, and the merchant's stall with his egg
// stock and his two notices.
#include <memory>
#include <vector>

#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/head_start_database.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/data/worker_dragon_database.h"
#include "game/merchants/egg_merchant.h"
#include "game/traders/trader_fixture.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_task.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/workplaces/work_place_manager.h"

namespace tollmere {

using Kind = DragonWorkPlaceType;

// Island 3 gives one egg at each of levels 1 and 2 of its four; its head start gives one.
inline constexpr const char* ALPHA_TABLE = "world,type,level_max\n1,1,3\n2,2,3\n3,3,4\n";
inline constexpr const char* EGG_TABLE = "world,alpha_level,egg\n3,1,1\n3,2,1\n";
inline constexpr const char* HEAD_START_TABLE = "world,collectable_id,amount\n3,99,1\n";
// Fruit farms expand three times up to island 3, pig barns once, ponds never.
inline constexpr const char* EXPAND_TABLE =
    "world,alpha_level,workplace_type,is_transport\n"
    "1,1,1,False\n2,1,1,False\n2,2,2,False\n3,2,1,False\n";

// The production of a work place, which gives no work: these dragons only need nests.
class IdleProduction : public engine::Component, public IDragonTaskProvider {
 public:
  void Initialize() override {}
  void SetDragonTasks(WorkerDragon&) override {}
};

// Every work place stands revealed.
class AllRevealed : public IRevealDataAdapter {
 public:
  int GetWorkPlaceRevealedCount(DragonWorkPlaceType) override { return 9; }
};

class EggMerchantTest : public TraderTest {
 protected:
  static constexpr int ISLAND = 3, ALPHA_LEVEL_MAX = 4;

  void SetUp() override {
    TraderTest::SetUp();
    DatabaseCenter::Register(std::make_unique<AlphaDragonDatabase>(CSVReader::Read(EGG_TABLE), CSVReader::Read(ALPHA_TABLE)));
    DatabaseCenter::Register(std::make_unique<HeadStartDatabase>(CSVReader::Read(HEAD_START_TABLE)));
    DatabaseCenter::Register(std::make_unique<WorkerDragonDatabase>(std::vector<Row>{}));
    DatabaseCenter::Register(std::make_unique<DragonWorkPlaceDatabase>(*DatabaseCenter::Get<WorkerDragonDatabase>(),
                                                                       std::vector<Row>{}, CSVReader::Read(EXPAND_TABLE)));
    DatabaseCenter::Register(std::make_unique<EggMerchantDatabase>());
    DatabaseCenter::Register(std::make_unique<DragonSlotDatabase>());
    factory = std::make_unique<DefaultDragonEggFactory>([this]() -> DragonEgg* {
      return &world.Create("Egg").Add<DragonEgg>();
    });
    World w{ISLAND, ISLAND};
    eggs.Inject(w, *factory, {}, nullptr, {});
  }

  static EggMerchantDatabase& Purchases() { return *DatabaseCenter::Get<EggMerchantDatabase>(); }

  // A work place of the kind with `slots` nests, of which `open` are open, unlocked or not.
  DragonWorkPlace& Place(Kind kind, int slots, int open, bool unlocked) {
    providers.push_back(std::make_unique<WorkPlaceDataProvider_Configurable>(std::vector<ConfigurableWorkPlaceData>{
        {.workPlaceType = kind, .overrideWorkPlaceData = true, .openSlotCount = open, .isUnlocked = unlocked}}));
    engine::Object& o = world.Create("Work Place");
    world.Create("Locked Zone", &o);
    o.Add<IdleProduction>();
    for (int i = 0; i < slots; i++) world.Create("Slot", &o).Add<DragonSlot>();
    auto& place = o.Add<DragonWorkPlace>();
    place.workPlaceType = kind;
    place.Inject(*providers.back());
    places.push_back(&place);
    return place;
  }

  // The island starts: its work places are numbered, the alpha dragon reads its level, the merchant opens.
  EggMerchant& Open(int alphaLevel) {
    World w{ISLAND, ISLAND};
    manager.SetUp(w, places, revealed);
    manager.Initialize();
    levels = std::make_unique<SavedLevel>(alphaLevel, ALPHA_LEVEL_MAX);
    alpha = &world.Create("Alpha").Add<AlphaDragonController>();
    alpha->Inject(w, *levels, camera, nullptr);
    alpha->Initialize();

    engine::Object& root = world.Create("Egg Merchant");
    root.SetPosition({5, 0, 5});
    merchant = &root.Add<EggMerchant>();
    engine::Object& bed = world.Create("Egg Stock", &root);
    stock = &bed.Add<DragonEggStock>();
    stock->places = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    merchant->eggStock = *stock;
    outOfEggs = &world.Create("Out Of Eggs", &root);
    openMoreNests = &world.Create("Open More Nests", &root);
    merchant->uiOutOfEggs = *outOfEggs;
    merchant->uiOpenMoreNest = *openMoreNests;
    merchant->OnEggAvailable.Subscribe(*merchant, [this] { offers++; });
    merchant->Inject(&eggs, &manager, alpha, w);
    merchant->Initialize();
    return *merchant;
  }

  int Offer() const { return merchant->RequirementId().Value(); }
  bool OutOfEggsShown() const { return outOfEggs->ActiveSelf(); }
  bool OpenMoreNestsShown() const { return openMoreNests->ActiveSelf(); }

  std::unique_ptr<DefaultDragonEggFactory> factory;
  DragonEggManager eggs;
  std::vector<std::unique_ptr<IWorkPlaceDataProvider>> providers;
  std::vector<DragonWorkPlace*> places;
  AllRevealed revealed;
  WorkPlaceManager manager;
  std::unique_ptr<SavedLevel> levels;
  NoCamera camera;
  AlphaDragonController* alpha = nullptr;
  EggMerchant* merchant = nullptr;
  DragonEggStock* stock = nullptr;
  engine::Object *outOfEggs = nullptr, *openMoreNests = nullptr;
  int offers = 0;
};

}  // namespace tollmere
