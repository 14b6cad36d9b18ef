#pragma once
// The speed buff's look on the player: the buffed run, the speed gear, a burst of effect and the tail behind.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tollmere {

class PlayerEquipmentView;
class PlayerMeshControl;

class PlayerSpeedBuffAnimationPlayer : public engine::Component {
 public:
  static constexpr std::string_view IS_SPEED_BUFF = "isSpeedBuff";

  engine::Ref<PlayerMeshControl> playerMeshControl;
  engine::Ref<PlayerEquipmentView> playerEquipmentView;
  engine::Ref<engine::Object> speedUpTail;  // shown while the buff is on
  int speedBuffFXId = 0;

  void OnBuff();
  bool IsPlaying() const { return isPlay_; }

 private:
  bool isPlay_ = false;
};

}  // namespace tollmere
