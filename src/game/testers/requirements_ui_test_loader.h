#pragma once
// The requirement test scene's rules: each mock is a requirement display (a handler and its panel) with the goods
// it asks for. When made, the loader registers a requirement database in which requirement id i holds the goods of
// mock i, with fresh payment and goods databases, then sets each mock's handler up for its id and links its
// panel to it. No mocks: the databases are there, with no requirement, and nothing is linked.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/data/item_with_amount.h"

namespace tollmere {

class RequirementHandler;
class RequirementsUI;

struct RequirementsMock {
  engine::Ref<RequirementHandler> requirementHandler;
  engine::Ref<RequirementsUI> ui;
  std::vector<ItemWithAmount> requirements;
};

class RequirementsUITestLoader : public engine::Component {
 public:
  explicit RequirementsUITestLoader(std::vector<RequirementsMock> mocks, std::vector<int> workerDragonEnergies = {})
      : mocks(std::move(mocks)), workerDragonEnergies(std::move(workerDragonEnergies)) {}

  std::vector<RequirementsMock> mocks;
  std::vector<int> workerDragonEnergies;  // kept with the scene; nothing reads it

  void Awake() override;
};

}  // namespace tollmere
