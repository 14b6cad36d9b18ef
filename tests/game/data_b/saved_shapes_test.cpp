// Save documents that read as JSON but not as the game wrote them: each database starts that record over, says
// which document did not fit, and reports no load problem (that would stop the game). Documents as the game writes
// them are read without a word.
#include <gtest/gtest.h>

#include <functional>

#include "engine/storage/storage.h"

#include "game/data_b/data_fixture.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database_loader.h"
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/player_status_database.h"

namespace tollmere {
namespace {

// One saved record and the JSON text put in its place. Both tests use it, and rows that leave out
// reset rely on the default, which accepts anything, so for them only the log and the load result
// are judged.
struct Case {
  const char* id;
  const char* document;
  std::function<bool()> reset = [] { return true; };  // the record as a new game has it
};

// This check and the two below look their database up when called, so they see the one belonging
// to the engine that is current then. They have to run after Load and while that engine still
// lives.
bool NoWorldDragonLevel() { return DatabaseCenter::Get<AlphaDragonDatabase>()->CurrentLevel() == 0; }
bool FirstWorld() { return DatabaseCenter::Get<PlayerStatusDatabase>()->GetWorld() == 1; }
bool NoEggsBought() { return DatabaseCenter::Get<EggMerchantDatabase>()->EggPurchaseCount() == 0; }

TEST_F(DataTest, ADocumentOfTheWrongShapeStartsItsRecordOverAndSaysSo) {
  // The rows cover several kinds of misfit: a wrong JSON type, a fraction or negative where a
  // whole count belongs, a number too large for an int, and an id or state that does not exist.
  // 18446744073709551615 is the largest unsigned 64-bit number, so reading it carelessly as signed
  // could turn it into -1.
  const std::vector<Case> cases = {
      {"alpha_level", "\"3\"", NoWorldDragonLevel},
      {"alpha_level", "1e300", NoWorldDragonLevel},
      {"alpha_level", "2.5", NoWorldDragonLevel},
      {"alpha_level", "{\"level\": 2}", NoWorldDragonLevel},
      {"player_progress", "[]", FirstWorld},
      {"player_progress", "{\"world\": -3}", FirstWorld},
      {"player_progress", "{\"world\": 18446744073709551615}", FirstWorld},
      {"player_progress", "{\"world\": \"2\"}", FirstWorld},
      {"player_progress", "{\"world\": 987654}", FirstWorld},  // counting the stages up to it never ended
      {"player_progress", "{\"isIntroShown\": 1}"},
      {"egg_purchase_count", "\"12\"", NoEggsBought},
      {"egg_purchase_count", "-4", NoEggsBought},
      {"inventories", "[[1, 2]]"},
      {"inventories", "{\"bag\": [1]}"},
      {"inventories", "{\"5\": {\"a\": 1}}"},
      {"inventories", "{\"5\": [-1]}"},
      {"meta_goods_data", "{\"count\": \"5\"}"},
      {"meta_goods_data", "{\"tradeState\": {\"6\": [2, 0.5]}}"},
      {"meta_goods_data", "{\"lastRVTime\": 17}"},
      {"pet_data", "{\"id\": 1}"},
      {"pet_data", "[{\"id\": 987654}]"},
      {"pet_data", "[{\"id\": 1, \"state\": 9}]"},
      {"current_pet", "987654"},
      {"skin_data", "{\"equipmentId\": 987654}"},
      {"skin_data", "{\"hasItemList\": {\"0\": 1}}"},
      {"treasure_box", "[\"a\"]"},
      {"type_reveal_count", "{\"Windmill\": 1}"},
      {"work_place_levels", "{\"PigBarn\": 1.5}"},
      {"worker_dragon_data_v2", "{\"DragonFruitFarm\": 3}"},
      {"dragon_slot_states", "{\"1\": {\"hatchState\": 9}}"},
      {"dragon_slot_states", "{\"1\": {\"hatchStartTime\": \"yesterday\"}}"},
      {"block_bird_data", "{\"unlockData\": {\"1\": \"yes\"}}"},
      {"block_bird_data", "{\"progressData\": []}"},
      {"invasion_state", "{\"invasionCount\": -1}"},
      {"player_payment", "{\"5\": {\"0\": -3}}"},
      {"player_payment", "{\"5\": [3]}"},
      {"upgrade_merchant_data", "{\"a\": 1}"},
      {"free_supply_count", "-2"},
      {"rv_ticket_count", "1e300"},
      {"efficiency_item_count", "true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} = {}", c.id, c.document));
    Restart();  // a storage that has set nothing aside yet
    // Fetched after Restart and before the inner engine is made, then put back in use once that
    // engine exists, so that the new databases read the same storage Store writes to.
    engine::Storage* storage = SaveStore::Current();
    engine::Engine run;  // a new start: its own databases, on the same saves
    SaveStore::Use(storage);
    // Cleared for each row, otherwise a warning left by an earlier row about the same record would
    // satisfy the check below.
    errors.clear();
    warnings.clear();
    Store(c.id, c.document);
    auto problems = DatabaseLoader::Game().Load();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(Logged(warnings, fmt::format("Save '{}' does not fit", c.id)));
    // Asked last, since the record is known to have started over only once loading is done.
    EXPECT_TRUE(c.reset());
  }
}

TEST_F(DataTest, DocumentsAsTheGameWritesThemReadWithoutAWord) {
  // Includes values that look odd but are valid and must not be reset: a negative gem count, an
  // empty inventory list, and a fractional discount beside a whole level.
  const std::vector<Case> cases = {
      {"alpha_level", "3"},
      {"player_progress", "{\"world\": 2, \"isIntroShown\": true, \"speedLevel\": 1, \"weaponLevel\": 1}"},
      {"inventories", "{\"1001\": [0, 1, 2], \"2\": []}"},
      {"meta_goods_data", "{\"count\": -3, \"lastRVTime\": \"2024-03-01T08:30:00Z\", \"hasGood\": true, "
                          "\"showRVCount\": 1, \"tradeState\": {\"6\": {\"level\": 2, \"discount\": 2.5}}}"},
      {"dragon_slot_states", "{\"12\": {\"hatchState\": 1, \"hatchStartTime\": \"2024-03-01T08:30:00Z\"}}"},
      {"player_payment", "{\"5\": {\"0\": 3, \"2\": 1}}"},
      {"skin_data", "{\"equipmentId\": 1000, \"hasItemList\": [1000]}"},
      {"type_reveal_count", "{\"DragonFruitFarm\": 1, \"PigBarn\": 1}"},
      {"block_bird_data", "{\"unlockData\": {\"1\": true}, \"progressData\": {\"1\": 0.5}}"},
      {"treasure_box", "[1, 2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} = {}", c.id, c.document));
    // There is no Restart in this loop, so the rows share one storage and documents stored by
    // earlier rows are still there when later ones load.
    engine::Storage* storage = SaveStore::Current();
    engine::Engine run;
    SaveStore::Use(storage);
    warnings.clear();
    Store(c.id, c.document);
    EXPECT_TRUE(DatabaseLoader::Game().Load().empty());
    // Only the misfit message counts as a failure here; other warnings are let through. When the
    // check fails, at least one warning exists, so front() has something to show.
    EXPECT_FALSE(Logged(warnings, "does not fit")) << warnings.front();
  }
}

}  // namespace
}  // namespace tollmere
