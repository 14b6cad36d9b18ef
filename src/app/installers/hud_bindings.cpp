/*
 * Binds an island's HUD and tutorials, along with small adapters that let them read the game
 * through narrow interfaces. The container calls each adapter's Inject with the real objects, and
 * later calls read through to those objects, so the adapters hold almost no state of their own.
 * Most of the injected pointers may be null, for an island composed without that part, and the
 * adapters then answer with a fallback, an empty value or an empty observable.
 */
#include <memory>

#include "app/installers/world_bindings.h"
#include "content/hud/good_icons.h"
#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/world.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/beacon.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/hud/goods_effect_ui.h"
#include "game/hud/progress_ui.h"
#include "game/hud/resources_ui.h"
#include "game/hud/world_ui_scaling.h"
#include "game/merchants/upgrade_merchant.h"
#include "game/player/player.h"
#include "game/tutorials/island1_tutorials.h"
#include "game/tutorials/tutorial_handler.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"

namespace app {
using namespace tollmere;

namespace {

// The gaps of ten leave room to order something between two of these.
constexpr int RESOURCES_ORDER = 30, TUTORIALS_ORDER = 40, PROGRESS_ORDER = 50;

// The player's bag, for those that only read it.
class PlayerBag : public IInventoryProvider {
 public:
  void Inject(Player& player) { player_ = &player; }
  // Needs Inject to have run: the player is dereferenced without a check, as an island's bag has
  // no fallback.
  IInventory& Inventory() override { return player_->Inventory(); }

 private:
  Player* player_ = nullptr;
};

// The bar follows the alpha dragon's controller; an island composed without one shows its saved level.
class AlphaProgressView : public IAlphaProgress {
 public:
  // The world is copied, so its id is still at hand for the database lookups when there is no
  // controller.
  void Inject(World& world, AlphaDragonController* controller) {
    world_ = world;
    controller_ = controller;
  }
  int LevelCount() const override {
    if (controller_) return controller_->LevelCount();
    auto* levels = DatabaseCenter::Get<AlphaDragonDatabase>();
    // Levels count from 0, so the count is the highest level plus one: a maximum of 4 gives 5
    // levels. With no database the answer is 1, so the count is not zero.
    return levels ? levels->GetLevelMax(world_.id) + 1 : 1;
  }
  int CurrentLevel() const override {
    if (controller_) return controller_->CurrentLevel();
    auto* levels = DatabaseCenter::Get<AlphaDragonDatabase>();
    return levels ? levels->CurrentLevel() : 0;
  }
  engine::Observable<int> OnLevelUpSequenceDone() const override {
    if (controller_) return controller_->OnEvolvingSequenceDone;
    // Without a controller there is no evolving sequence to wait for, so the broadcast level-up
    // event stands in, reduced to its current level to give the same type of stream.
    return EventBroadcaster::GetSubject<Events::AlphaDragonLevelUp>().Select(
        [](const Events::AlphaDragonLevelUp& e) { return e.currentLevel; });
  }

 private:
  World world_;
  AlphaDragonController* controller_ = nullptr;
};

// Shows the tutorials where the alpha dragon is and what it asks for. Without a controller there
// is no target and the list of requirements is empty.
class AlphaDragonTutorialView : public ITutorialAlphaDragon {
 public:
  void Inject(AlphaDragonController* controller) { controller_ = controller; }
  engine::Object* Beacon() const override {
    if (!controller_) return nullptr;
    // The beacon is the better target; the dragon's own object serves when it has none.
    if (auto* beacon = controller_->GetBeacon()) return &beacon->GetObject();
    return &controller_->GetObject();
  }
  std::vector<ItemWithAmount> GetRequirements() const override {
    const auto* requirements = controller_ ? controller_->GetRequirements() : nullptr;
    // Returns a copy, so the caller's list does not change when the controller's requirements do.
    return requirements ? *requirements : std::vector<ItemWithAmount>{};
  }

 private:
  AlphaDragonController* controller_ = nullptr;
};

// One work place as the tutorials see it. The place is tested on each call, and a missing one
// reads as type None, not revealed, with no point to guide to.
class WorkPlaceTutorialView : public ITutorialWorkPlace {
 public:
  explicit WorkPlaceTutorialView(DragonWorkPlace& place) : place_(place) {}
  DragonWorkPlaceType WorkPlaceType() const override {
    return place_ ? place_->workPlaceType : DragonWorkPlaceType::None;
  }
  engine::Object* TutorialPoint() const override {
    if (!place_) return nullptr;
    // A point set on the work place wins over the place's own object.
    return place_->tutorialPoint ? place_->tutorialPoint.Get() : &place_->GetObject();
  }
  bool IsRevealed() const override { return place_ && place_->IsRevealed(); }
  engine::Observable<> OnRevealed() const override { return place_ ? place_->OnRevealed() : engine::Observable<>(); }

 private:
  engine::Ref<DragonWorkPlace> place_;
};

// Owns one view for each work place injected. The views are held by unique_ptr, so their addresses
// stay the same while the vector grows.
class WorkPlaceTutorialViews : public ITutorialWorkPlaces {
 public:
  void Inject(std::vector<DragonWorkPlace*> places) {
    // A second Inject starts afresh instead of adding duplicates; it also destroys the old views,
    // and with them the pointers WorkPlaces gave out.
    views_.clear();
    for (DragonWorkPlace* place : places)
      if (place) views_.push_back(std::make_unique<WorkPlaceTutorialView>(*place));
  }
  std::vector<ITutorialWorkPlace*> WorkPlaces() const override {
    std::vector<ITutorialWorkPlace*> all;
    for (auto& view : views_) all.push_back(view.get());
    return all;
  }

 private:
  std::vector<std::unique_ptr<WorkPlaceTutorialView>> views_;
};

// The merchant and the player of its reveal sequence are checked separately, so an island may have
// either one without the other.
class UpgradeMerchantTutorialView : public ITutorialUpgradeMerchant {
 public:
  void Inject(UpgradeMerchant* merchant, UpgradeMerchantRevealSequencePlayer* reveal) {
    merchant_ = merchant;
    reveal_ = reveal;
  }
  engine::Object* Merchant() const override { return merchant_ ? &merchant_->GetObject() : nullptr; }
  engine::Observable<> OnUpgradeComplete() const override {
    // AsUnit drops the event's value, since the tutorials need only the moment.
    return merchant_ ? merchant_->OnUpgradeComplete.AsUnit() : engine::Observable<>();
  }
  engine::Observable<> OnUpgradeMerchantAppear() const override {
    return reveal_ ? reveal_->OnUpgradeMerchantAppear.AsObservable() : engine::Observable<>();
  }

 private:
  engine::Ref<UpgradeMerchant> merchant_;
  UpgradeMerchantRevealSequencePlayer* reveal_ = nullptr;
};

}  // namespace

// Every island has the runner; only the first island's scene teaches the basic loop, so a lesson it never finished
// (no upgrade bought there) does not follow the player to the next island.
void BindIsland1Tutorials(engine::Container& c) {
  // Each lesson is bound under its own type and as an ITutorial, the interface all four share.
  c.Bind<CollectTutorial_DragonFruit>().As<CollectTutorial_DragonFruit, ITutorial>();
  c.Bind<CollectTutorial_PigBarn>().As<CollectTutorial_PigBarn, ITutorial>();
  c.Bind<FeedingTutorial>().As<FeedingTutorial, ITutorial>();
  c.Bind<UpgradeTutorial>().As<UpgradeTutorial, ITutorial>();
}

// Kept apart from BindHud so that the resources display can be bound without the rest. BindHud
// calls it, so a container that gets BindHud must not get this as well, or its bindings are made
// twice.
void BindResources(engine::Container& c) {
  c.Bind<content::GoodPortraits>().As<IGoodIcons>();
  c.Bind<PlayerBag>().As<IInventoryProvider>();
  c.Bind<ResourcesUI>().FromScene();
  c.ExecutionOrder<ResourcesUI>(RESOURCES_ORDER);
}

void BindHud(engine::Container& c) {
  BindResources(c);
  c.Bind<AlphaProgressView>().As<IAlphaProgress>();
  c.Bind<ProgressUI>().FromScene();
  c.Bind<GoodsEffectUI>().FromScene();
  c.Bind<GoodsEffectUIListener>().NonLazy();
  c.Bind<DistanceBaseScaleManager>().NonLazy();
  c.ExecutionOrder<ProgressUI>(PROGRESS_ORDER);

  // The tutorials' adapters are bound under their interfaces alone, which keeps the concrete views
  // private to these bindings.
  c.Bind<AlphaDragonTutorialView>().As<ITutorialAlphaDragon>();
  c.Bind<WorkPlaceTutorialViews>().As<ITutorialWorkPlaces>();
  c.Bind<UpgradeMerchantTutorialView>().As<ITutorialUpgradeMerchant>();
  c.Bind<TutorialHandler>().FromScene();
  c.ExecutionOrder<TutorialHandler>(TUTORIALS_ORDER);
}

}  // namespace app
