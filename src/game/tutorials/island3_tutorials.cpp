/*
 * Leads the player through island 3 by moving the arrow's target and raising notices as the bag,
 * the places and the broadcast events change. Activate sets up the long-lived watches on the
 * tutorial itself; a Begin puts the watches of one run on run_, clearing it first so that a
 * repeated start leaves no old ones. Two tutorials wait for the runner's TutorialCompleted of
 * another id. The sources class at the end turns game objects into targets, counts and
 * observables, and answers null, zero, false or an empty observable when one is absent. Inject
 * must come before Activate.
 */
#include "game/tutorials/island3_tutorials.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/reactive/observe.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/block_birds/block_bird.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collectable.h"
#include "game/goods/world_head_start_stock.h"
#include "game/merchants/egg_merchant.h"
#include "game/tutorials/tutorial_handler.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/grill.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/workplaces/work_place_manager.h"

namespace tollmere {

// 14: the block bird.

void BlockBirdTutorial::Activate() {
  // Without its sources or the player the tutorial stays idle; Begin and its callbacks use both
  // pointers unchecked and depend on this test.
  if (!island_ || !player_) return;
  EventBroadcaster::GetSubject<Events::StageIntroDone>().Subscribe(*this, [this] { Begin(); });
}

void BlockBirdTutorial::Begin() {
  run_.EndWork();
  Point(island_->HeadStartStock());
  // The runner adds its end listener on the start notice, so start must come first even when the
  // bird is already satisfied; an end raised before it would go unheard.
  start_.OnNext();
  // Whatever the arrow shows by then, the bird that has had enough ends it.
  if (island_->BirdSatisfied()) {
    end_.OnNext();
    return;
  }
  island_->OnBirdSatisfied().First().Subscribe(run_, [this] {
    run_.EndWork();
    end_.OnNext();
  });
  Bag().OnInventoryUpdated()
      .Where([this] { return BagCount() >= FIRST_LOAD; })
      .First()
      .Subscribe(run_, [this] {
        // Progress is watched only from here on, and its current value comes at once, so a bird
        // already fed 10 sends the player straight back to the ship. If the bird asks for 10 or
        // less, no value passes the filter and the arrow stays on the bird.
        Point(island_->BlockBird());
        // Fed 10 and still hungry: back to the ship for the rest, and to the bird once the bag holds it.
        island_->BirdProgress()
            .Where([this](float fed) { return fed >= FIRST_LOAD && fed < island_->BirdRequirement(); })
            .First()
            .Subscribe(run_, [this] {
              Point(island_->HeadStartStock());
              Bag().OnInventoryUpdated()
                  .Where([this] {
                    // The need is worked out anew at each bag update: with 25 asked and 10 fed, 15
                    // goods are enough; once 12 are fed, 13 are.
                    return static_cast<float>(BagCount()) >=
                           island_->BirdRequirement() - island_->BirdProgressNow();
                  })
                  .First()
                  .Subscribe(run_, [this] { Point(island_->BlockBird()); });
            });
      });
}

// 9: the egg merchant.

void EggMerchantTutorial::Activate() {
  if (!island_ || !player_) return;
  EventBroadcaster::GetSubject<Events::TutorialCompleted>()
      .Where([](const Events::TutorialCompleted& e) { return e.id == BlockBirdTutorial::ID; })
      .Subscribe(*this, [this] { Begin(); });
}

void EggMerchantTutorial::Begin() {
  engine::Log::Info("START TUTORIAL {}", ID);
  run_.EndWork();
  // The egg watch begins only when the arrow reaches the merchant, and its start notice comes on
  // top of the one at the end of Begin, so this tutorial can start twice in one run.
  auto toMerchant = [this] {
    Point(island_->EggMerchant());
    island_->OnEggAvailable().First().Subscribe(run_, [this] { start_.OnNext(); });
  };
  if (island_->HeadStartCount() <= 0) {
    toMerchant();
  } else {
    Point(island_->HeadStartStock());
    island_->OnHeadStartUpdated()
        .Where([this] { return island_->HeadStartCount() <= 0; })
        .First()
        .Subscribe(run_, toMerchant);
  }
  EventBroadcaster::GetSubject<Events::EggPurchased>().First().Subscribe(run_, [this] {
    end_.OnNext();
    run_.EndWork();
    // Ending the tutorial's own lifetime also drops the TutorialCompleted watch, so after a
    // purchase it cannot begin again.
    EndWork();
  });
  start_.OnNext();
}

// 12: placing the bought egg.

void PlaceEggTutorial::Activate() {
  if (!island_ || !player_) return;
  // The purchase notice comes before the egg lands, so the ref is set by the time EggAppear
  // arrives; a further purchase replaces it.
  island_->OnEggPurchased().Subscribe(*this, [this](engine::Ref<engine::Object> egg) { dragonEgg_ = egg; });
  // Where stands before First so that eggs landing without a purchase do not use up the single
  // delivery.
  EventBroadcaster::GetSubject<Events::EggAppear>()
      .Where([this] { return !started_ && dragonEgg_; })
      .First()
      .Subscribe(*this, [this] {
        started_ = true;
        Point(dragonEgg_.Get());
        start_.OnNext();
        EventBroadcaster::GetSubject<Events::PlayerCarryEgg>().First().Subscribe(
            *this, [this] { Point(island_->FruitFarmFirstSlot()); });
        EventBroadcaster::GetSubject<Events::EggPlaced>().First().Subscribe(*this, [this] { end_.OnNext(); });
      });
}

// 13: to the pig barn.

void FruitFarmCollectTutorial::Activate() {
  if (!island_ || !player_) return;
  EventBroadcaster::GetSubject<Events::TutorialCompleted>()
      .Where([](const Events::TutorialCompleted& e) { return e.id == PlaceEggTutorial::ID; })
      .Subscribe(*this, [this] { Begin(); });
  // Watched from activation on, apart from any run. An unlock before the start notice finds no
  // runner listening for the end, which is why Begin tests the barn again.
  EventBroadcaster::GetSubject<Events::DragonWorkPlaceUnlocked>()
      .Where([](const Events::DragonWorkPlaceUnlocked& e) { return e.type == DragonWorkPlaceType::PigBarn; })
      .Subscribe(*this, [this] {
        run_.EndWork();
        end_.OnNext();
      });
}

void FruitFarmCollectTutorial::Begin() {
  run_.EndWork();
  // Seven goods still lead to the farm; eight lead to the barn.
  if (BagCount() > BARN_LOAD) {
    Point(island_->PigBarn());
  } else {
    Point(island_->FruitFarm());
    // The first pickup clears the target; the bag watch below sets it to the barn once the bag
    // passes the limit.
    EventBroadcaster::GetSubject<Events::PlayerCollected>().First().Subscribe(run_, [this] { Point(nullptr); });
    Bag().OnInventoryUpdated()
        .Where([this] { return BagCount() > BARN_LOAD; })
        .First()
        .Subscribe(run_, [this] { Point(island_->PigBarn()); });
  }
  start_.OnNext();
  // A barn bought before the egg was placed has nothing left to lead to.
  if (island_->PigBarnUnlocked()) {
    run_.EndWork();
    end_.OnNext();
  }
}

// 4: the grill.

void CollectTutorial_Grill::Activate() {
  if (!island_ || !player_) return;
  if (island_->GrillUnlocked())
    Open();
  else
    island_->OnGrillUnlocked().First().Subscribe(*this, [this] {
      // An unlock during play waits for the timer before the lesson opens, while a grill already
      // open at activation starts it at once.
      engine::Observe::Timer(AFTER_UNLOCK).First().Subscribe(*this, [this] { Open(); });
    });
}

void CollectTutorial_Grill::Open() {
  Point(island_->GrillBeaconPoint());
  // This watch does not wait for the start notice: a roast made earlier already moves the target
  // to the output.
  island_->OnGrilled().First().Subscribe(*this, [this] { Point(island_->GrillStockPoint()); });
  auto begin = [this] {
    if (started_) return;
    started_ = true;
    start_.OnNext();
    EventBroadcaster::GetSubject<Events::PlayerCollected>()
        .Where([](const Events::PlayerCollected& e) { return e.collectableId == Goods::ROAST; })
        .First()
        .Subscribe(*this, [this] { end_.OnNext(); });
  };
  if (Bag().Contains(Goods::PIG)) {
    begin();
    return;
  }
  Bag().OnInventoryUpdated().Where([this] { return Bag().Contains(Goods::PIG); }).First().Subscribe(*this, begin);
}

// What the five read of the island.

namespace {

class Island3Sources : public IIsland3TutorialSources, public engine::Lifetime {
 public:
  // The word class is needed because the member function EggMerchant hides the type's name in this
  // scope; the merchant_ field uses tollmere:: for the same reason.
  void Inject(WorldHeadStartStock* headStart, BlockBirdConsumer* bird, class EggMerchant* merchant,
              std::vector<DragonWorkPlace*> places) {
    headStart_ = headStart;
    bird_ = bird;
    merchant_ = merchant;
    for (DragonWorkPlace* place : places) {
      if (!place) continue;
      // Each test keeps the first place of its kind; later ones in the list are ignored.
      if (place->workPlaceType == DragonWorkPlaceType::DragonFruitFarm && !fruitFarm_) fruitFarm_ = place;
      if (place->workPlaceType == DragonWorkPlaceType::PigBarn && !pigBarn_) pigBarn_ = place;
      if (place->workPlaceType == DragonWorkPlaceType::Grill && !grill_) grill_ = place;
    }
  }

  engine::Object* HeadStartStock() const override { return headStart_ ? &headStart_->GetObject() : nullptr; }
  int HeadStartCount() const override {
    AlignedStock* stock = headStart_ ? headStart_->GetAlignedStock() : nullptr;
    return stock ? stock->StockedCount() : 0;
  }
  engine::Observable<> OnHeadStartUpdated() const override {
    AlignedStock* stock = headStart_ ? headStart_->GetAlignedStock() : nullptr;
    return stock ? stock->OnInventoryUpdated() : engine::Observable<>();
  }

  engine::Object* BlockBird() const override {
    if (!bird_) return nullptr;
    return bird_->beacon ? &bird_->beacon->GetObject() : &bird_->GetObject();
  }
  engine::Observable<float> BirdProgress() const override {
    return bird_ ? bird_->consumeCountProperty() : engine::Observable<float>();
  }
  float BirdProgressNow() const override { return bird_ ? bird_->consumeCountProperty().Value() : 0; }
  float BirdRequirement() const override { return bird_ ? bird_->MaxRequest() : 0; }
  bool BirdSatisfied() const override {
    if (!bird_) return false;
    // A bird freed before this run never counts its goods again: it is gone from its first frame.
    if (auto* bird = bird_->GetObject().Get<tollmere::BlockBird>())
      if (bird->Gone() || bird->Completed()) return true;
    // Goods still in flight hold the answer back, so a bird whose request is met counts as
    // satisfied only when none are on the way.
    return bird_->CheckRequirementsSatisfied() && bird_->GoodsInFlight() == 0;
  }
  engine::Observable<> OnBirdSatisfied() const override {
    return bird_ ? bird_->OnConsumeComplete.AsUnit() : engine::Observable<>();
  }

  engine::Object* EggMerchant() const override { return merchant_ ? &merchant_->GetObject() : nullptr; }
  engine::Observable<> OnEggAvailable() const override {
    return merchant_ ? merchant_->OnEggAvailable.AsUnit() : engine::Observable<>();
  }
  engine::Observable<engine::Ref<engine::Object>> OnEggPurchased() const override {
    if (!merchant_) return {};
    // The egg's ref becomes one to its game object; an empty ref stays empty rather than being
    // dereferenced.
    return merchant_->OnEggPurchased.Select([](const engine::Ref<DragonEgg>& egg) {
      return egg ? engine::Ref<engine::Object>(egg->GetObject()) : engine::Ref<engine::Object>();
    });
  }

  engine::Object* FruitFarm() const override { return PointOf(fruitFarm_.Get()); }
  engine::Object* FruitFarmFirstSlot() const override {
    DragonWorkPlace* farm = fruitFarm_.Get();
    DragonSlot* slot = farm ? farm->GetDragonSlot(0) : nullptr;
    return slot ? &slot->GetObject() : PointOf(farm);
  }
  engine::Object* PigBarn() const override { return PointOf(pigBarn_.Get()); }
  bool PigBarnUnlocked() const override { return pigBarn_ && !pigBarn_->Locked(); }
  bool GrillUnlocked() const override { return grill_ && !grill_->Locked(); }
  engine::Observable<> OnGrillUnlocked() const override { return grill_ ? grill_->OnUnlocked() : engine::Observable<>(); }
  engine::Object* GrillBeaconPoint() const override {
    Grill* grill = GrillOf();
    return grill && grill->BeaconPoint() ? grill->BeaconPoint() : PointOf(grill_.Get());
  }
  engine::Object* GrillStockPoint() const override {
    Grill* grill = GrillOf();
    // Unlike the beacon point, this has no fallback: without a Grill component the target becomes
    // null.
    return grill ? grill->StockPoint() : nullptr;
  }
  engine::Observable<> OnGrilled() const override {
    Grill* grill = GrillOf();
    return grill ? grill->OnBBQComplete : engine::Observable<>();
  }

 private:
  static engine::Object* PointOf(DragonWorkPlace* place) {
    if (!place) return nullptr;
    return place->tutorialPoint ? place->tutorialPoint.Get() : &place->GetObject();
  }
  Grill* GrillOf() const { return grill_ ? grill_->GetObject().Get<Grill>() : nullptr; }

  engine::Ref<WorldHeadStartStock> headStart_;
  engine::Ref<BlockBirdConsumer> bird_;
  engine::Ref<tollmere::EggMerchant> merchant_;
  engine::Ref<DragonWorkPlace> fruitFarm_, pigBarn_, grill_;
};

constexpr int ISLAND3_RUNNER_ORDER = -10;  // before the default order, so the intro's end is not missed

}  // namespace

void BindIsland3Tutorials(engine::Container& c) {
  // The sources are bound by their interface alone, while the tutorials are bound both as
  // themselves and as ITutorial, the type the runner works with.
  c.Bind<Island3Sources>().As<IIsland3TutorialSources>();
  c.Bind<BlockBirdTutorial>().As<BlockBirdTutorial, ITutorial>();
  c.Bind<EggMerchantTutorial>().As<EggMerchantTutorial, ITutorial>();
  c.Bind<PlaceEggTutorial>().As<PlaceEggTutorial, ITutorial>();
  c.Bind<FruitFarmCollectTutorial>().As<FruitFarmCollectTutorial, ITutorial>();
  c.Bind<CollectTutorial_Grill>().As<CollectTutorial_Grill, ITutorial>();
  c.ExecutionOrder<TutorialHandler>(ISLAND3_RUNNER_ORDER);
}

}  // namespace tollmere
