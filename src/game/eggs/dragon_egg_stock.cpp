/*
 * Keeps eggs in numbered entries, flies new ones in and lets them go when they are carried off. An
 * entry stays with its egg, so taking one egg does not move the others. DragonEggStocksManager
 * gets eggs from the egg manager and passes them to the right stock: at a level-up it first
 * promises the eggs, and each egg stacked or loaded later redeems one promise.
 */
#include "game/eggs/dragon_egg_stock.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/tween/tween.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

namespace {
constexpr float ROW_SPACING = 1.6f;  // places past the set ones: further rows of three behind
}

// Promised eggs count as present; an entry whose egg is gone does not.
int DragonEggStock::EggCount() const {
  int count = promised_;
  for (auto& egg : eggs_)
    if (egg) count++;
  return count;
}

// A set place is returned as it is. With no places set, the rows start at the origin: place 4 is
// row 1, column 1, so -1.6 + 1.6 = 0 across and 1.6 behind, which gives (0, 0, -1.6).
glm::vec3 DragonEggStock::StockedPosition(int place) const {
  if (place >= 0 && place < int(places.size())) return places[size_t(place)];
  int row = place / 3, column = place % 3;
  glm::vec3 first = places.empty() ? glm::vec3(-ROW_SPACING, 0, 0) : places[0];
  int setRows = int(places.size()) / 3;
  glm::vec3 base = place < 3 && places.size() > size_t(column) ? places[size_t(column)] : first + glm::vec3(ROW_SPACING * float(column), 0, 0);
  return base + glm::vec3(0, 0, -ROW_SPACING * float(row - std::min(row, setRows)));
}

int DragonEggStock::Register(DragonEgg& egg) {
  int entry = -1;
  for (size_t i = 0; i < eggs_.size(); i++)
    if (!eggs_[i]) {
      // The lowest free entry is taken, whether cleared by a pickup or left by a destroyed egg, so
      // gaps fill before the vector grows.
      entry = int(i);
      break;
    }
  if (entry < 0) {
    entry = int(eggs_.size());
    eggs_.emplace_back();
  }
  eggs_[size_t(entry)] = egg;
  engine::Ref<DragonEgg> registered = egg;
  // The check matters after Clear: by the time this egg is carried its entry may be gone or belong
  // to another egg.
  egg.OnCarriedSubject().First().Subscribe(egg, [this, entry, registered] {
    if (size_t(entry) < eggs_.size() && eggs_[size_t(entry)].Get() == registered.Get()) eggs_[size_t(entry)] = {};
  });
  return entry;
}

void DragonEggStock::StackEgg(DragonEgg& egg) {
  // The promise goes as the entry comes, so the count holds: 3 promised becomes 2 promised and 1
  // registered, still 3.
  if (promised_ > 0) promised_--;
  int entry = Register(egg);
  // No pickup in flight; the landing callback turns this on again.
  egg.SetInteractable(false);
  engine::Object& o = egg.GetObject();
  o.SetParent(&GetObject());
  o.SetRotation(glm::quat(1, 0, 0, 0));
  // Read after SetParent, so the flight starts in the stock's own space, like its target.
  glm::vec3 start = o.LocalPosition();
  // Entries 0, 1 and 2 go to places 1, 2 and 0, entry 3 to place 4.
  glm::vec3 target = StockedPosition(PlaceOfEntry(entry));
  glm::vec3 middle = (start + target) * 0.5f + glm::vec3(0, FLIGHT_RAISE, 0);
  engine::Ref<DragonEgg> flying = egg;
  if (flightSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(flightSFXId, o.Position()));
  // The callback holds a copied effect id and a Ref to the egg, so it does not reach back into the
  // stock.
  engine::Tween::Path(o, {start, middle, target}, FLIGHT_TIME, engine::Space::Local).OnComplete(egg, [landFX = landFXId, flying] {
    DragonEgg* e = flying.Get();
    if (e) e->SetInteractable(true);
    if (e && landFX >= 0) EventBroadcaster::Broadcast(Events::PlayFX(landFX, e->GetObject().Position()));
    EventBroadcaster::Broadcast(Events::EggAppear{});
  });
  engine::Tween::LocalRotate(o, {0, 0, 0}, TURN_TIME);
}

void DragonEggStock::LoadEgg(DragonEgg& egg) {
  if (promised_ > 0) promised_--;
  int entry = Register(egg);
  engine::Object& o = egg.GetObject();
  o.SetParent(&GetObject(), false);
  o.SetLocalPosition(StockedPosition(entry));
  o.SetRotation(glm::quat(1, 0, 0, 0));
}

// Open promises are dropped too, so the count is 0 afterwards.
void DragonEggStock::Clear() {
  for (auto& egg : eggs_)
    if (DragonEgg* e = egg.Get()) e->GetObject().Destroy();
  eggs_.clear();
  promised_ = 0;
}

// A single stock set on the scene object serves both uses.
void DragonEggStocksManager::Awake() {
  if (!headStartStock) headStartStock = alphaDragonStock;
  if (!alphaDragonStock) alphaDragonStock = headStartStock;
}

void DragonEggStocksManager::Inject(DragonEggManager& manager, AlphaDragonController* alphaDragon) {
  manager_ = &manager;
  alphaDragon_ = alphaDragon;
  if (!alphaDragon) return;
  // The level's save comes right after OnLevelUp; the eggs land only at the model swap.
  alphaDragon->OnLevelUp.Subscribe(*this, [this](int level) {
    if (AlphaDragonController* c = alphaDragon_.Get(); c && c->IsLevelMax()) return;  // the last level brings none
    auto* db = DatabaseCenter::Get<AlphaDragonDatabase>();
    // Without a database or manager the count is 0 and nothing is promised.
    int count = db && manager_ ? db->GetEggCount(manager_->WorldId(), level) : 0;
    if (DragonEggStock* stock = alphaDragonStock.Get(); stock && count > 0) stock->PromiseEggs(count);
  });
}

void DragonEggStocksManager::StackEgg(glm::vec3 from) {
  DragonEggStock* stock = alphaDragonStock.Get();
  DragonEgg* egg = manager_ ? manager_->GetEggInstance() : nullptr;
  if (!stock || !egg) {
    engine::Log::Warning("An egg of the alpha dragon has nowhere to go");
    return;
  }
  // Set before the stock's StackEgg, which takes the egg's present position as the start of the
  // flight.
  egg->GetObject().SetPosition(from);
  stock->StackEgg(*egg);
}

void DragonEggStocksManager::ClearHeadStartEggs() {
  if (DragonEggStock* stock = headStartStock.Get()) stock->Clear();
}

void DragonEggStocksManager::LoadHeadStartEgg() {
  DragonEggStock* stock = headStartStock.Get();
  DragonEgg* egg = manager_ ? manager_->GetEggInstance() : nullptr;
  if (stock && egg) stock->LoadEgg(*egg);
}

}  // namespace tollmere
