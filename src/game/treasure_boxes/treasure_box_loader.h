#pragma once
// Puts the boxes not yet opened, of this world and every earlier one, in the island's box grid, and tells of
// each one opened.
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/treasure_box_database.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class TreasureBox;
class TreasureBoxLayout;

class TreasureBoxLoader : public engine::Lifetime {
 public:
  static constexpr int EXECUTION_ORDER = 60;  // after the world's default-order services
  static constexpr int FALLBACK_ID = 0;

  struct BoxOpenPayload {
    TreasureBoxData boxData;
    engine::Ref<TreasureBox> boxInstance;
  };
  engine::Subject<BoxOpenPayload> OnTreasureBoxOpen;

  // A template makes an object with a TreasureBox on it, for the box of its id; the one of FALLBACK_ID stands
  // in for any box without a template of its own.
  struct BoxPrefab {
    int id = FALLBACK_ID;
    engine::Template make;
  };
  std::vector<BoxPrefab> treasureBoxPrefabs;
  engine::Ref<TreasureBoxLayout> layout;

  void Inject(World& world) { world_ = world; }
  void Initialize();
  const std::vector<engine::Ref<TreasureBox>>& Boxes() const { return boxes_; }

 private:
  const engine::Template* PrefabFor(int id) const;

  World world_;
  std::vector<engine::Ref<TreasureBox>> boxes_;
};

}  // namespace tollmere
