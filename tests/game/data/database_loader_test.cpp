/*
 * Checks that databases are constructed after those they depend on, whatever order they were added
 * in, and that Load returns the errors logged meanwhile as its problems. The small databases below
 * record their construction in one shared vector, which the tests compare with the expected
 * sequence. Further tests write tables to a temporary folder to show where a table is looked up
 * when an override folder is set.
 */
#include "game/foundation/data/database_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/foundation/data/game_context.h"
#include "game/foundation/data/nested_dictionary_helper.h"
#include "game/foundation/data/resource_folder.h"

namespace tollmere {
namespace {

// Shared by the databases below, so SetUp empties it before each test.
std::vector<std::string> order;

struct Workers : Database {
  Workers() { order.push_back("Workers"); }
};
struct Places : Database {
  using Dependencies = DependsOn<Workers>;
  Places() { order.push_back("Places"); }
};
struct Slots : WritableDatabase {
  using Dependencies = DependsOn<Places>;
  Slots() { order.push_back("Slots"); }
  // Recorded apart from the constructor, so the tests can see that loading comes after
  // construction.
  void Load() override { order.push_back("Slots loaded"); }
  void Save() override {}
};
// No test adds this one to a loader, so NeedsOrphan waits for it in vain.
struct Orphan : Database {};
struct NeedsOrphan : Database {
  using Dependencies = DependsOn<Orphan>;
};

class DatabaseLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    order.clear();
    // These tests provoke errors on purpose, so the listener drops them; the tests look at the
    // list that Load returns.
    quiet_ = engine::Log::SetListener([](engine::LogLevel, const std::string&) {});
  }
  void TearDown() override { engine::Log::SetListener(quiet_); }
  engine::Engine engine_;
  engine::Log::Listener quiet_;
};

TEST_F(DatabaseLoaderTest, ADatabaseWaitsAtTheBackUntilItsDependenciesAreRegistered) {
  // Added in exactly the wrong order: Slots waits for Places and Places for Workers, so they are
  // built as Workers, Places, Slots.
  auto problems = DatabaseLoader().Add<Slots>().Add<Places>().Add<Workers>().Load();
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(order, (std::vector<std::string>{"Workers", "Places", "Slots", "Slots loaded"}));
  ASSERT_EQ(DatabaseCenter::GetAll().size(), 3u);
  // GetAll follows the order of registration, which puts Slots last although it was added first.
  EXPECT_EQ(DatabaseCenter::GetAll()[2], DatabaseCenter::Get<Slots>());
}

TEST_F(DatabaseLoaderTest, ADependencyThatNeverComesIsAProblemNotAHang) {
  auto problems = DatabaseLoader().Add<NeedsOrphan>().Add<Workers>().Load();
  // One problem stands for the database that could not be built; Workers, added after it, is still
  // registered.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("NeedsOrphan"), std::string::npos);
  EXPECT_NE(problems[0].find("Orphan"), std::string::npos);
  EXPECT_TRUE(DatabaseCenter::IsRegistered(typeid(Workers)));
  EXPECT_FALSE(DatabaseCenter::IsRegistered(typeid(NeedsOrphan)));
}

TEST_F(DatabaseLoaderTest, ErrorsLoggedWhileLoadingAreItsProblemsAndOnlyThose) {
  engine::Log::Error("before the load");
  struct Complains : Database {
    Complains() { engine::Log::Error("egg_data: line 3, column 2: 'alpha_level' should be a whole number"); }
  };
  auto problems = DatabaseLoader().Add<Complains>().Load();
  engine::Log::Error("after the load");
  // The message comes back word for word, without the errors logged on either side of the load.
  EXPECT_EQ(problems, (std::vector<std::string>{"egg_data: line 3, column 2: 'alpha_level' should be a whole number"}));
}

// A folder of tables made for one test, removed after it.
class ResourceFolderTest : public DatabaseLoaderTest {
 protected:
  void SetUp() override {
    DatabaseLoaderTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / fmt::format("tollmere-res-{}", ::getpid());
    std::filesystem::create_directories(folder_ / "Tables");
    // Over repeats the layout of the main folder, because the override path is put in front of the
    // same table path.
    std::filesystem::create_directories(folder_ / "Over" / "Tables");
    ResourceFolder::Use(folder_.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    DatabaseLoaderTest::TearDown();
  }
  // The path is relative to folder_. The stream is a temporary that closes at the end of the
  // statement, so the file is complete when Write returns.
  void Write(const std::string& path, const std::string& text) { std::ofstream(folder_ / path) << text; }
  std::filesystem::path folder_;
};

TEST_F(ResourceFolderTest, TheOverrideFolderIsTriedFirstAndMayHoldAnySubset) {
  // Table a is in both folders with different values and b in the main one alone, so 10 shows the
  // override and 2 the fallback.
  Write("Tables/a.csv", "x\n1\n");
  Write("Tables/b.csv", "x\n2\n");
  Write("Over/Tables/a.csv", "x\n10\n");
  GameContext::Current().ResourceOverridePath = "Over";
  auto first = [](const std::vector<Row>& rows) { return std::get<int32_t>(rows.at(0).Find("x")->value); };
  EXPECT_EQ(first(Database::ReadResource("Tables/a")), 10);
  EXPECT_EQ(first(Database::ReadResource("Tables/b")), 2);
  // With the path cleared, the same table gives 1 again: the folder is chosen at each read, not
  // once.
  GameContext::Current().ResourceOverridePath.clear();
  EXPECT_EQ(first(Database::ReadResource("Tables/a")), 1);
}

TEST_F(ResourceFolderTest, AMissingTableIsAProblemNamingIt) {
  struct ReadsNothing : Database {
    // The read happens in the constructor, so its error is logged while Load is running and ends
    // up among the problems.
    ReadsNothing() { ReadResource("Tables/nowhere"); }
  };
  auto problems = DatabaseLoader().Add<ReadsNothing>().Load();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Tables/nowhere"), std::string::npos);
}

TEST(GameContextTest, ResourcePathGoesUnderTheOverrideFolder) {
  engine::Engine engine;
  // A new engine's context has no override set, so the path comes back unchanged.
  EXPECT_EQ(GameContext::GetResourcePath("Tables/egg_data"), "Tables/egg_data");
  GameContext::Current().ResourceOverridePath = "Over";
  EXPECT_EQ(GameContext::GetResourcePath("Tables/egg_data"), "Over/Tables/egg_data");
}

TEST(NestedDictionaryHelperTest, MakesTheInnerMapOnceAndOverwritesItsValue) {
  std::map<int, std::map<int, int>> supplies;
  NestedDictionaryHelper::NestedAdd(supplies, 2, 0, 5);
  NestedDictionaryHelper::NestedAdd(supplies, 2, 1, 3);
  // Key 0 under 2 already exists, so its 5 becomes 7 while key 1 keeps its 3.
  NestedDictionaryHelper::NestedAdd(supplies, 2, 0, 7);
  EXPECT_EQ(supplies, (std::map<int, std::map<int, int>>{{2, {{0, 7}, {1, 3}}}}));
}

}  // namespace
}  // namespace tollmere
