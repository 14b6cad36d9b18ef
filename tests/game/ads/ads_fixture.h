/*
 * Builds and tears down what the ad tests share: an engine, a configured SDK, storage, a ticket
 * database and a layer with its four components. Time passes only through Frame and Run, so videos
 * and timers advance when a test steps them. The SDK, the log listener and the save store are
 * reached through global access points, so the constructor sets them for each test and the
 * destructor detaches the listener and the store.
 */
#pragma once
// The loading scene's ad layer on a running engine, with the stand-in SDK in a folder of its own, a ticket
// database, and the analytics read back as the publisher would see them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "game/foundation/save/save_store.h"
#include "game/ads/brisel_manager.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/ads/zqx_sdk_manager.h"
#include "game/foundation/data/rv_ticket_database.h"

namespace tollmere {

class AdsTest : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1 / 60.f;
  static constexpr float VIDEO = 2, INTERSTITIAL = 1;

  AdsTest() {
    folder = std::filesystem::temp_directory_path() /
             ("tollmere-ads-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Leftovers of an interrupted run are removed before the SDK or the storage is given the
    // folder.
    std::filesystem::remove_all(folder);
    sdk.Configure({.rewardedSeconds = VIDEO,
                   .interstitialSeconds = INTERSTITIAL,
                   .privacyPolicyUrl = "https://tollmere.example/privacy",
                   .analytics = {.folder = folder}});
    previous_ = engine::Log::SetListener([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    storage = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder / "data"});
    // The save store gets a plain pointer while the fixture keeps ownership, so the destructor has
    // to take it back before the storage goes.
    if (storage->Open()) SaveStore::Use(storage.get());
    DatabaseCenter::Register(std::make_unique<RVTicketDatabase>());
    layer.Add<BriselManager>();
    layer.Add<BriselAds>();
    layer.Add<BriselEvent>();
    layer.Add<BriselOndrel>();
    // The first frame runs with all four components in place, before the test body begins.
    Frame();
  }
  ~AdsTest() override {
    // The listener captures this fixture and writes to its log. The engine is declared first and
    // so destroyed last, after the log is gone, and by then the listener must be detached.
    engine::Log::SetListener(previous_);
    SaveStore::Use(nullptr);
    storage.reset();
    std::filesystem::remove_all(folder);
  }

  void Frame() { engine.Frame(FRAME); }
  void Run(float seconds) {
    // Steps whole frames, so a part of a frame rounds up; zero or less steps none.
    for (float t = 0; t < seconds; t += FRAME) Frame();
  }
  // Until the card ends and its answer has been delivered.
  void WatchToTheEnd() { Run(VIDEO + 4 * FRAME); }
  void CloseCard() {
    sdk.Card().Close.OnNext();
    Frame();
  }
  void SetTickets(int count) { DatabaseCenter::Get<RVTicketDatabase>()->SetRVTicketCount(count); }
  int Tickets() { return DatabaseCenter::Get<RVTicketDatabase>()->RVTicketCount(); }

  // Each event as "name" or "name key=value ...", oldest first.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (auto& line : sdk.Analytics().Recent()) {
      auto json = engine::Json::Parse(line);
      std::string text = (*json)["event"].AsString();
      // A line with event level_end and two parameters comes out as "level_end level=4
      // result=StageSucc", which tests compare as plain text.
      for (auto& [key, value] : (*json)["params"].Members()) text += " " + key + "=" + value.AsString();
      out.push_back(text);
    }
    return out;
  }
  bool Logged(std::string_view part) const {
    for (auto& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  // Declared first because scene and layer below are made from it.
  engine::Engine engine{{.calendarStart = 1'700'000'000}};
  ZQXSDKManager& sdk = ZQXSDKManager::Instance();
  std::filesystem::path folder;
  std::vector<std::string> log;
  std::unique_ptr<engine::Storage> storage;
  engine::Scene& scene = engine.scenes.CreateEmpty("Loading");
  engine::Object& layer = scene.Create("Brisel");
  BriselRewardedAdAdapter adapter;

 private:
  engine::Log::Listener previous_;
};

}  // namespace tollmere
