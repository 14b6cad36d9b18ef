// Any JSON as one of the game's save documents, read back by the databases as a start of the game does; and any
// text as the game's tuning config. The first byte picks the document. Nothing may fault, hang or blow up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "game/foundation/data/database_loader.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/data/resource_folder.h"
#include "game/foundation/save/save_store.h"

namespace {
constexpr std::string_view SAVE_IDS[] = {
    "alpha_level",       "block_bird_data",   "dragon_slot_states",    "efficiency_item_count", "egg_purchase_count",
    "free_supply_count", "inventories",       "invasion_state",        "meta_goods_data",       "pet_data",
    "current_pet",       "player_payment",    "player_progress",       "rv_ticket_count",       "skin_data",
    "treasure_box",      "type_reveal_count", "upgrade_merchant_data", "work_place_levels",     "worker_dragon_data_v2",
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetListener([](engine::LogLevel, const std::string&) {});  // the readers' complaints are expected
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  constexpr size_t COUNT = std::size(SAVE_IDS);
  size_t pick = data[0] % (COUNT + 1);
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (pick == COUNT) {
    (void)tollmere::GameConfig::Parse(text, "GameConfig.json");
    return 0;
  }
  // The storage refuses a document that is not JSON before any reader sees it.
  auto document = engine::Json::Parse(text);
  if (!document) return 0;
  engine::Engine engine;
  tollmere::ResourceFolder::Use(TOLLMERE_ASSETS);
  engine::Storage storage({.dataFolder = "unused"});  // never opened: reads see what is written, nothing lands
  storage.Write(SAVE_IDS[pick], std::move(*document));
  tollmere::SaveStore::Use(&storage);
  (void)tollmere::DatabaseLoader::Game().Load();
  tollmere::SaveStore::Use(nullptr);
  return 0;
}
