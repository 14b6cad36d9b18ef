#pragma once
// What island tutorials read of the places they lead to. The world's work places, alpha dragon and upgrade
// merchant are handed over through these, so a tutorial knows only what it watches.
#include <vector>

#include "engine/core/object.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/foundation/data/item_with_amount.h"

namespace tollmere {

class ITutorialWorkPlace {
 public:
  virtual ~ITutorialWorkPlace() = default;
  virtual DragonWorkPlaceType WorkPlaceType() const = 0;
  // Where to lead the player: the work place's tutorial point, else the work place itself.
  virtual engine::Object* TutorialPoint() const = 0;
  virtual bool IsRevealed() const = 0;
  virtual engine::Observable<> OnRevealed() const = 0;
};

// The island's work places, in hierarchy order.
class ITutorialWorkPlaces {
 public:
  virtual ~ITutorialWorkPlaces() = default;
  virtual std::vector<ITutorialWorkPlace*> WorkPlaces() const = 0;
};

class ITutorialAlphaDragon {
 public:
  virtual ~ITutorialAlphaDragon() = default;
  virtual engine::Object* Beacon() const = 0;  // the feeding zone
  // One entry per required good with the amount still to pay.
  virtual std::vector<ItemWithAmount> GetRequirements() const = 0;
};

class ITutorialUpgradeMerchant {
 public:
  virtual ~ITutorialUpgradeMerchant() = default;
  virtual engine::Object* Merchant() const = 0;
  virtual engine::Observable<> OnUpgradeComplete() const = 0;       // any upgrade bought
  virtual engine::Observable<> OnUpgradeMerchantAppear() const = 0;  // at the end of its reveal
};

}  // namespace tollmere
