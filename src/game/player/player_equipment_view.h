#pragma once
// Shows the gear that matches the bag and speed levels (one group of objects per level, the last for every
// level beyond), and a look of its own while a speed buff runs.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/util/scene_pieces.h"

namespace tollmere {

class TollmerePlayer;

class PlayerEquipmentView : public engine::Component {
 public:
  engine::Ref<TollmerePlayer> player;
  std::vector<GameObjectGroup> inventoryGameObjectGroups;  // level 0 first
  std::vector<GameObjectGroup> speedGameObjectGroups;
  GameObjectGroup speedBuffActiveGroups;   // shown while a speed buff runs
  GameObjectGroup speedBuffDisableGroups;  // hidden while it runs

  void Start() override;
  void SetSpeedBuffEquipment();
  void SetDefaultSpeedEquipment();

 private:
  void ShowSpeedLevel(int level);
  void ShowInventoryLevel(int level);

  const GameObjectGroup* currentSpeedGameObjectGroup_ = nullptr;
  const GameObjectGroup* currentInventoryGameObjectGroup_ = nullptr;
  bool isSpeedBuff_ = false;
};

}  // namespace tollmere
