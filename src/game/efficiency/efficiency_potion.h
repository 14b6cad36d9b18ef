#pragma once
// The potion pick-up and what drops it. A potion grows out of the ground, and once grown the player's touch
// sends it flying into the player, where it joins the saved potions. The first potion ever picked up explains
// itself with a small pop-up.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/resources.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/efficiency_buff_database.h"
#include "game/invasions/potion_dropper.h"

namespace tollmere {

class EfficiencyPotion : public engine::Component {
 public:
  static constexpr float GROW_SECONDS = .5f, FLIGHT_SECONDS = .5f, ARC_HEIGHT = 1, SHRINK_SECONDS = .6f;

  // Set on the template; -1 plays nothing.
  int appearFXId = -1, appearSFXId = -1, pickUpFXId = -1, pickUpSFXId = -1;

  void Spawn();  // grows, then waits for the player
  void OnTriggerEnter(engine::Collider& other) override;
  // Once, when it has reached the player; it ends when the potion goes back to its pool.
  engine::Observable<engine::Unit> OnPlayerTrigger() const { return onPlayerTrigger_; }
  bool IsActivated() const { return activated_; }

 private:
  void Arrive();
  engine::Subject<engine::Unit> onPlayerTrigger_;
  bool activated_ = false;
};

class EfficiencyPotionGenerator : public IPotionDropper, public engine::Lifetime {
 public:
  static constexpr const char* TEMPLATE_PATH = "GameObjects/potion";
  static constexpr const char* GUIDE_PATH = "UI/PopUp/Notice/potion_guide";
  static constexpr const char* FIRST_PICK_UP_KEY = "has_trigger_epotion";
  static constexpr int POOL_SIZE = 2;

  void DropPotion(glm::vec3 at) override { GenerateEfficiencyPotion(at); }
  EfficiencyPotion* GenerateEfficiencyPotion(glm::vec3 at);  // null when the game has no potion to show
  static bool IsFirstTrigger();

 private:
  void Init();
  void PickedUp();

  const engine::Template* template_ = nullptr;
  EfficiencyBuffDataBase* potions_ = nullptr;
};

}  // namespace tollmere
