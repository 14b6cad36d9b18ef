#pragma once
// Island 2 teaches the ship's goods and the pig barn, and placing eggs; it is also where the roaming supply
// offers are unlocked, when the pig barn opens. The runner activates them in the order 5, 6, 10. Island 3 has a
// place-egg tutorial of its own, so these live in their installer.
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "game/tutorials/tutorial.h"

namespace engine {
class Container;
}

namespace tollmere {

class AlphaDragonController;
class DragonEggStocksManager;
class DragonWorkPlace;
class GoldenAxeController;
class Player;
class RVTriggerObjectGenerator;
class WorldHeadStartStock;

class TutorialInstaller_Island2 {
 public:
  // The notices and the arrow's target every one of the three has.
  class Island2Tutorial : public ITutorial, public engine::Lifetime {
   public:
    explicit Island2Tutorial(int id) : id_(id) {}
    int Id() const override { return id_; }
    engine::Observable<> OnTutorialStart() const override { return start_; }
    engine::Observable<> OnTutorialEnd() const override { return end_; }
    engine::Observable<engine::Ref<engine::Object>> Target() const override { return target_; }
    void Dispose() { EndWork(); }

   protected:
    void Point(engine::Object* at) { target_.Set(at); }
    int id_;
    engine::Subject<> start_, end_;
    engine::Property<engine::Ref<engine::Object>> target_;
  };

  // From the first egg that lands: to the alpha dragon's egg stock, then, once an egg is picked up, to the
  // fruit farm's first nest. Ends at the first egg placed.
  class PlaceEggTutorial : public Island2Tutorial {
   public:
    static constexpr int ID = 5;
    PlaceEggTutorial() : Island2Tutorial(ID) {}
    void Inject(DragonEggStocksManager* eggStocks, std::vector<DragonWorkPlace*> workPlaces);
    void Activate() override;

   private:
    engine::Ref<DragonWorkPlace> _fruitFarm;
  };

  // From the end of the intro: to the ship's goods, to the alpha dragon once the bag holds ten fruit, to the pig
  // barn from the tenth feed on. Ends when the pig barn is unlocked.
  class HeadStockCollectTutorial : public Island2Tutorial {
   public:
    static constexpr int ID = 6;
    static constexpr int FRUIT_LOAD = 9;   // more than this many fruit: off to the alpha dragon
    static constexpr int FEEDS_SKIPPED = 9;
    HeadStockCollectTutorial() : Island2Tutorial(ID) {}
    void Inject(WorldHeadStartStock* headStartStock, std::vector<DragonWorkPlace*> workPlaces,
                AlphaDragonController* alphaDragonController, Player& player);
    void Activate() override;

   private:
    engine::Ref<WorldHeadStartStock> _worldHeadStartStock;
    engine::Ref<DragonWorkPlace> _pirBarn;
    engine::Ref<AlphaDragonController> _alphaDragonController;
    engine::Ref<Player> _player;
    engine::Lifetime _compositeDisposable;  // the bag watch of the current run
    bool _isHeadStockEnd = false;
    int _feeds = 0;
  };

  // The golden axe is held for good, so this never starts nor moves the arrow: the pig barn's unlock only
  // unlocks the roaming offers for the rest of this load of the island. Nothing is stored, so a later load of
  // island 2 or 3 starts with the offers locked again.
  class GoldenAxeTutorial : public Island2Tutorial {
   public:
    static constexpr int ID = 10;
    GoldenAxeTutorial() : Island2Tutorial(ID) {}
    void Inject(RVTriggerObjectGenerator* generator, GoldenAxeController* goldenAxeController);
    void Activate() override;

   private:
    RVTriggerObjectGenerator* _rvTriggerObjectGenerator = nullptr;
    GoldenAxeController* _goldenAxeController = nullptr;
  };

  // Binds the three into the island's container, after the runner and the tutorials every island has.
  static void Install(engine::Container& c);
};

}  // namespace tollmere
