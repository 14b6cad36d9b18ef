#include "island_view.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/goods/beacon.h"
#include "game/goods/collectable.h"
#include "game/goods/harvest.h"
#include "game/goods/linked_inventory.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/player/player_mover.h"
#include "game/requirements/consumer.h"
#include "game/workplaces/fruit_tree.h"
#include "game/workplaces/prey.h"

namespace playtest {
using namespace tollmere;

glm::vec2 Flat(glm::vec3 p) { return {p.x, p.z}; }

IslandView IslandView::Look() {
  IslandView v;
  auto& engine = engine::Engine::Current();
  for (auto& scene : engine.scenes.Loaded())
    if (auto* player = scene->FindComponent<Player>()) {
      v.world = scene.get();
      v.player = player;
      v.mover = player->GetObject().Get<PlayerMover>();
      v.stick = scene->FindComponent<Joystick>();
      break;
    }
  v.databases = DatabaseCenter::IsRegistered(typeid(PlayerStatusDatabase)) &&
                DatabaseCenter::IsRegistered(typeid(AlphaDragonDatabase));
  if (v.databases) {
    v.worldNumber = DatabaseCenter::Get<PlayerStatusDatabase>()->GetWorld();
    v.alphaLevel = DatabaseCenter::Get<AlphaDragonDatabase>()->CurrentLevel();
  }
  v.loading = LoadingManager::Instance().Loading();
  v.locked = Joystick::IsLock();
  return v;
}

glm::vec2 IslandView::PlayerAt() const { return player ? Flat(player->GetObject().Position()) : glm::vec2(0); }

std::vector<int> IslandView::Bag() const {
  std::vector<int> ids;
  if (!player || !player->inventory) return ids;
  for (Collectable* c : player->inventory->GetInventory())
    if (c) ids.push_back(c->Id());
  return ids;
}

bool IslandView::BagFull() const { return player && player->IsBagFull(); }

int IslandView::BagHolds(int id) const {
  int n = 0;
  for (int held : Bag()) n += held == id;
  return n;
}

namespace {

// The consumer a zone pays into: on the zone's object, above it, or beside it under the same parent.
Consumer* ConsumerOf(Beacon& zone) {
  engine::Object& o = zone.GetObject();
  if (auto* c = o.GetInParent<Consumer>()) return c;
  if (engine::Object* parent = o.Parent())
    for (engine::Object* sibling : parent->Children())
      if (auto* c = sibling->Get<Consumer>()) return c;
  return nullptr;
}

std::string PlaceName(const engine::Object& o) {
  const engine::Object* top = &o;
  // The place is the child of the scene's root that holds the zone.
  while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
  return top->Name();
}

}  // namespace

std::vector<PayPlace> IslandView::PayPlaces() const {
  std::vector<PayPlace> places;
  if (!world) return places;
  for (Beacon* zone : world->FindComponents<Beacon>()) {
    if (!zone->ActiveAndEnabled()) continue;
    Consumer* consumer = ConsumerOf(*zone);
    if (!consumer || !consumer->ActiveAndEnabled()) continue;
    PayPlace p{zone, consumer, PlaceName(zone->GetObject()), Flat(zone->GetObject().Position()), {}};
    if (const auto* wanted = consumer->GetRequirements())
      for (const ItemWithAmount& item : *wanted)
        if (item.amount > 0) p.wanted.push_back(item);
    places.push_back(std::move(p));
  }
  return places;
}

std::vector<IHarvestable*> IslandView::Harvestables() const {
  std::vector<IHarvestable*> found;
  if (!world) return found;
  for (engine::Component* c : world->FindComponents<engine::Component>()) {
    auto* h = dynamic_cast<IHarvestable*>(c);
    if (!h || !c->ActiveAndEnabled() || !h->IsAlive()) continue;
    if (player && c->GetObject().GetInParent<Player>() == player) continue;  // its own health
    found.push_back(h);
  }
  return found;
}

int IslandView::Yield(IHarvestable& harvestable) {
  if (auto* tree = dynamic_cast<FruitTree*>(&harvestable)) return tree->fruitId;
  if (auto* prey = dynamic_cast<Prey*>(&harvestable)) return prey->collectableId;
  return -1;
}

std::string IslandView::Progress() const {
  std::string s = fmt::format("w{} l{} b{}", worldNumber, alphaLevel, Bag().size());
  for (const PayPlace& p : PayPlaces()) {
    s += "|" + p.kind;
    for (const ItemWithAmount& i : p.wanted) s += fmt::format(",{}:{}", i.itemId, i.amount);
  }
  return s;
}

}  // namespace playtest
