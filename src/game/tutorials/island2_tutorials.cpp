/*
 * Moves the tutorial arrow and raises start and end notices in answer to broadcast game events.
 * Inject has to run before Activate, since the event callbacks read the places and controllers it
 * stored. A target is set before the start notice because the runner begins to listen to it on
 * that notice. The pig barn's unlock serves two tutorials: it ends the ship's goods one and lets
 * the golden axe one release the offers.
 */
#include "game/tutorials/island2_tutorials.h"

#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/world_head_start_stock.h"
#include "game/held_buffs/player_buff_controllers.h"
#include "game/offers/rv_trigger_object_generator.h"
#include "game/player/player.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {

namespace {

DragonWorkPlace* FirstOfKind(const std::vector<DragonWorkPlace*>& places, DragonWorkPlaceType type) {
  // The list's order decides between places of the same kind; null entries are skipped, and no
  // match gives null.
  for (DragonWorkPlace* place : places)
    if (place && place->workPlaceType == type) return place;
  return nullptr;
}

engine::Object* PointOf(DragonWorkPlace* place) {
  if (!place) return nullptr;
  // A place without a tutorial point is pointed at by its own object.
  return place->tutorialPoint ? place->tutorialPoint.Get() : &place->GetObject();
}

bool IsPigBarn(const Events::DragonWorkPlaceUnlocked& e) { return e.type == DragonWorkPlaceType::PigBarn; }

}  // namespace

using Island2 = TutorialInstaller_Island2;

// 5: placing an egg.

void Island2::PlaceEggTutorial::Inject(DragonEggStocksManager* eggStocks, std::vector<DragonWorkPlace*> workPlaces) {
  _fruitFarm = FirstOfKind(workPlaces, DragonWorkPlaceType::DragonFruitFarm);
  DragonEggStock* stock = eggStocks ? eggStocks->alphaDragonStock.Get() : nullptr;
  Point(stock ? &stock->GetObject() : nullptr);
}

void Island2::PlaceEggTutorial::Activate() {
  EventBroadcaster::GetSubject<Events::EggAppear>().First().Subscribe(*this, [this] { start_.OnNext(); });
  EventBroadcaster::GetSubject<Events::PlayerCarryEgg>().First().Subscribe(*this, [this] {
    DragonWorkPlace* farm = _fruitFarm.Get();
    DragonSlot* slot = farm ? farm->GetDragonSlot(0) : nullptr;
    // Slot 0 is looked up when the egg is picked up; without it the arrow falls back to the farm,
    // and without a farm to nothing.
    Point(slot ? &slot->GetObject() : PointOf(farm));
  });
  EventBroadcaster::GetSubject<Events::EggPlaced>().First().Subscribe(*this, [this] { end_.OnNext(); });
}

// 6: the ship's goods, then the pig barn.

void Island2::HeadStockCollectTutorial::Inject(WorldHeadStartStock* headStartStock,
                                               std::vector<DragonWorkPlace*> workPlaces,
                                               AlphaDragonController* alphaDragonController, Player& player) {
  _worldHeadStartStock = headStartStock;
  _pirBarn = FirstOfKind(workPlaces, DragonWorkPlaceType::PigBarn);
  _alphaDragonController = alphaDragonController;
  _player = player;
}

void Island2::HeadStockCollectTutorial::Activate() {
  EventBroadcaster::GetSubject<Events::StageIntroDone>().Subscribe(*this, [this] {
    // A repeated intro drops the earlier run's bag watch, so two never run side by side.
    _compositeDisposable.EndWork();
    Point(_worldHeadStartStock ? &_worldHeadStartStock->GetObject() : nullptr);
    if (Player* player = _player.Get(); player && player->inventory)
      player->inventory->OnInventoryUpdated()
          .Where([this] {
            Player* p = _player.Get();
            // More than 9 means that the tenth fruit passes. The flag lets this happen once, so
            // later bag updates cannot pull the arrow back from the pig barn.
            return !_isHeadStockEnd && p && p->inventory && p->inventory->GetCollectableCount(Goods::FRUIT) > FRUIT_LOAD;
          })
          .Subscribe(_compositeDisposable, [this] {
            Point(_alphaDragonController ? &_alphaDragonController->GetObject() : nullptr);
            _isHeadStockEnd = true;
          });
    start_.OnNext();
  });
  EventBroadcaster::GetSubject<Events::AlphaDragonFed>().Subscribe(*this, [this] {
    // Feeds are counted from activation: the ninth gives 9 > 9 and changes nothing, the tenth
    // gives 10 > 9 and points to the barn.
    if (++_feeds > FEEDS_SKIPPED) Point(PointOf(_pirBarn.Get()));
  });
  EventBroadcaster::GetSubject<Events::DragonWorkPlaceUnlocked>().Where(IsPigBarn).Subscribe(*this, [this] {
    _compositeDisposable.EndWork();
    end_.OnNext();
  });
}

// 10: the offers' unlock.

void Island2::GoldenAxeTutorial::Inject(RVTriggerObjectGenerator* generator, GoldenAxeController* goldenAxeController) {
  _rvTriggerObjectGenerator = generator;
  _goldenAxeController = goldenAxeController;
}

void Island2::GoldenAxeTutorial::Activate() {
  EventBroadcaster::GetSubject<Events::DragonWorkPlaceUnlocked>().Where(IsPigBarn).Subscribe(*this, [this] {
    // With no controller the axe counts as held, so the offers still open; a controller whose buff
    // is off keeps them locked at this unlock.
    bool held = !_goldenAxeController || _goldenAxeController->isBuffOn.Value();
    if (held && _rvTriggerObjectGenerator) _rvTriggerObjectGenerator->EndTutorial();
  });
}

void TutorialInstaller_Island2::Install(engine::Container& c) {
  c.Bind<PlaceEggTutorial>().As<PlaceEggTutorial, ITutorial>();
  c.Bind<HeadStockCollectTutorial>().As<HeadStockCollectTutorial, ITutorial>();
  c.Bind<GoldenAxeTutorial>().As<GoldenAxeTutorial, ITutorial>();
}

}  // namespace tollmere
