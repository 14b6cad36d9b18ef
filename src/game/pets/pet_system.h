#pragma once
// The player's pets on an island: which one is selected (it follows the player), the egg an island's clear hands
// over, when an island egg may hatch, and the ways to hatch one: by its timer, by the hatch-now button (free for
// the very first pet, else after a video), by videos for a special egg, or for gems. Every pet's state lives in
// the pet database; this service keeps none of its own.
//
// Hatching is refused while it is locked (an invasion runs) and while a hatch is still being shown, and only an
// egg hatches or is paid for: gems are never charged twice. The gems and the pet they bought are saved together.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/pet_ability_database.h"
#include "game/foundation/data/pet_database.h"

namespace tollmere {

class IPetAbility;
class IRewardedAdAdapter;
class MetaGoodDatabase;
class RVButtonHandler;

namespace Contexts::Pet {
class PetSystemUIContext;
}

// Seconds since the pet's egg was received (negative when the clock went back).
double PetEggElapsedSeconds(const PetData& pet);
// Whole seconds left until an island egg may hatch; negative once overdue.
int PetEggSecondsLeft(const PetData& pet);
// Videos still to watch for a special egg; zero or less once it may hatch.
inline int PetLeftRVCount(const PetData& pet) { return pet.unlockRVCount - pet.rvShowCount; }

class PetSystem : public engine::Lifetime {
 public:
  struct Placement {
    int id = 0;
    std::string name;
  };
  static constexpr int HATCH_NOW_PLACEMENT = 3002;
  static constexpr const char* HATCH_NOW_PLACEMENT_NAME = "rv_pet";

  PetSystem();
  ~PetSystem() override;
  // Links the pet screen's context (which builds its cards here) and the door to rewarded video.
  void Inject(Contexts::Pet::PetSystemUIContext& context, IRewardedAdAdapter& rewardedAdAdapter);

  // The selected pet, or null; a subscriber hears the current one at once.
  engine::ReadOnlyProperty<const PetData*> SelectedPetData() const { return selected_.ReadOnly(); }
  // Raised after a special egg's video was counted.
  engine::Observable<engine::Unit> OnShowSpecialRVSubeject() const { return onShowSpecialRV_; }

  // The pet becomes an egg received now (a hatched pet stays hatched).
  void ReceiveEgg(int id);
  // Hatches an egg at once, however it was paid (isRV: by a video). Refused for a pet that is not an egg, while
  // hatching is locked and while another hatch is shown.
  bool Hatch(int id, bool isRV);
  // The hatch-now button of an island egg: free while the first pet is unhatched, else after a video.
  void HatchNow(int id);
  // A special egg for gems: its price is its unlockRVCount.
  bool BuyPetToGem(int id);
  // Asks for one video towards a special egg's unlock count.
  void ShowSpecialRVAd(int id);
  // Counts one watched special-egg video.
  void AddSpecialRVCount(int id);
  // Some island egg's timer has run out.
  bool HaveEggReadyToHatch() const;
  // Whether the pet's hatch button may hatch it now: an island egg whose time is up, a special egg with no video
  // left, a shop egg; never while locked. A hatch asked while another is shown joins that show.
  bool CanHatch(int id) const;
  bool IsHatchLocked() const;
  bool IsHatching() const;
  // Makes a hatched pet the selected pet; anything else leaves the selection as it is.
  void Select(int id);
  // A new list of the pet's abilities, built from its ability row.
  std::vector<std::unique_ptr<IPetAbility>> GetPetDragonAbilities(int id) const;

  // Lookups of the pet database.
  PetData* GetCurrentPetData() const;
  PetData* GetPetData(int id) const;
  PetData* GetPetEggDataOfWorld(int worldId) const;
  std::vector<PetData*> GetPetDataToTag(PetTag tag) const;
  std::vector<PetData*> GetEveryPetData() const;
  void ForceUpdateReceiveTime(int petId, int64_t time);

  const Placement& SpecialPlacement() const { return placementInfo_; }
  // The soonest island egg on the pet screen; run after every change of an egg.
  void SetMostEarlyHatchPetData();

 private:
  void RestoreRVPetPlacement();
  bool HatchPaid(int id, bool isRV);  // Hatch without the lock test: a video already watched is honoured

  engine::Subject<> onShowSpecialRV_;
  PetDatabase* petDatabase_ = nullptr;
  PetAbilityDatabase* petAbilityDatabase_ = nullptr;
  MetaGoodDatabase* metaGoodDatabase_ = nullptr;
  Contexts::Pet::PetSystemUIContext* context_ = nullptr;
  IRewardedAdAdapter* rewardedAdAdapter_ = nullptr;
  engine::Property<const PetData*> selected_{nullptr};
  std::unique_ptr<RVButtonHandler> rvButtonHandler_;
  std::unique_ptr<RVButtonHandler> specialRVButtonHandler_;
  int targetRVHatchId_ = PetDatabase::NO_PET;
  int targetSpecialRVId_ = PetDatabase::NO_PET;
  Placement placementInfo_;
};

// Once a second, whether an island egg became ready, for the pet button of the play screen.
class PetSystemDaemon {
 public:
  void Inject(PetSystem& petSystem, Contexts::Pet::PetSystemUIContext& context) {
    petSystem_ = &petSystem;
    context_ = &context;
  }
  void Tick();

 private:
  PetSystem* petSystem_ = nullptr;
  Contexts::Pet::PetSystemUIContext* context_ = nullptr;
  float timer_ = 1;
};

}  // namespace tollmere
