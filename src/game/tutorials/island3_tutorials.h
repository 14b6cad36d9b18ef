#pragma once
// Island 3 teaches feeding the block bird with the ship's goods, buying an egg from the egg merchant and placing
// it, heading for the pig barn, and collecting from the grill. The runner activates them in the order 14, 9, 12,
// 13, 4; 9 follows on from 14 and 13 from 12.
#include "engine/core/lifetime.h"
#include "game/goods/inventory.h"
#include "game/tutorials/tutorial.h"

namespace engine {
class Container;
}

namespace tollmere {

// What island 3's tutorials watch, read through one view so that they know nothing else of the island.
class IIsland3TutorialSources {
 public:
  virtual ~IIsland3TutorialSources() = default;
  // The ship's goods.
  virtual engine::Object* HeadStartStock() const = 0;
  virtual int HeadStartCount() const = 0;
  virtual engine::Observable<> OnHeadStartUpdated() const = 0;
  // The block bird: the trade value fed so far (its value now, delivered at once) and what it asks.
  virtual engine::Object* BlockBird() const = 0;
  virtual engine::Observable<float> BirdProgress() const = 0;
  virtual float BirdProgressNow() const = 0;
  virtual float BirdRequirement() const = 0;
  virtual bool BirdSatisfied() const = 0;
  virtual engine::Observable<> OnBirdSatisfied() const = 0;
  // The egg merchant.
  virtual engine::Object* EggMerchant() const = 0;
  virtual engine::Observable<> OnEggAvailable() const = 0;
  virtual engine::Observable<engine::Ref<engine::Object>> OnEggPurchased() const = 0;  // before it lands
  // The work places.
  virtual engine::Object* FruitFarm() const = 0;
  virtual engine::Object* FruitFarmFirstSlot() const = 0;
  virtual engine::Object* PigBarn() const = 0;
  virtual bool PigBarnUnlocked() const = 0;
  virtual bool GrillUnlocked() const = 0;
  virtual engine::Observable<> OnGrillUnlocked() const = 0;
  virtual engine::Object* GrillBeaconPoint() const = 0;
  virtual engine::Object* GrillStockPoint() const = 0;
  virtual engine::Observable<> OnGrilled() const = 0;  // a pig grilled
};

// The common part: ids, notices and the arrow's target.
class Island3Tutorial : public ITutorial, public engine::Lifetime {
 public:
  explicit Island3Tutorial(int id) : id_(id) {}
  void Inject(IInventoryProvider& player, IIsland3TutorialSources& island) {
    player_ = &player;
    island_ = &island;
  }
  int Id() const override { return id_; }
  engine::Observable<> OnTutorialStart() const override { return start_; }
  engine::Observable<> OnTutorialEnd() const override { return end_; }
  engine::Observable<engine::Ref<engine::Object>> Target() const override { return target_; }
  void Dispose() { EndWork(); }

 protected:
  IInventory& Bag() const { return player_->Inventory(); }
  int BagCount() const { return int(Bag().GetInventory().size()); }
  void Point(engine::Object* at) { target_.Set(at); }

  int id_;
  IInventoryProvider* player_ = nullptr;
  IIsland3TutorialSources* island_ = nullptr;
  engine::Subject<> start_, end_;
  engine::Property<engine::Ref<engine::Object>> target_;
};

// From the end of the intro: to the ship's goods until the bag holds 10, then to the bird; back to the ship once
// 10 are fed, and to the bird again once the bag holds what it still needs. Ends when the bird has had enough.
class BlockBirdTutorial : public Island3Tutorial {
 public:
  static constexpr int ID = 14;
  static constexpr int FIRST_LOAD = 10;
  BlockBirdTutorial() : Island3Tutorial(ID) {}
  void Activate() override;

 private:
  void Begin();
  engine::Lifetime run_;  // the watches of the current run
};

// After the bird: to the ship's goods while any are left, then to the egg merchant; again at the first egg on
// sale. Ends at the first egg bought.
class EggMerchantTutorial : public Island3Tutorial {
 public:
  static constexpr int ID = 9;
  EggMerchantTutorial() : Island3Tutorial(ID) {}
  void Activate() override;

 private:
  void Begin();
  engine::Lifetime run_;
};

// When a bought egg lands: to the egg, then, once it is picked up, to the fruit farm's first nest. Ends when it is
// placed. An egg that lands before any was bought is not the one this teaches about.
class PlaceEggTutorial : public Island3Tutorial {
 public:
  static constexpr int ID = 12;
  PlaceEggTutorial() : Island3Tutorial(ID) {}
  void Activate() override;

 private:
  engine::Ref<engine::Object> dragonEgg_;
  bool started_ = false;
};

// After the egg: to the pig barn once the bag holds more than 7 goods, to the fruit farm before. Ends when the
// pig barn is unlocked, at once when it already is.
class FruitFarmCollectTutorial : public Island3Tutorial {
 public:
  static constexpr int ID = 13;
  static constexpr int BARN_LOAD = 7;
  FruitFarmCollectTutorial() : Island3Tutorial(ID) {}
  void Activate() override;

 private:
  void Begin();
  engine::Lifetime run_;
};

// Once the grill is open and a pig is in the bag: to the grill's ring, then to its output after the first roast.
// Ends at the first roast collected.
class CollectTutorial_Grill : public Island3Tutorial {
 public:
  static constexpr int ID = 4;
  static constexpr float AFTER_UNLOCK = 1;
  CollectTutorial_Grill() : Island3Tutorial(ID) {}
  void Activate() override;

 private:
  void Open();
  bool started_ = false;
};

// Binds the five and island 3's runner order into an island's container.
void BindIsland3Tutorials(engine::Container& c);

}  // namespace tollmere
