#pragma once
// What the playtester sees of the running game, taken once a frame. It only reads: scene searches, databases,
// the stick's lock. The plan reads this snapshot alone, so that its choices can be shown with views made by hand.
#include <glm/glm.hpp>
#include <optional>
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
}  // namespace tollmere

namespace playtest {

// What a zone that takes goods is to the player.
enum class Role {
  Zone,         // the alpha dragon, a nest's requirement, a locked work place: pay whatever it wants
  Merchant,     // sells an upgrade: paid only when the bag holds the whole price
  EggMerchant,  // sells an egg: worth it only while a nest waits and no egg is to be had
  Trader,       // takes any good for gems: a way to empty a bag of goods nobody wants
  Bird,         // a block bird: eats goods of its kinds until it has had enough, asking for more than it needs
};

struct PayPlace {
  const void* key = nullptr;  // the zone
  std::string kind;           // the place's name as the scene has it
  Role role = Role::Zone;
  glm::vec2 at{0};
  std::vector<tollmere::ItemWithAmount> wanted;  // amounts above 0 only
  int makes = -1;  // a locked work place: the good it will make; -1: none or unknown
};

// Somewhere the player stands or walks up to for goods: a tree or a pig (hit by itself), a stock's zone (goods
// come out while standing still), a pond (fish come out while standing still).
struct Source {
  enum Kind { Harvest, Stock, Fishing };
  Kind kind = Harvest;
  const void* key = nullptr;
  std::string name;
  glm::vec2 at{0};
  std::vector<int> yields;  // the goods it gives, as far as the player can tell by looking; empty: unknown
};

// A zone that takes one kind of good out of the bag into a work place's stock: a grill's or a freezer's intake.
struct Intake {
  const void* key = nullptr;
  std::string name;
  glm::vec2 at{0};
  int takes = -1;
  int makes = -1;      // what comes out; -1: unknown
  bool worked = true;  // a dragon works there: what goes in comes out made
};

// A free egg lying somewhere, or a nest asking for one.
struct Spot {
  const void* key = nullptr;
  std::string name;
  glm::vec2 at{0};
  int makes = -1;  // a nest: the good its work place makes, as a player sees at the place; -1: unknown
};

// The island's free-supply spot: stopping in its zone offers the bundle its bubble lists.
struct SupplySpot {
  const void* key = nullptr;
  glm::vec2 at{0};
  bool offering = false;   // the bubble shows a bundle
  bool free = false;       // the bundle is a gift, no video asked
  std::vector<int> goods;  // what the bundle holds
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
  glm::vec2 playerAt{0};

  std::vector<int> bag;  // goods' ids, bottom first
  bool bagFull = false;
  bool carryingEgg = false;
  int potions = 0;  // efficiency potions held
  std::vector<PayPlace> payPlaces;  // every zone that takes goods, with what it still wants
  std::vector<Source> sources;
  std::vector<Intake> intakes;
  std::vector<Spot> freeEggs;
  std::vector<Spot> eggNests;  // nests waiting for an egg, their zones open
  std::vector<Spot> invaders;  // live creatures of an invasion, threatening the island's dragons
  std::vector<Spot> boxes;     // reward boxes still shut
  std::vector<Spot> treasureBoxes;  // treasure boxes still shut
  int treasureHitsLeft = 0;         // blows the shut treasure boxes still take, all together
  std::optional<SupplySpot> supplySpot;
  std::vector<Spot> supplyOffers;  // offer pick-ups grown and waiting to be walked into; `makes`: the good offered

  static IslandView Look();
  bool Playable() const { return player && stick && !loading && !locked; }
  glm::vec2 PlayerAt() const { return playerAt; }
  const std::vector<int>& Bag() const { return bag; }
  bool BagFull() const { return bagFull; }
  int BagHolds(int collectableId) const;
  // A fingerprint of the progress: when it stops changing, nothing happens.
  std::string Progress() const;
  // The same without the bag: when it stops changing, goods are gathered that never reach a zone.
  std::string Payments() const;
  // What each zone wants and what the bag holds, by the goods' names: the words of a stuck report.
  std::string Waits() const;
};

glm::vec2 Flat(glm::vec3 p);
// A good's name as the game's texts write it ("fruit"), or "good <id>" when it has none.
std::string GoodName(int collectableId);
// The role a paying zone plays, by the names of the place and of the zone.
Role RoleOf(const std::string& placeName, const std::string& zoneName, bool sellsAnOffer);

}  // namespace playtest
