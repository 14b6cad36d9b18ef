/*
 * Takes a picture of the island as lists the playtester can plan from. Look finds the loaded scene
 * with a player, reads the databases and the bag, then has LookAtZones sort the beacons and
 * LookAtThings sort the other components into sources, intakes, pay places, nests, eggs, invaders
 * and boxes. Both add to the same view and need its world and player set first. Progress and
 * Payments turn a finished view into compact text, and Waits into readable phrases, for which it
 * looks up the names of goods.
 */
#include "island_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/efficiency_buff_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/alpha/locked_work_place_zone.h"
#include "game/goods/beacon.h"
#include "game/goods/collectable.h"
#include "game/goods/harvest.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/inventory_stocker.h"
#include "game/goods/linked_inventory.h"
#include "game/merchants/merchant.h"
#include "game/monsters/monster.h"
#include "game/offers/rv_trigger_object.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/player/player_interaction_handler.h"
#include "game/player/player_mover.h"
#include "game/requirements/consumer.h"
#include "game/supplies/free_supply_rv_firer.h"
#include "game/treasure_boxes/treasure_box.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/fruit_tree.h"
#include "game/workplaces/pond.h"
#include "game/workplaces/prey.h"

namespace playtest {
using namespace tollmere;

// The ground plane is x and z, so world z becomes the y of the 2D points here.
glm::vec2 Flat(glm::vec3 p) { return {p.x, p.z}; }

namespace {

std::string Lower(std::string s) {
  // The unsigned char matters: tolower is undefined for most negative values, which a plain char
  // can hold for letters outside ASCII.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The consumer a zone pays into: on the zone's object, above it, or beside it under the same parent.
Consumer* ConsumerOf(Beacon& zone) {
  engine::Object& o = zone.GetObject();
  // A consumer on the object or above it wins over one beside it.
  if (auto* c = o.GetInParent<Consumer>()) return c;
  if (engine::Object* parent = o.Parent())
    for (engine::Object* sibling : parent->Children())
      if (auto* c = sibling->Get<Consumer>()) return c;
  return nullptr;
}

std::string PlaceName(const engine::Object& o) {
  const engine::Object* top = &o;
  // Each place of an island is a root of the scene.
  while (top->Parent()) top = top->Parent();
  return top->Name();
}

bool Under(const engine::Object* o, const engine::Object& top) {
  for (; o; o = o->Parent())
    if (o == &top) return true;
  return false;
}

// The nest's egg receiver belongs to the eggs' own code: the playtester knows it by its type's name alone, as a
// player knows a nest by its look.
bool TakesEggs(IBeaconHandler& handler) { return Has(typeid(handler).name(), "EggReceiver"); }

// The id of the good a harvest gives, found from the concrete type; -1 for a kind not listed here.
int Yield(IHarvestable& harvestable) {
  if (auto* tree = dynamic_cast<FruitTree*>(&harvestable)) return tree->fruitId;
  if (auto* prey = dynamic_cast<Prey*>(&harvestable)) return prey->collectableId;
  if (auto* monster = dynamic_cast<Monster*>(&harvestable)) return monster->collectableId;  // essence
  return -1;
}

std::vector<int> KindsIn(const IInventory& inventory) {
  std::vector<int> kinds;
  // Each id is listed once, in order of first appearance: a stock of 4, 7, 4 gives 4, 7. Null
  // entries are skipped.
  for (Collectable* c : inventory.GetInventory())
    if (c && std::find(kinds.begin(), kinds.end(), c->Id()) == kinds.end()) kinds.push_back(c->Id());
  return kinds;
}

// Where a fishing spot's zone lies: the rod comes out only there, on one bank, while the spot's object stands in
// the water's middle. A spot without a zone of its own is fished at its object.
glm::vec2 FishingZone(const engine::Object& spot) {
  // The first trigger collider counts. Its centre is local to the spot, so it has to go through
  // TransformPoint to become a place in the world.
  for (engine::Collider* c : spot.GetAll<engine::Collider>())
    if (c->IsTrigger()) return Flat(spot.TransformPoint(c->Center()));
  return Flat(spot.Position());
}

// Sorts each active zone by its handler. A recognised kind ends in a continue even when it adds
// nothing, so an empty stock is not then taken for a pay place. What is left, a null handler
// included, becomes a pay place if an active consumer belongs to it.
void LookAtZones(IslandView& v) {
  for (Beacon* zone : v.world->FindComponents<Beacon>()) {
    if (!zone->ActiveAndEnabled()) continue;
    engine::Object& o = zone->GetObject();
    IBeaconHandler* handler = zone->Handler();
    std::string place = PlaceName(o);
    glm::vec2 at = Flat(o.Position());
    if (auto* collector = dynamic_cast<InventoryCollector*>(handler)) {
      if (collector->Inventory() && !collector->Inventory()->GetInventory().empty())
        v.sources.push_back({Source::Stock, zone, place + " stock", at, KindsIn(*collector->Inventory())});
      continue;
    }
    if (auto* stocker = dynamic_cast<InventoryStocker*>(handler)) {
      auto* workPlace = o.GetInParent<DragonWorkPlace>();
      // The -1 stands for an intake outside any work place, with no product known. The last value
      // is true there too, while a work place needs at least one dragon for it.
      v.intakes.push_back({zone, place + " intake", at, stocker->targetCollectable,
                           workPlace ? workPlace->CollectableProduced() : -1,
                           !workPlace || workPlace->GetDragonCount() > 0});
      continue;
    }
    if (auto* spot = dynamic_cast<FreeSupplyRVFirer*>(handler)) {
      SupplySpot s{zone, at, spot->BubbleContext().IsOpen.Value(), spot->IsTrial(), {}};
      // Only goods with an amount above zero are listed, so the list can be empty while the spot
      // itself is still recorded.
      for (auto& [good, amount] : spot->CachedSupplies())
        if (good && amount > 0) s.goods.push_back(good->id);
      v.supplySpot = s;
      continue;
    }
    // The null test comes first because TakesEggs is given the dereferenced handler.
    if (handler && TakesEggs(*handler)) {
      auto* workPlace = o.GetInParent<DragonWorkPlace>();
      v.eggNests.push_back({zone, place + " nest", at, workPlace ? workPlace->CollectableProduced() : -1});
      continue;
    }
    Consumer* consumer = ConsumerOf(*zone);
    if (!consumer || !consumer->ActiveAndEnabled()) continue;
    PayPlace p{zone, place, RoleOf(place, o.Name(), dynamic_cast<MerchantConsumer*>(consumer) != nullptr), at, {}};
    if (auto* locked = dynamic_cast<LockedWorkPlaceZone*>(consumer))
      if (DragonWorkPlace* target = locked->Target()) {
        p.makes = target->CollectableProduced();
        p.kind = PlaceName(target->GetObject()) + " lock";  // the zone stands apart from its place
      }
    // Items at zero are dropped, so an empty wanted list means the place asks for no goods now;
    // Waits skips such places.
    if (const auto* wanted = consumer->GetRequirements())
      for (const ItemWithAmount& item : *wanted)
        if (item.amount > 0) p.wanted.push_back(item);
    v.payPlaces.push_back(std::move(p));
  }
}

// The first type that fits a component decides its list, so the order of the casts matters: a
// treasure box has to be caught before the IHarvestable test, which drops whatever does not count
// as alive.
void LookAtThings(IslandView& v) {
  for (engine::Component* c : v.world->FindComponents<engine::Component>()) {
    if (!c->ActiveAndEnabled()) continue;
    engine::Object& o = c->GetObject();
    if (auto* offer = dynamic_cast<RVCollectableTriggerObject*>(c)) {
      // Only a grown one answers a touch.
      if (offer->IsLive() && offer->IsActivated() && offer->GetFirstReward())
        v.supplyOffers.push_back({offer, o.Name(), Flat(o.Position()), offer->GetFirstReward()->id});
      continue;
    }
    if (auto* box = dynamic_cast<TreasureBox*>(c)) {
      // Counted as dead by the game's aiming, yet the weapon opens it when swung at it.
      if (!box->IsOpened()) v.treasureBoxes.push_back({box, o.Name(), Flat(o.Position())});
      // Opened boxes are summed too, and the clamp keeps a negative count on one box from
      // cancelling hits left on another. Progress prints the sum, so a hit that lowers it shows
      // before the box opens.
      v.treasureHitsLeft += std::max(0, box->HitsLeft());
      continue;
    }
    if (auto* h = dynamic_cast<IHarvestable*>(c)) {
      if (!h->IsAlive() || o.GetInParent<Player>() == v.player) continue;  // its own health
      // Invaders and reward boxes belong to the invasions' own code: known by their types' names, as a player
      // knows them by their looks.
      engine::Component& component = *c;
      // typeid needs the object, not the pointer, to give the concrete type. The form of its text
      // varies by compiler, so the checks look for a word within it.
      std::string type = typeid(component).name();
      if (Has(type, "Creature")) {
        v.invaders.push_back({h, o.Name(), Flat(o.Position())});
        continue;
      }
      if (Has(type, "RewardBox")) {
        v.boxes.push_back({h, o.Name(), Flat(o.Position())});
        continue;
      }
      int yields = Yield(*h);
      // An unknown yield becomes an empty list, so -1 does not appear as a good.
      v.sources.push_back({Source::Harvest, h, o.Name(), Flat(o.Position()),
                           yields < 0 ? std::vector<int>{} : std::vector<int>{yields}});
    } else if (auto* spot = dynamic_cast<IFishingSpot*>(c)) {
      if (!spot->HaveFish()) continue;
      auto* pond = o.GetInParent<Pond>();
      // A spot outside any pond is taken to give Goods::FISH.
      v.sources.push_back({Source::Fishing, spot, PlaceName(o) + " pond", FishingZone(o),
                           {pond ? pond->fishId : Goods::FISH}});
    } else if (auto* egg = dynamic_cast<IPickableEgg*>(c)) {
      // An egg under the player's object is in hand and is not listed as free; one elsewhere
      // counts only while it can be interacted with.
      if (v.player && Under(&o, v.player->GetObject())) v.carryingEgg = true;
      else if (egg->IsInteractable()) v.freeEggs.push_back({egg, "egg", Flat(o.Position())});
    }
  }
}

}  // namespace

// The order of the tests decides when several words fit: "Bird Merchant" is a Bird, since bird is
// tested before merchant. The word egg alone is not enough: "Egg Field" without an offer falls
// through to Zone, while "Egg Merchant" gives EggMerchant.
Role RoleOf(const std::string& placeName, const std::string& zoneName, bool sellsAnOffer) {
  std::string names = Lower(placeName + " " + zoneName);
  if (Has(names, "trader")) return Role::Trader;
  if (Has(names, "bird")) return Role::Bird;
  if (Has(names, "egg") && (sellsAnOffer || Has(names, "merchant"))) return Role::EggMerchant;
  if (sellsAnOffer || Has(names, "merchant")) return Role::Merchant;
  return Role::Zone;
}

// Falls back to the number when the database is not registered, lacks the id or has an empty name
// for it, so id 12 reads "good 12".
std::string GoodName(int id) {
  if (DatabaseCenter::IsRegistered(typeid(CollectableDatabase))) {
    auto* goods = DatabaseCenter::Get<CollectableDatabase>();
    if (goods->Has(id) && !goods->GetCollectableData(id)->spriteTextId.empty())
      return goods->GetCollectableData(id)->spriteTextId;
  }
  return fmt::format("good {}", id);
}

IslandView IslandView::Look() {
  IslandView v;
  auto& engine = engine::Engine::Current();
  // The first loaded scene that holds a player is taken as the island; without one, the walks over
  // zones and things are skipped.
  for (auto& scene : engine.scenes.Loaded())
    if (auto* player = scene->FindComponent<Player>()) {
      v.world = scene.get();
      v.player = player;
      v.mover = player->GetObject().Get<PlayerMover>();
      v.stick = scene->FindComponent<Joystick>();
      break;
    }
  // World number and alpha level are read together or not at all, and the flag records which, so
  // that a default can be told from a real value.
  v.databases = DatabaseCenter::IsRegistered(typeid(PlayerStatusDatabase)) &&
                DatabaseCenter::IsRegistered(typeid(AlphaDragonDatabase));
  if (v.databases) {
    v.worldNumber = DatabaseCenter::Get<PlayerStatusDatabase>()->GetWorld();
    v.alphaLevel = DatabaseCenter::Get<AlphaDragonDatabase>()->CurrentLevel();
  }
  if (DatabaseCenter::IsRegistered(typeid(EfficiencyBuffDataBase)))
    v.potions = DatabaseCenter::Get<EfficiencyBuffDataBase>()->EfficiencyItemCount();
  v.loading = LoadingManager::Instance().Loading();
  v.locked = Joystick::IsLock();
  if (v.player) {
    v.playerAt = Flat(v.player->GetObject().Position());
    v.bagFull = v.player->IsBagFull();
    if (v.player->inventory)
      for (Collectable* c : v.player->inventory->GetInventory())
        if (c) v.bag.push_back(c->Id());
  }
  if (v.world) LookAtZones(v), LookAtThings(v);
  return v;
}

int IslandView::BagHolds(int id) const { return int(std::count(bag.begin(), bag.end(), id)); }

// Bag size and treasure hits stand in front of the Payments text, so a good picked up changes this
// string even while nothing has been paid.
std::string IslandView::Progress() const {
  return fmt::format("b{} t{} ", bag.size(), treasureHitsLeft) + Payments();
}

// A payment shows as a changed amount: good 4 going from 5 to 3 turns ",4:5" into ",4:3". Places
// appear in the order the zones were walked, so that order is part of the text too.
std::string IslandView::Payments() const {
  std::string s = fmt::format("w{} l{} e{}", worldNumber, alphaLevel, carryingEgg);
  for (const PayPlace& p : payPlaces) {
    s += "|" + p.kind;
    for (const ItemWithAmount& i : p.wanted) s += fmt::format(",{}:{}", i.itemId, i.amount);
  }
  s += fmt::format("|nests {} eggs {}", eggNests.size(), freeEggs.size());
  return s;
}

std::string IslandView::Waits() const {
  std::vector<std::string> parts;
  for (const PayPlace& p : payPlaces) {
    if (p.wanted.empty()) continue;
    std::string wanted;
    for (const ItemWithAmount& w : p.wanted) wanted += fmt::format("{}{} {}", wanted.empty() ? "" : ", ", w.amount, GoodName(w.itemId));
    parts.push_back(p.kind + " wants " + wanted);
  }
  // Tested before the nests are added, so this phrase speaks of pay places only and can stand
  // beside a nest that wants an egg.
  if (parts.empty()) parts.push_back("nothing asks for goods");
  for (const Spot& n : eggNests) parts.push_back(n.name + " wants an egg");
  // The bag by kind, in the order the goods went in.
  std::vector<std::pair<int, int>> held;
  // A bag of 3, 5, 3 becomes two of good 3 and one of good 5.
  for (int id : bag) {
    auto it = std::find_if(held.begin(), held.end(), [id](auto& h) { return h.first == id; });
    if (it == held.end()) held.push_back({id, 1});
    else it->second++;
  }
  std::string bagText;
  for (auto [id, n] : held) bagText += fmt::format("{}{} {}", bagText.empty() ? "" : ", ", n, GoodName(id));
  parts.push_back("the bag holds " + (bagText.empty() ? std::string("nothing") : bagText) + (bagFull ? " (full)" : ""));
  if (carryingEgg) parts.push_back("an egg is carried");
  if (!freeEggs.empty()) parts.push_back(fmt::format("{} egg(s) lie free", freeEggs.size()));
  if (sources.empty()) parts.push_back("nothing to harvest");
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : "; ") + p;
  return s;
}

}  // namespace playtest
