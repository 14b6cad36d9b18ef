/*
 * Opens a storage in a fresh temporary folder for each test, points SaveStore at it and sorts
 * logged lines into two vectors. Restart drops the storage and opens another on the same folder,
 * while the engine and the collected lines stay as they are. TearDown puts the log listener back
 * before the fixture is gone.
 */
#pragma once
// A running engine with a save folder of its own, the errors and warnings logged meanwhile, and tables
// written inline.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process id keep differently named tests and parallel processes apart; a
    // folder left by an earlier run is emptied first.
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    OpenStorage();
    previous_ = engine::Log::SetListener([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
      if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
  }
  void TearDown() override {
    engine::Log::SetListener(previous_);
    // SaveStore is handed a raw pointer, so it lets go before the storage is destroyed. The folder
    // is deleted last, after its user is gone.
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }
  // What the game would find after quitting and starting again.
  void Restart() {
    // Both calls need the storage that reset destroys below, so they come first.
    storage_->Commit();
    storage_->Flush();
    SaveStore::Use(nullptr);
    storage_.reset();
    OpenStorage();
  }
  // The text must be valid JSON, as the parse result is dereferenced at once.
  void Store(std::string_view id, std::string_view json) { SaveStore::Save(id, *engine::Json::Parse(json)); }
  std::optional<engine::Json> Saved(std::string_view id) { return SaveStore::Load(id); }
  // Enters a world with its alpha dragon at a level: the world's start recounts slots and reveals from the tables.
  static void EnterWorld(int world, int level) {
    // An AlphaDragonDatabase must be registered by now. The level is raised from zero before the
    // corrector runs, because the recount depends on it.
    auto* alpha = DatabaseCenter::Get<AlphaDragonDatabase>();
    alpha->ResetLevel();
    for (int i = 0; i < level; i++) alpha->LevelUp();
    World entered{world, world};
    WorldDataCorrector corrector;
    corrector.Inject(entered);
    corrector.Initialize();
  }
  static std::vector<Row> Rows(std::string_view text) { return CSVReader::Read(text); }
  static bool Has(const std::vector<std::string>& lines, std::string_view part) {
    for (auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  static bool Logged(const std::vector<std::string>& lines, std::string_view part) { return Has(lines, part); }

  engine::Engine engine{{.calendarStart = 1'700'000'000}};
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  void OpenStorage() {
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    // On failure this returns at once, so SaveStore is not given a storage that did not open.
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
  }
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
  engine::Log::Listener previous_;
};

}  // namespace tollmere
