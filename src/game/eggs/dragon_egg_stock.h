#pragma once
// Eggs lying ready to be picked up: the alpha dragon's stock where a level's eggs land, the ship's head-start
// stock, the egg merchant's stock. Eggs sit by threes, the first of each three in the middle.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/eggs/egg_containers.h"
#include "game/stage/stage_intro_player.h"

namespace tollmere {

class DragonEgg;
class DragonEggManager;

class DragonEggStock : public engine::Component, public IDragonEggContainer {
 public:
  static constexpr float FLIGHT_TIME = 0.75f;
  static constexpr float FLIGHT_RAISE = 3;
  static constexpr float TURN_TIME = 0.35f;

  // Set on the scene object: the id, and the places eggs sit at, in the stock's own space.
  uint64_t id = 0;
  std::vector<glm::vec3> places;
  int flightSFXId = -1;  // as an egg takes off towards the stock
  int landFXId = -1;     // where it lands

  uint64_t Id() const override { return id; }
  int EggCount() const override;
  void StackEgg(DragonEgg& egg);  // flies in, then lies ready
  void LoadEgg(DragonEgg& egg) override;
  void Clear();  // destroys every egg here
  // Eggs on their way here that a save must already count: a level-up's eggs are saved with the level, before
  // they appear. Each stacked egg takes one promise.
  void PromiseEggs(int count) { promised_ += count; }
  int PromisedEggs() const { return promised_; }
  // Where the stock's place k lies (places past the set ones continue the rows of three).
  glm::vec3 StockedPosition(int place) const;
  static int PlaceOfEntry(int entry) { return (entry + 1) % 3 + (entry / 3) * 3; }

 private:
  int Register(DragonEgg& egg);

  std::vector<engine::Ref<DragonEgg>> eggs_;  // an empty entry is reused first
  int promised_ = 0;
  engine::Lifetime entryWork_;
};

// The island's two stocks: where the ship's head-start eggs lie and where the alpha dragon's eggs land (one stock
// can be both). New eggs come from the egg manager.
class DragonEggStocksManager : public engine::Component,
                               public engine::Injectable<DragonEggStocksManager>,
                               public IAlphaDragonEggStock,
                               public IHeadStartEggs {
 public:
  engine::Ref<DragonEggStock> headStartStock, alphaDragonStock;

  void Inject(DragonEggManager& manager, AlphaDragonController* alphaDragon);
  void Awake() override;

  void StackEgg(glm::vec3 from) override;
  void ClearHeadStartEggs() override;
  void LoadHeadStartEgg() override;

 private:
  DragonEggManager* manager_ = nullptr;
  engine::Ref<AlphaDragonController> alphaDragon_;
};

}  // namespace tollmere
