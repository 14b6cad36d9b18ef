#pragma once
// The debug page that hands out goods: one or ten of each kind, to the player's bag or, with "Give To Player"
// off, into the island's head-start stock; and a button that empties the bag.
#include <string>
#include <vector>

#include "engine/input/keys.h"
#include "game/debug/i_debug_gui.h"

namespace tollmere {

class CollectableDatabase;

class CollectableDebugger : public IDebugGUI {
 public:
  static constexpr int MAX_ID = 50;  // the goods below it are carried; eggs and gems are not

  void Inject() { SetUp(); }
  void SetUp();  // reads the goods from the database
  std::string Name() const override { return "Collectable"; }
  int OpenKey() const override { return engine::KeyCode::Digit(2); }
  void OnGUI() override;

  void Give(int collectableId);
  void ClearInventory();

  bool giveToPlayer = true;
  struct Good {
    int id;
    std::string name;
  };
  const std::vector<Good>& Goods() const { return goods_; }

 private:
  std::vector<Good> goods_;
};

}  // namespace tollmere
