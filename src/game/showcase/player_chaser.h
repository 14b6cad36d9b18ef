#pragma once
// A creature of the recordings: at its key it leaves where it stands and runs after the player for good.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/keys.h"

namespace engine {
class Animator;
}

namespace tollmere {

class Player;

class PlayerChaser : public engine::Component {
 public:
  int keyCode = 'a';
  float speed = 3;  // units per second of game time
  engine::Ref<engine::Animator> animator;

  bool Chasing() const { return chasing_; }
  void Start() override;
  void Update() override;

 private:
  void Chase();
  engine::Ref<Player> player_;
  bool chasing_ = false;
};

}  // namespace tollmere
