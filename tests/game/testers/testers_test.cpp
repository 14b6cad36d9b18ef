// The test scenes' pieces: the egg stock tester and the alpha egg unloader on their keys, the pet tester's field
// and buttons, the stand-in video of the pet test, and the requirement loader with its mocks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "engine/input/keys.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/save/save_store.h"
#include "game/eggs/bare_egg.h"
#include "game/foundation/screens_common/collectable_row.h"
#include "game/pets/pet_fixture.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"
#include "game/testers/alpha_dragon_egg_unloader.h"
#include "game/testers/dragon_egg_stock_tester.h"
#include "game/testers/pet_system_test_installer.h"
#include "game/testers/pet_system_tester.h"
#include "game/testers/requirements_ui_test_loader.h"

namespace tollmere {
namespace {

constexpr float FRAME = 1 / 50.f;

// Runs an engine with one empty scene by hand. Nothing moves unless a test calls Frame or Run, so
// key presses and flight times fall on known frames.
class TestersTest : public ::testing::Test {
 protected:
  void Frame(std::vector<int> keys = {}) {
    // The keys are down for exactly one frame and cleared after it, so one call is one press and
    // the frames of a following Run see no key.
    engine.Service<engine::KeyInput>().down = std::move(keys);
    engine.Frame(FRAME);
    engine.Service<engine::KeyInput>().down.clear();
  }
  void Run(float seconds) {
    // Steps of 1/50 s do not add up exactly in a float. The small slack keeps a sum that falls a
    // hair short from costing an extra frame: .2 s is ten frames, not eleven.
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) Frame();
  }

  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Test");
};

// Eggs with a shell and nothing to draw.
class EggFactory : public IDragonEggFactory {
 public:
  explicit EggFactory(engine::Scene& scene) : scene_(scene) {}
  DragonEgg* GetEggInstance() override {
    DragonEgg& egg = MakeBareEgg(scene_);
    made.push_back(&egg.GetObject());
    return &egg;
  }
  // The eggs in the order they were asked for, so that a test can count them and follow one. The
  // scene owns the objects.
  std::vector<engine::Object*> made;

 private:
  engine::Scene& scene_;
};

TEST_F(TestersTest, KeyAStacksANewEggFromTheTestersPlaceIntoTheStock) {
  engine.scenes.SetActive(scene);
  engine::Object& stockObject = scene.Create("Stock");
  stockObject.SetPosition({10, 0, 0});
  auto& stock = stockObject.Add<DragonEggStock>();
  stock.id = 4;
  // Places are relative to the stock, which stands at x = 10, so an egg that ignored the stock's
  // position would land far from where the test looks.
  stock.places = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  EggFactory factory(scene);
  DragonEggManager manager;
  World island{.id = 900, .sceneId = 900};
  manager.Inject(island, factory, {&stock}, nullptr, {});
  engine::Object& testerObject = scene.Create("Tester");
  testerObject.SetPosition({-3, 1, 2});
  auto& tester = testerObject.Add<DragonEggStockTester>();
  tester.stock = stock;
  tester.Inject(manager);
  // A frame without keys first, so that the tester is up and running before a press arrives.
  Frame();

  Frame({'q', 's'});
  EXPECT_TRUE(factory.made.empty()) << "only A stacks";
  Frame({DragonEggStockTester::KEY});
  ASSERT_EQ(factory.made.size(), 1u);
  engine::Object& egg = *factory.made[0];
  // The press and the start of the flight share a frame, so the egg may already have moved a
  // little; half a unit allows for that.
  EXPECT_NEAR(glm::distance(egg.Position(), glm::vec3(-3, 1, 2)), 0, 0.5f) << "it sets off from the tester";
  Run(DragonEggStock::FLIGHT_TIME + DragonEggStock::TURN_TIME + 0.2f);
  EXPECT_EQ(stock.EggCount(), 1);
  // PlaceOfEntry turns the order of arrival into a place, and StockedPosition gives that place
  // relative to the stock. Adding the stock's position is enough because the stock is not turned
  // or scaled.
  glm::vec3 first = stockObject.Position() + stock.StockedPosition(DragonEggStock::PlaceOfEntry(0));
  EXPECT_NEAR(glm::distance(egg.Position(), first), 0, 1e-3f) << "it lies in the stock's first place";
  // The counts are kept by the stock's id, which was set to 4 above.
  EXPECT_EQ(manager.Counts().at(4), 1) << "a save counts it";
}

TEST_F(TestersTest, KeyQUnloadsTheAlphaEggOnAnArcOntoItsPoint) {
  engine::Object& alpha = scene.Create("Alpha Dragon");
  alpha.SetPosition({4, 0, 4});
  engine::Object& egg = scene.Create("Egg", &alpha);
  // Relative to the dragon at (4, 0, 4), which puts the egg at (4, 1, 3) in the world. Its flight
  // therefore begins at height 1 and ends at height 0.
  egg.SetLocalPosition({0, 1, -1});
  engine::Object& point = scene.Create("Egg Point");
  point.SetPosition({4, 0, -2});
  auto& unloader = alpha.Add<AlphaDragonEggUnloader>();
  unloader.alphaDragonEgg = egg;
  unloader.eggPoint = point;
  Frame();
  Frame({'a'});
  EXPECT_EQ(egg.Parent(), &alpha) << "only Q unloads";

  // Taken before the key is pressed, while the egg still rides on the dragon.
  glm::vec3 from = egg.Position();
  Frame({AlphaDragonEggUnloader::KEY});
  EXPECT_EQ(egg.Parent(), nullptr) << "the egg leaves the dragon";
  float highest = egg.Position().y;
  // The height is sampled on every frame of the flight, because the end position alone could not
  // tell an arc from a straight slide.
  for (float t = 0; t < AlphaDragonEggUnloader::FLIGHT_SECONDS - 1e-4f; t += FRAME) {
    Frame();
    highest = std::max(highest, egg.Position().y);
  }
  Frame();
  EXPECT_NEAR(glm::distance(egg.Position(), point.Position()), 0, 1e-3f) << "it lands on the point";
  // A straight line from height 1 to 0 passes .5 halfway. The egg must rise above that by at least
  // 80% of the arc's height, which leaves room for a top that falls between two frames.
  float midHeight = (from.y + point.Position().y) / 2;
  EXPECT_GT(highest, midHeight + AlphaDragonEggUnloader::ARC_HEIGHT * 0.8f) << "over an arc, not a straight line";
}

// Installs the pet system as the test scene does and follows one egg from the system through the
// auto saver into the save store. It needs a real storage folder, since the save is read back.
TEST_F(TestersTest, TheInstallerComposesThePetSystemAndSavesItsDatabaseWhenTheGameSaves) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("tollmere-pet-installer-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  {
    // Declared inside the block so that the storage is gone before its folder is removed below.
    engine::Storage storage({.dataFolder = folder});
    ASSERT_TRUE(storage.Open());
    SaveStore::Use(&storage);
    engine.scenes.SetActive(scene);
    engine::Container& c = engine::Container::ForScene(scene);
    c.Install(PetSystemTestInstaller{});
    c.Start();
    EXPECT_TRUE(DatabaseCenter::IsRegistered(typeid(PetDatabase)));
    EXPECT_TRUE(DatabaseCenter::IsRegistered(typeid(PetAbilityDatabase)));
    EXPECT_NE(dynamic_cast<PetSystemTestInstaller::TestRVAdapter*>(&c.Resolve<IRewardedAdAdapter>()), nullptr)
        << "the pet service's videos are the stand-in's";
    c.Resolve<PetSystem>().ReceiveEgg(3);
    // Receiving the egg changes the database in memory only; writing it out is left to the auto
    // saver.
    EXPECT_FALSE(SaveStore::Load(PetDatabase::SAVE_KEY)) << "nothing saved before the game saves";
    AutoSaver::Get().SaveNow();  // as on pause, focus loss and quit
    auto saved = SaveStore::Load(PetDatabase::SAVE_KEY);
    ASSERT_TRUE(saved);
    bool egg = false;
    // The entry is looked up by its id, so the test does not depend on the order in which pets are
    // saved.
    for (size_t i = 0; i < saved->Size(); i++)
      if (saved->At(i)["id"].AsInt() == 3) egg = saved->At(i)["state"].AsInt() == int(PetState::Egg);
    EXPECT_TRUE(egg) << "pet 3's egg is in the save";
    // The store holds a pointer to the local storage, so it has to let go before the block ends.
    SaveStore::Use(nullptr);
  }
  fs::remove_all(folder);
}

TEST(PetSystemTesterId, OnlyAWholeNumberIsAPetId) {
  struct Case {
    const char* text;
    std::optional<int> id;
  };
  // Blanks around a number are accepted, and so is a minus sign, since only the form is judged
  // here and not whether such a pet exists. A number followed by anything else gives nothing
  // rather than its leading part, and 99999999999 gives nothing because it does not fit an int.
  const Case cases[] = {{"3", 3},
                        {" 12 ", 12},
                        {"-1", -1},
                        {"", std::nullopt},
                        {"  ", std::nullopt},
                        {"abc", std::nullopt},
                        {"3a", std::nullopt},
                        {"2.5", std::nullopt},
                        {"99999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(PetSystemTester::ParsePetId(c.text), c.id) << "'" << c.text << "'";
}

// Puts the tester's field and two buttons on top of the composed pet system, so that clicks go the
// whole way to the pets' states and the screen's context.
class PetTesterTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    Compose();
    engine::Object& o = world.Create("Tester");
    field = &o.Add<engine::TextField>();
    receive = &world.Create("Receive").Add<engine::Button>();
    open = &world.Create("Open").Add<engine::Button>();
    tester = &o.Add<PetSystemTester>();
    tester->inputField = *field;
    tester->button = *receive;
    tester->openButton = *open;
    // The field and the buttons are set before this and before the first frame, so the tester
    // finds them when it starts.
    tester->Inject(*system, context);
    Frame();
  }
  engine::TextField* field = nullptr;
  engine::Button *receive = nullptr, *open = nullptr;
  PetSystemTester* tester = nullptr;
};

TEST_F(PetTesterTest, TheButtonsHandTheFieldsPetEggOverAndOpenThePetScreen) {
  field->text = "x";
  receive->Click();
  for (int id : {1, 2, 3}) EXPECT_EQ(StateOf(id), PetState::Unknown) << "no number, no egg";
  field->text = "3";
  receive->Click();
  EXPECT_EQ(StateOf(3), PetState::Egg);
  EXPECT_EQ(StateOf(2), PetState::Unknown);
  field->text = "77";
  receive->Click();  // no such pet: nothing happens
  // Three clicks on the receive button have gone by, and none of them may open the screen.
  EXPECT_FALSE(context.IsOpen.Value());
  open->Click();
  EXPECT_TRUE(context.IsOpen.Value());
}

TEST_F(TestersTest, TheTestVideoIsAlwaysReadyAndSucceedsAfterASecondUnlessItsCallerEnded) {
  PetSystemTestInstaller::TestRVAdapter video;
  EXPECT_TRUE(video.IsReady("rv_pet"));
  struct Case {
    const char* what;
    bool callerEnds;
    int successes;
  };
  for (const Case& c : {Case{"the caller waits", false, 1}, Case{"the caller ends first", true, 0}}) {
    // Held by pointer so that the test can end the caller in the middle of the video, as a closing
    // screen would.
    auto caller = std::make_unique<engine::Lifetime>();
    int successes = 0, fails = 0;
    video.Show(
        ZQXRVPositionName::RV_GetPetDragon, *caller, [&] { successes++; }, [&] { fails++; });
    // This run and the next one close in on the end of the video: .1 s before it nothing may have
    // been called, .1 s after it the outcome must be there.
    Run(PetSystemTestInstaller::TestRVAdapter::SHOW_SECONDS - 0.1f);
    EXPECT_EQ(successes, 0) << c.what << ": not before a second";
    if (c.callerEnds) caller.reset();
    Run(0.2f);
    EXPECT_EQ(successes, c.successes) << c.what;
    // A caller that ended hears neither callback, so its video does not count as failed either.
    EXPECT_EQ(fails, 0) << c.what;
  }
}

// A requirement panel whose rows the test can read.
RequirementsUI& Panel(engine::Scene& scene) {
  engine::Object& o = scene.Create("Panel");
  auto& ui = o.Add<RequirementsUI>();
  // The row maker keeps a handle rather than the object itself and looks it up at each call. Once
  // the panel's object is gone it returns null instead of making a row.
  engine::Ref<engine::Object> at = o;
  ui.addRow = [at]() -> CollectableRow* {
    engine::Object* p = at.Get();
    return p ? &p->GetScene().Create("Row", p).Add<CollectableRow>() : nullptr;
  };
  return ui;
}

TEST_F(TestersTest, TheRequirementLoaderGivesEachMockItsIdAndLinksItsPanel) {
  struct Case {
    const char* what;
    std::vector<std::vector<ItemWithAmount>> mocks;
  };
  const Case cases[] = {
      {"no mocks", {}},
      {"one to three goods",
       {{{Goods::FRUIT, 5}},
        {{Goods::PIG, 3}, {Goods::FISH, 4}},
        {{Goods::ROAST, 2}, {Goods::ESSENCE, 6}, {Goods::FROZEN_FISH, 3}}}},
      {"a mock asking nothing", {{{Goods::FISH, 1}}, {}}},
  };
  for (const Case& c : cases) {
    // Each case gets its own engine, so that panels and handlers of the case before cannot mix in.
    engine::Engine fresh;
    engine::Scene& s = fresh.scenes.CreateEmpty("Test");
    std::vector<RequirementsMock> mocks;
    for (const auto& goods : c.mocks) {
      engine::Object& o = s.Create("Display");
      mocks.push_back({.requirementHandler = o.Add<RequirementHandler>(), .ui = Panel(s), .requirements = goods});
    }
    // No frame is run after this, so the loader must have registered the databases and linked
    // every mock by the time Add returns.
    s.Create("Loader").Add<RequirementsUITestLoader>(mocks);

    for (const std::type_info* type :
         {&typeid(RequirementDatabase), &typeid(PlayerPaymentDatabase), &typeid(CollectableDatabase)})
      EXPECT_TRUE(DatabaseCenter::IsRegistered(*type)) << c.what << ": " << type->name();
    auto* table = DatabaseCenter::Get<RequirementDatabase>();
    ASSERT_NE(table, nullptr);
    // A mock that asks for nothing still gets an entry of its own; the last case expects two.
    EXPECT_EQ(table->requirementsDictionary_.size(), c.mocks.size()) << c.what;
    for (size_t i = 0; i < mocks.size(); i++) {
      RequirementHandler& handler = *mocks[i].requirementHandler;
      // The id is the mock's position in the list, counted from 0.
      EXPECT_EQ(handler.RequirementsId(), i) << c.what;
      ASSERT_NE(handler.GetRequirements(), nullptr) << c.what;
      EXPECT_EQ(*handler.GetRequirements(), c.mocks[i]) << c.what << ": mock " << i;
      // Nothing asked means satisfied from the start, while any open good keeps the handler
      // unsatisfied.
      EXPECT_EQ(handler.CheckRequirementsSatisfied(), c.mocks[i].empty()) << c.what << ": mock " << i;
      const RequirementsUI& ui = *mocks[i].ui;
      ASSERT_EQ(ui.UsingRows().size(), c.mocks[i].size()) << c.what << ": mock " << i;
      for (const ItemWithAmount& good : c.mocks[i]) {
        CollectableRow* row = ui.RowOf(good.itemId);
        ASSERT_NE(row, nullptr) << c.what << ": good " << good.itemId;
        EXPECT_EQ(row->CurrentCount(), good.amount) << c.what << ": good " << good.itemId;
      }
      // Linked: a payment shows on the panel.
      if (!c.mocks[i].empty()) {
        const ItemWithAmount& first = c.mocks[i].front();
        // Paying one unit must lower the row by one: five fruit show 4, and the single fish shows
        // 0 with its row still found.
        handler.Consume(first.itemId, 1);
        EXPECT_EQ(ui.RowOf(first.itemId)->CurrentCount(), first.amount - 1) << c.what << ": mock " << i;
      }
    }
  }
}

}  // namespace
}  // namespace tollmere
