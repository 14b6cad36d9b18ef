/*
 * Checks the registry that owns the databases, holds one per type and empties with its engine.
 */
#include "game/foundation/data/database.h"

#include <gtest/gtest.h>

namespace tollmere {
namespace {

struct Plain : Database {};
struct Saved : WritableDatabase {
  int loads = 0;
  void Load() override { loads++; }
  void Save() override {}
};

TEST(DatabaseCenterTest, RegistersOnceLoadsWritableAtOnceAndKeepsOrder) {
  engine::Engine engine;
  int errors = engine::Log::ErrorCount();
  // The earlier listener is kept and put back at the end, because this test causes an error on
  // purpose; the error is still counted.
  auto quiet = engine::Log::SetListener([](engine::LogLevel, const std::string&) {});
  DatabaseCenter::Register(std::make_unique<Saved>());
  DatabaseCenter::Register(std::make_unique<Plain>());
  // Same type as the first one, so it is refused with one error: the list stays at two and the
  // first object, loaded once, remains the registered one.
  auto second = std::make_unique<Saved>();
  DatabaseCenter::Register(std::move(second));
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1) << "a second registration is refused";
  ASSERT_NE(DatabaseCenter::Get<Saved>(), nullptr);
  EXPECT_EQ(DatabaseCenter::Get<Saved>()->loads, 1);
  EXPECT_EQ(DatabaseCenter::GetAll().size(), 2u);
  EXPECT_EQ(DatabaseCenter::GetAll()[0], DatabaseCenter::Get<Saved>());
  struct Missing : Database {};
  EXPECT_EQ(DatabaseCenter::Get<Missing>(), nullptr);
  EXPECT_TRUE(DatabaseCenter::IsRegistered(typeid(Plain)));
  engine::Log::SetListener(quiet);
}

TEST(DatabaseCenterTest, ARestartedEngineStartsEmpty) {
  {
    // The block ends this engine before the next one starts, and its registration must go with it.
    engine::Engine first;
    DatabaseCenter::Register(std::make_unique<Plain>());
  }
  engine::Engine second;
  EXPECT_FALSE(DatabaseCenter::IsRegistered(typeid(Plain)));
}

}  // namespace
}  // namespace tollmere
