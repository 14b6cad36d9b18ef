/*
 * Applies the rules for receiving, hatching, buying and selecting pets, between the databases that
 * hold the data and the UI context that shows it. Free, video and gem hatches all end in
 * HatchPaid, which changes the database, starts the show and broadcasts the event. Special eggs
 * count watched videos through a handler of their own. Inject must come first, as it sets the
 * pointers and handlers the rest relies on. Changes to eggs refresh the soonest egg, and the
 * daemon refreshes the ready flag as time passes.
 */
#include "game/pets/pet_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/ads/ad_positions.h"
#include "game/ads/brisel_manager.h"
#include "game/ads/rv_button_handler.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/pets/pet_abilities.h"
#include "game/pets/pet_system_ui_context.h"

namespace tollmere {

using Contexts::Pet::PetSystemUIContext;

namespace {
// The special eggs' own video placements, by pet; any other pet keeps the placement asked for last.
PetSystem::Placement SpecialPlacementOf(int petId, const PetSystem::Placement& previous) {
  switch (petId) {
    case 4: return {5001, "rv_get_pet_1"};
    case 6: return {5002, "rv_get_pet_2"};
    case 9: return {5003, "rv_get_pet_3"};
    default: return previous;
  }
}

// Only these eggs hatch by the clock, so they alone count for the ready flag and the soonest egg.
bool IsIslandEgg(const PetData& pet) { return pet.state == PetState::Egg && pet.tag == PetTag::Island; }
}  // namespace

double PetEggElapsedSeconds(const PetData& pet) {
  return static_cast<double>(engine::Time::CalendarSeconds() - pet.eggReceivedTime);
}

// With a hatchTime of 600, 250 seconds gone leaves 350, and 700 gone leaves -100: a negative
// result means an overdue egg.
int PetEggSecondsLeft(const PetData& pet) {
  // Held within an int: an egg never received is decades overdue, not a number wrapped round.
  double left = pet.hatchTime - std::trunc(PetEggElapsedSeconds(pet));
  return static_cast<int>(std::clamp(left, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

PetSystem::PetSystem() = default;

// Ends the subscriptions before the members their callbacks use are destroyed.
PetSystem::~PetSystem() { EndWork(); }

void PetSystem::Inject(PetSystemUIContext& context, IRewardedAdAdapter& rewardedAdAdapter) {
  petDatabase_ = DatabaseCenter::Get<PetDatabase>();
  petAbilityDatabase_ = DatabaseCenter::Get<PetAbilityDatabase>();
  metaGoodDatabase_ = DatabaseCenter::Get<MetaGoodDatabase>();
  context_ = &context;
  rewardedAdAdapter_ = &rewardedAdAdapter;
  context.LinkPetSystem(*this, rewardedAdAdapter);

  selected_ = petDatabase_ ? petDatabase_->GetCurrentPet() : nullptr;
  context.IsHatchNowTrial = context.FirstPetNotHatched() || (petDatabase_ && petDatabase_->HaveNoDragon());
  SetMostEarlyHatchPetData();

  EventBroadcaster::GetSubject<Events::LockHatch>().Subscribe(*this, [this](const Events::LockHatch&) { context_->SetIsHatchLocked(true); });
  EventBroadcaster::GetSubject<Events::UnlockHatch>().Subscribe(*this, [this](const Events::UnlockHatch&) { context_->SetIsHatchLocked(false); });

  rvButtonHandler_ = std::make_unique<RVButtonHandler>(rewardedAdAdapter, HATCH_NOW_PLACEMENT, HATCH_NOW_PLACEMENT_NAME,
                                                       ZQXRVPositionName::RV_GetPetDragon);
  // A watched video is honoured even if an invasion was called meanwhile: the hatch show waits in the queue.
  rvButtonHandler_->AddRVEvent([this] {
    // Each of the three outcomes unlocks the context. One that did not would leave HatchNow
    // refusing every egg, since it returns while the context is locked.
    context_->SetIsLocked(false);
    HatchPaid(targetRVHatchId_, true);
  });
  rvButtonHandler_->AddNotReadyEvent([this] { context_->SetIsLocked(false); });
  rvButtonHandler_->AddFailEvent([this] { context_->SetIsLocked(false); });

  // Starts with the hatch placement; RestoreRVPetPlacement puts in the egg's own before a video is
  // asked for.
  specialRVButtonHandler_ = std::make_unique<RVButtonHandler>(rewardedAdAdapter, HATCH_NOW_PLACEMENT,
                                                              HATCH_NOW_PLACEMENT_NAME, ZQXRVPositionName::RV_GetPetDragon);
  specialRVButtonHandler_->AddRVEvent([this] {
    context_->SetIsLocked(false);
    AddSpecialRVCount(targetSpecialRVId_);
  });
  specialRVButtonHandler_->AddNotReadyEvent([this] { context_->SetIsLocked(false); });
  specialRVButtonHandler_->AddFailEvent([this] { context_->SetIsLocked(false); });
}

void PetSystem::ReceiveEgg(int id) {
  if (!petDatabase_ || !petDatabase_->GetPetData(id)) return;
  petDatabase_->ReceiveEgg(id);
  SetMostEarlyHatchPetData();
}

bool PetSystem::IsHatchLocked() const { return context_ && context_->IsHatchLocked.Value(); }

bool PetSystem::IsHatching() const { return context_ && context_->IsHatching.Value(); }

// Refuses while hatching is locked, a check that HatchPaid leaves out. Neither looks at the
// waiting time or the videos left, which is CanHatch's part.
bool PetSystem::Hatch(int id, bool isRV) {
  if (IsHatchLocked()) return false;
  return HatchPaid(id, isRV);
}

bool PetSystem::HatchPaid(int id, bool isRV) {
  PetData* pet = GetPetData(id);
  // An unknown id or a pet that is no longer an egg returns false with nothing changed or
  // broadcast.
  if (!pet || pet->state != PetState::Egg) return false;
  petDatabase_->Hatch(id);
  if (context_) {
    context_->PlayHatchSequence(*pet);
    context_->HaveEggReadyToHatch = HaveEggReadyToHatch();
  }
  SetMostEarlyHatchPetData();
  // Sent last, so listeners find the database, the ready flag and the soonest egg up to date.
  EventBroadcaster::Broadcast(Events::PetHatched{.petId = id, .isRV = isRV});
  return true;
}

void PetSystem::HatchNow(int id) {
  PetData* pet = GetPetData(id);
  if (!pet || pet->state != PetState::Egg || IsHatchLocked() || context_->IsLocked()) return;
  // Until the first pet has hatched this costs nothing; after that the hatch waits for the video's
  // callback.
  if (context_->FirstPetNotHatched()) {
    Hatch(id, false);
  } else {
    // Locked before OnRV, because the callbacks unlock: if one ran inside that call, locking
    // afterwards would never be undone. The lock also keeps a second tap from changing
    // targetRVHatchId_, from which the callback learns which pet to hatch.
    context_->SetIsLocked(true);
    targetRVHatchId_ = id;
    rvButtonHandler_->OnRV();
    BriselEvent::LogEvent("RV_ButtonClick", "AD", PositionName(ZQXRVPositionName::RV_GetPetDragon));
  }
  context_->IsHatchNowTrial = false;
}

bool PetSystem::BuyPetToGem(int id) {
  PetData* pet = GetPetData(id);
  if (!pet || pet->state != PetState::Egg || !metaGoodDatabase_ || IsHatchLocked()) return false;
  // The price is the full video count: an unlockRVCount of 20 costs 20, and videos already watched
  // take nothing off.
  int price = pet->unlockRVCount;
  if (metaGoodDatabase_->MetaGoodCount() < price) return false;
  // Hatches before paying, so a refused hatch costs nothing.
  if (!Hatch(id, false)) return false;
  // Saved in the same frame as the gems (which save at once), so neither can reach the disk without the other.
  metaGoodDatabase_->AddMetaGoodCount(-price);
  petDatabase_->Save();
  return true;
}

void PetSystem::ShowSpecialRVAd(int id) {
  PetData* pet = GetPetData(id);
  if (!pet || pet->state != PetState::Egg || IsHatchLocked()) return;
  targetSpecialRVId_ = id;
  // Reads targetSpecialRVId_, so it follows that assignment, and it comes before OnRV so that the
  // video is asked for under this egg's placement.
  RestoreRVPetPlacement();
  BriselEvent::LogEvent("RV_ButtonClick", "AD", PositionName(ZQXRVPositionName::RV_GetUnlockEgg));
  specialRVButtonHandler_->OnRV();
}

void PetSystem::RestoreRVPetPlacement() {
  placementInfo_ = SpecialPlacementOf(targetSpecialRVId_, placementInfo_);
  specialRVButtonHandler_->SetPlacement(placementInfo_.id, placementInfo_.name, ZQXRVPositionName::RV_GetUnlockEgg);
}

// Counts the video without hatching anything; CanHatch lets the egg through once no video is left.
void PetSystem::AddSpecialRVCount(int id) {
  if (!petDatabase_ || !petDatabase_->GetPetData(id)) return;
  petDatabase_->AddSpecialRVcount(id);
  onShowSpecialRV_.OnNext();
}

bool PetSystem::HaveEggReadyToHatch() const {
  if (!petDatabase_) return false;
  for (int id : petDatabase_->PetIds()) {
    const PetData* pet = petDatabase_->GetPetData(id);
    // The limit itself counts: with a hatchTime of 600, the egg is ready at exactly 600 seconds,
    // as in CanHatch.
    if (pet && IsIslandEgg(*pet) && PetEggElapsedSeconds(*pet) >= pet->hatchTime) return true;
  }
  return false;
}

bool PetSystem::CanHatch(int id) const {
  const PetData* pet = GetPetData(id);
  if (!pet || pet->state != PetState::Egg || IsHatchLocked()) return false;
  switch (pet->tag) {
    case PetTag::Island: return PetEggElapsedSeconds(*pet) >= pet->hatchTime;
    case PetTag::Special: return PetLeftRVCount(*pet) <= 0;
    case PetTag::Shop: return true;
  }
  return false;
}

// Picks the egg with the least time left. Of 300, 120 and 120 seconds the first 120 wins, as a tie
// does not replace the earlier find; overdue eggs are negative and come before those still
// waiting. With no island egg the context gets null.
void PetSystem::SetMostEarlyHatchPetData() {
  if (!context_ || !petDatabase_) return;
  const PetData* soonest = nullptr;
  int soonestLeft = 0;
  for (int id : petDatabase_->PetIds()) {
    const PetData* pet = petDatabase_->GetPetData(id);
    if (!pet || !IsIslandEgg(*pet)) continue;
    int left = PetEggSecondsLeft(*pet);
    if (!soonest || left < soonestLeft) {
      soonest = pet;
      soonestLeft = left;
    }
  }
  context_->MostEarlyHatchPetData = soonest;
}

void PetSystem::Select(int id) {
  if (!petDatabase_) return;
  petDatabase_->TrySelect(id);
  // Read back and not taken from the id, so selected_ matches the database even if it turned the
  // id down.
  selected_ = petDatabase_->GetCurrentPet();
}

std::vector<std::unique_ptr<IPetAbility>> PetSystem::GetPetDragonAbilities(int id) const {
  std::vector<std::unique_ptr<IPetAbility>> abilities;
  if (!petAbilityDatabase_) return abilities;
  // Each call makes new objects that belong to the caller, so two lists never share an ability.
  for (const PetAbilityData& data : petAbilityDatabase_->GetPetAbilityData(id)) abilities.push_back(MakePetAbility(data));
  return abilities;
}

PetData* PetSystem::GetCurrentPetData() const { return petDatabase_ ? petDatabase_->GetCurrentPet() : nullptr; }

PetData* PetSystem::GetPetData(int id) const { return petDatabase_ ? petDatabase_->GetPetData(id) : nullptr; }

PetData* PetSystem::GetPetEggDataOfWorld(int worldId) const {
  if (!petDatabase_) return nullptr;
  int id = petDatabase_->GetEggIdInWorld(worldId);
  return id == PetDatabase::NO_PET ? nullptr : petDatabase_->GetPetData(id);
}

std::vector<PetData*> PetSystem::GetPetDataToTag(PetTag tag) const {
  return petDatabase_ ? petDatabase_->GetPetDataToTag(tag) : std::vector<PetData*>{};
}

std::vector<PetData*> PetSystem::GetEveryPetData() const {
  std::vector<PetData*> pets;
  if (!petDatabase_) return pets;
  for (int id : petDatabase_->PetIds())
    if (PetData* pet = petDatabase_->GetPetData(id)) pets.push_back(pet);
  return pets;
}

void PetSystem::ForceUpdateReceiveTime(int petId, int64_t time) {
  if (!petDatabase_) return;
  petDatabase_->ForceUpdateReceiveTime(petId, time);
  // A changed receipt time can change which egg hatches soonest.
  SetMostEarlyHatchPetData();
}

// An egg becomes ready through time alone, with no event to announce it, so the flag is checked
// about once a second.
void PetSystemDaemon::Tick() {
  if (!petSystem_ || !context_) return;
  timer_ -= engine::Time::Delta();
  if (timer_ > 0) return;
  // Restarts at a full second without carrying the overshoot: a timer that ended at -0.02 makes
  // that round 1.02 seconds long.
  timer_ = 1;
  context_->HaveEggReadyToHatch = petSystem_->HaveEggReadyToHatch();
}

}  // namespace tollmere
