#pragma once
// What the playtester sees of the running game. It only reads: scene searches, databases, the stick's lock.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/foundation/data/item_with_amount.h"

namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace tollmere {
class Player;
class PlayerMover;
class Joystick;
class Beacon;
class Consumer;
class IHarvestable;
}  // namespace tollmere

namespace playtest {

struct PayPlace {
  tollmere::Beacon* zone = nullptr;
  tollmere::Consumer* consumer = nullptr;
  std::string kind;  // the place's name as the scene has it, for the log
  glm::vec2 at{0};
  std::vector<tollmere::ItemWithAmount> wanted;  // amounts above 0 only
};

struct IslandView {
  engine::Scene* world = nullptr;  // the scene the player stands in
  tollmere::Player* player = nullptr;
  tollmere::PlayerMover* mover = nullptr;
  tollmere::Joystick* stick = nullptr;
  bool databases = false;  // start-up has registered them
  bool loading = false;
  bool locked = false;  // the input lock: a sequence plays
  int worldNumber = 0;
  int alphaLevel = 0;

  static IslandView Look();
  bool Playable() const { return player && stick && !loading && !locked; }
  glm::vec2 PlayerAt() const;
  std::vector<int> Bag() const;  // goods' ids, bottom first
  bool BagFull() const;
  int BagHolds(int collectableId) const;
  // Every zone that takes goods, with what it still wants.
  std::vector<PayPlace> PayPlaces() const;
  // Every living harvestable but the player.
  std::vector<tollmere::IHarvestable*> Harvestables() const;
  // The good a harvestable yields, as far as the player can tell by looking at it; -1 when unknown.
  static int Yield(tollmere::IHarvestable& harvestable);
  // A fingerprint of the progress: when it stops changing, nothing happens.
  std::string Progress() const;
};

glm::vec2 Flat(glm::vec3 p);

}  // namespace playtest
