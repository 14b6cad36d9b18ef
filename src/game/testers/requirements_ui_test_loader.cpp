#include "game/testers/requirements_ui_test_loader.h"

#include <map>
#include <memory>

#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"

namespace tollmere {

void RequirementsUITestLoader::Awake() {
  // A mock that asks for nothing still has its id, so its display is met rather than given the default goods.
  std::map<uint64_t, std::vector<ItemWithAmount>> table;
  for (size_t i = 0; i < mocks.size(); i++) table[i] = mocks[i].requirements;
  DatabaseCenter::Register(std::make_unique<RequirementDatabase>(std::move(table)));
  DatabaseCenter::Register(std::make_unique<PlayerPaymentDatabase>());
  DatabaseCenter::Register(std::make_unique<CollectableDatabase>());
  for (size_t i = 0; i < mocks.size(); i++) {
    RequirementHandler* handler = mocks[i].requirementHandler.Get();
    if (!handler) continue;
    handler->Setup(i);
    if (RequirementsUI* ui = mocks[i].ui.Get()) ui->LinkRequirementHandler(*handler);
  }
}

}  // namespace tollmere
