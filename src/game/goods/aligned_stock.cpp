/*
 * Keeps goods in a list whose index is also the slot number, and moves new arrivals into place.
 * Stock appends a good at once and opens a flight for it, Update carries the flight along, and
 * Land puts the good under the layout parent; Load does the same without a flight. A good in the
 * air is therefore already in the list and in counts_, and its flight's targetOrder must stay
 * equal to its index. Whatever changes the list has to keep the counts and the flights in step
 * before onInventoryUpdated_ fires.
 */
#include "game/goods/aligned_stock.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/collectable.h"

namespace tollmere {

// The records live in the running engine, so a restarted game starts with a fresh queue.
struct AlignedStock::FlightQueue {
  // Owns the records for as long as the queue lives; idle and the stocks hold plain pointers,
  // which stay valid when this vector grows because each record is allocated on its own.
  std::vector<std::unique_ptr<MovingCollectable>> owned;
  std::deque<MovingCollectable*> idle;
  void Add() {
    owned.push_back(std::make_unique<MovingCollectable>());
    idle.push_back(owned.back().get());
  }
};

AlignedStock::FlightQueue& AlignedStock::Flights() { return engine::Engine::Current().Service<FlightQueue>(); }

AlignedStock::MovingCollectable* AlignedStock::TakeRecord() {
  FlightQueue& queue = Flights();
  // An empty queue grows by one, so FLIGHT_RECORDS_KEPT is a starting supply and not a limit on
  // flights.
  if (queue.idle.empty()) queue.Add();
  MovingCollectable* record = queue.idle.front();
  queue.idle.pop_front();
  return record;
}

// The record is wiped here, so read its target and order before giving it back, and give it back
// only once or two flights would share it.
void AlignedStock::GiveBack(MovingCollectable* record) {
  *record = MovingCollectable{};
  Flights().idle.push_back(record);
}

size_t AlignedStock::IdleFlightRecords() { return Flights().idle.size(); }

AlignedStock::AlignedStock() = default;

AlignedStock::~AlignedStock() { onInventoryUpdated_.OnCompleted(); }

void AlignedStock::Awake() {
  FlightQueue& queue = Flights();
  while (queue.idle.size() < FLIGHT_RECORDS_KEPT) queue.Add();
  // A layout set beforehand wins over one found on the same object.
  if (!stockLayout_) stockLayout_ = GetObject().Get<AlignedStockLayout>();
}

void AlignedStock::Counted(int collectableId, int change) {
  int& n = counts_[collectableId];
  n += change;
  // Kinds that run out are erased, so the map holds only kinds in stock.
  if (n <= 0) counts_.erase(collectableId);
}

int AlignedStock::Count(int collectableId) const {
  auto found = counts_.find(collectableId);
  return found == counts_.end() ? 0 : found->second;
}

void AlignedStock::Stock(Collectable& good) {
  engine::Object& o = good.GetObject();
  o.SetParent(nullptr, true);
  MovingCollectable* flight = TakeRecord();
  flight->target = &good;
  // Read before the good joins the list: with 3 goods held, slots 0 to 2 are taken and this one
  // flies to slot 3.
  flight->targetOrder = StockedCount();
  flight->startPosition = o.Position();
  flight->startRotation = o.Rotation();
  flight->timer = 0;
  movingCollectables_.push_back(flight);
  collectableList_.push_back(&good);
  Counted(good.Id(), 1);
  good.OnCollected();
  onInventoryUpdated_.OnNext();
}

void AlignedStock::Place(Collectable& good, int order) const {
  AlignedStockLayout* layout = stockLayout_.Get();
  if (!layout) return;
  engine::Object& o = good.GetObject();
  // The parent comes first, since the rotation and position set below are local to it.
  if (engine::Object* parent = layout->LayoutParent(); parent && o.Parent() != parent) o.SetParent(parent, true);
  o.SetLocalRotation(layout->GetStockedRotation());
  o.SetLocalPosition(layout->GetStockedPosition(order));
}

void AlignedStock::Load(Collectable& good) {
  if (!stockLayout_) engine::Log::Warning("{}: a good was loaded into a stock without a layout", GetObject().Name());
  collectableList_.push_back(&good);
  Counted(good.Id(), 1);
  good.OnCollected();
  Place(good, StockedCount() - 1);
  onInventoryUpdated_.OnNext();
}

void AlignedStock::Update() {
  if (movingCollectables_.empty()) return;
  AlignedStockLayout* layout = stockLayout_.Get();
  // Without a layout or a parent there is nowhere to fly to: the timers stand still and the
  // flights resume once there is one.
  if (!layout || !layout->LayoutParent()) return;
  engine::Object& parent = *layout->LayoutParent();
  glm::quat destinationRotation = parent.Rotation() * layout->GetStockedRotation();
  float delta = engine::Time::Delta();
  for (size_t i = 0; i < movingCollectables_.size();) {
    MovingCollectable& flight = *movingCollectables_[i];
    // Worked out anew each frame, because the parent may move and Release may lower targetOrder in
    // mid-flight.
    glm::vec3 destination = parent.TransformPoint(layout->GetStockedPosition(flight.targetOrder));
    flight.timer += delta;
    float t = flight.timer / FLIGHT_TIME;
    if (t >= 1) {
      Land(i);
      continue;  // the next flight now stands at i
    }
    engine::Object& o = flight.target->GetObject();
    o.SetPosition(glm::mix(flight.startPosition, destination, t));
    // A lerp of two rotations is shorter than unit length between its ends, hence the normalize.
    o.SetRotation(glm::normalize(glm::lerp(flight.startRotation, destinationRotation, std::clamp(t, 0.f, 1.f))));
    i++;
  }
}

// Erasing moves the later flights down by one, so a loop calling this must not step its index
// afterwards.
void AlignedStock::Land(size_t index) {
  MovingCollectable* flight = movingCollectables_[index];
  Place(*flight->target, flight->targetOrder);
  movingCollectables_.erase(movingCollectables_.begin() + long(index));
  GiveBack(flight);
  EventBroadcaster::Broadcast(Events::PlaySFX(stockSFXIds, GetObject().Position()));
}

bool AlignedStock::Contains(int collectableId) const { return Count(collectableId) > 0; }

Collectable* AlignedStock::Peek() const { return collectableList_.empty() ? nullptr : collectableList_.back(); }

Collectable* AlignedStock::Release(int collectableId) {
  if (collectableList_.empty()) return nullptr;
  // The search runs from the end of the list, so among several goods of the kind the newest
  // leaves.
  int slot = 0;
  if (Contains(collectableId))
    for (int i = StockedCount() - 1; i >= 0; i--)
      if (collectableList_[size_t(i)]->Id() == collectableId) {
        slot = i;
        break;
      }
  Collectable* good = collectableList_[size_t(slot)];
  collectableList_.erase(collectableList_.begin() + slot);
  Counted(good->Id(), -1);
  good->GetObject().SetParent(nullptr, true);

  // Flights first, so that a good still in the air is not placed in its old slot below.
  for (size_t i = 0; i < movingCollectables_.size();) {
    MovingCollectable* flight = movingCollectables_[i];
    if (flight->targetOrder == slot) {
      movingCollectables_.erase(movingCollectables_.begin() + long(i));
      GiveBack(flight);
      continue;
    }
    // Goods above the gap move down one slot: when slot 2 is emptied, a flight bound for slot 4
    // now heads for slot 3.
    if (flight->targetOrder > slot) flight->targetOrder--;
    i++;
  }
  AlignedStockLayout* layout = stockLayout_.Get();
  if (layout)
    for (int i = slot; i < StockedCount(); i++) {
      engine::Object& o = collectableList_[size_t(i)]->GetObject();
      // Only goods already placed are moved here; those in the air have no parent yet and reach
      // their new slot through the lowered targetOrder.
      if (o.Parent() == layout->LayoutParent()) o.SetLocalPosition(layout->GetStockedPosition(i));
    }
  onInventoryUpdated_.OnNext();
  return good;
}

void AlignedStock::Drop() {
  // The stock is emptied before any good is touched, so code called from the loop below already
  // finds it empty.
  std::vector<Collectable*> thrown = std::move(collectableList_);
  collectableList_.clear();
  counts_.clear();
  // Flying goods are in the thrown list too; if their flights stayed, Update would go on pulling
  // them towards their slots.
  for (MovingCollectable* flight : movingCollectables_) GiveBack(flight);
  movingCollectables_.clear();
  for (Collectable* good : thrown) {
    good->OnRecycle();
    good->SetPhysical(true);
    good->StartRecycleSelfTimer();
    good->SetRandomForce(DROP_MIN_FORCE, DROP_MAX_FORCE);
    good->GetObject().SetParent(nullptr, true);
  }
  onInventoryUpdated_.OnNext();
}

bool AlignedStock::IsFull() const { return !isInfinite && StockedCount() >= capacity_; }

bool AlignedStock::IsFullIncludingBuffer(int bufferCount) const {
  // With capacity 20 and 17 goods held, a buffer of 3 counts as full and a buffer of 2 does not.
  return !isInfinite && StockedCount() + bufferCount >= capacity_;
}

void AlignedStock::SetCapacity(int count) {
  // A capacity below the present count removes nothing; the stock only reads as full, unless it is
  // infinite, until enough goods have left.
  capacity_ = count;
  onInventoryUpdated_.OnNext();
}

float AlignedStock::GetStockHeight() const {
  AlignedStockLayout* layout = stockLayout_.Get();
  return layout ? layout->GetStockHeight(StockedCount()) : 0;
}

void AlignedStock::OnDestroy() {
  // Goods in the air belong to no slot: they shrink away instead of hanging where they were.
  std::vector<MovingCollectable*> flying = std::move(movingCollectables_);
  movingCollectables_.clear();
  onInventoryUpdated_.OnCompleted();
  for (MovingCollectable* flight : flying) {
    // A good already being destroyed is left alone, but its record still goes back, as the shared
    // queue serves the other stocks too.
    if (!flight->target->GetObject().Destroying()) flight->target->RecycleSelf();
    GiveBack(flight);
  }
}

}  // namespace tollmere
