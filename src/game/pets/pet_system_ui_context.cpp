/*
 * Builds the pet screen's cards from the pet service, keeps tabs, highlight and detail area in
 * step, and turns button presses into calls on that service. LinkPetSystem must come first, since
 * it builds the cards; until then the tabs are empty. Taps and tab changes write the properties
 * the screen draws. A hatch comes back through PlayHatchSequence, which queues the pet's id and
 * selects it when the show reports its progress.
 */
#include "game/pets/pet_system_ui_context.h"

#include <algorithm>

#include "game/ads/rewarded_ad_adapter.h"
#include "game/foundation/data/database.h"
#include "game/foundation/save/save_store.h"
#include "game/pets/pet_system.h"

namespace tollmere::Contexts::Pet {

namespace {
constexpr PetTag TAGS[] = {PetTag::Island, PetTag::Special, PetTag::Shop};
// CardsOf returns a reference, so a tab that has not been built needs a list that outlives the
// call.
const std::vector<PetCardContext*> NO_CARDS;
}  // namespace

// The type is written tollmere::PetData because the member named PetData hides it inside this
// class.
PetCardContext::PetCardContext(PetSystemUIContext& owner, const tollmere::PetData* pet, bool isDummy) : owner_(owner) {
  PetData = pet;
  IsDummy = isDummy;
  PetState = isDummy || !pet ? tollmere::PetState::Unknown : pet->state;
}

void PetCardContext::Select() {
  if (IsDummy.Value() || PetState.Value() == tollmere::PetState::Unknown) return;
  owner_.SelectPetCard(*this);
}

void PetCardContext::Refresh() {
  // PetState is a copy, so a card shows a changed pet only after this runs; a dummy stays Unknown.
  if (!IsDummy.Value() && PetData.Value()) PetState = PetData.Value()->state;
}

int PetCardContext::PetId() const { return PetData.Value() ? PetData.Value()->id : PetDatabase::DUMMY_PET_ID; }

int PetSystemUIContext::GetViewCardCount(PetTag tag) {
  switch (tag) {
    case PetTag::Island: return 10;
    case PetTag::Special: return 5;
    case PetTag::Shop: return 1;
  }
  return 0;
}

PetSystemUIContext::PetSystemUIContext() {
  Tags.Start();
  SelectedPetTag.Subscribe(*this, [this](PetTag tag) { Tags.OnValue(tag); });
  for (auto& tag : Tags.TagContexts())
    tag->OnClickSubject.Subscribe(*this, [this](PetTag value) { SelectTag(value); });
  // Opening refreshes the cards, then shows the current pet.
  IsOpen.Subscribe(*this, [this](bool open) {
    if (!open || !petSystem_) return;
    Refresh();
    SelectCurrentPet();
  });
}

PetSystemUIContext::~PetSystemUIContext() {
  // The hatch handlers hang on their own lifetime and capture this, so they are ended separately
  // before the members go.
  hatchWait_.EndWork();
  EndWork();
}

void PetSystemUIContext::SetIsHatchLocked(bool locked) {
  IsHatchLocked = locked;
  HatchLockedReactive = locked;
}

void PetSystemUIContext::LinkPetSystem(PetSystem& petSystem, IRewardedAdAdapter& rewardedAdAdapter) {
  petSystem_ = &petSystem;
  rewardedAdAdapter_ = &rewardedAdAdapter;
  petSystem.OnShowSpecialRVSubeject().Subscribe(*this, [this] { RefreshLeftSelectPetRV(); });
  BuildCards();
}

// PetCards holds plain pointers into cards_, so the closing SetTag has to replace its list after a
// rebuild. Example: 3 island pets give 3 cards and 7 dummies, while 12 give 10 cards and no dummy.
void PetSystemUIContext::BuildCards() {
  cards_.clear();
  petCardDataDictionary_.clear();
  const tollmere::PetData* current = petSystem_->GetCurrentPetData();
  int currentId = current ? current->id : FIRST_PET_ID;
  PetTag show = PetTag::Island;
  const tollmere::PetData* dummy = nullptr;
  if (auto* database = DatabaseCenter::Get<PetDatabase>()) dummy = &database->GetDummyPetData();
  for (PetTag tag : TAGS) {
    std::vector<PetCardContext*>& tab = petCardDataDictionary_[tag];
    for (PetData* pet : petSystem_->GetPetDataToTag(tag)) {
      // More pets than the tab has cards: the rest do not show.
      if (static_cast<int>(tab.size()) >= GetViewCardCount(tag)) break;
      auto& card = cards_.emplace_back(std::make_unique<PetCardContext>(*this, pet, false));
      card->Selected = pet->id == currentId;
      // With no current pet, pet 1 is highlighted and shown but not marked as PetSelected.
      card->PetSelected = pet->id == currentId && current;
      if (pet->id == currentId) {
        SetSelectedPetData(pet);
        show = tag;
      }
      tab.push_back(card.get());
    }
    while (static_cast<int>(tab.size()) < GetViewCardCount(tag)) {
      auto& card = cards_.emplace_back(std::make_unique<PetCardContext>(*this, dummy, true));
      tab.push_back(card.get());
    }
  }
  SetTag(show);
}

const std::vector<PetCardContext*>& PetSystemUIContext::CardsOf(PetTag tag) const {
  auto found = petCardDataDictionary_.find(tag);
  return found == petCardDataDictionary_.end() ? NO_CARDS : found->second;
}

int PetSystemUIContext::CurrentPetIdOrFirst() const {
  const tollmere::PetData* current = petSystem_ ? petSystem_->GetCurrentPetData() : nullptr;
  return current ? current->id : FIRST_PET_ID;
}

void PetSystemUIContext::SetTag(PetTag tag) {
  SelectedPetTag = tag;
  PetCards = CardsOf(tag);
  // The highlight goes by the service's current pet, or pet 1 without one, and not by the pet in
  // the detail area.
  int currentId = CurrentPetIdOrFirst();
  for (PetCardContext* card : CardsOf(tag)) card->Selected = card->PetId() == currentId;
}

void PetSystemUIContext::SetIslandTag() { SetTag(PetTag::Island); }

void PetSystemUIContext::SetSpecialTag() {
  SetTag(PetTag::Special);
  // Written before the icon is worked out again: SetActiveRVNewIcon only asks whether the key
  // exists, whatever its value.
  Prefs::SetInt(SHOWN_RV_TAP_KEY, 1);
  SetActiveRVNewIcon();
}

void PetSystemUIContext::SetShopTag() { SetTag(PetTag::Shop); }

// Goes through the three setters because SetSpecialTag does more than SetTag; a direct
// SetTag(Special) leaves the video mark alone.
void PetSystemUIContext::SelectTag(PetTag tag) {
  switch (tag) {
    case PetTag::Island: SetIslandTag(); break;
    case PetTag::Special: SetSpecialTag(); break;
    case PetTag::Shop: SetShopTag(); break;
  }
}

void PetSystemUIContext::SetActiveRVNewIcon() {
  bool ready = rewardedAdAdapter_ && rewardedAdAdapter_->IsReady("");
  IsActiveRVIcon = ready && !Prefs::HasKey(SHOWN_RV_TAP_KEY);
}

void PetSystemUIContext::Open() {
  if (isLocked_) return;
  // The constructor's handler for IsOpen refreshes the cards and puts the current pet in
  // SelectedPetData, from which the tab is chosen below.
  IsOpen = true;
  if (FirstPetNotHatched()) {
    SetTag(PetTag::Island);
    SelectPetCard(FIRST_PET_ID);
  } else if (const tollmere::PetData* shown = SelectedPetData.Value()) {
    SetTag(shown->tag);
  }
  SetActiveRVNewIcon();
}

void PetSystemUIContext::Close() {
  if (isLocked_) return;
  IsOpen = false;
}

void PetSystemUIContext::SelectCurrentPet() {
  int id = CurrentPetIdOrFirst();
  // If no pet has this id, the pet shown before stays, and the card marks follow it.
  for (PetData* pet : petSystem_->GetEveryPetData())
    if (pet->id == id) {
      SetSelectedPetData(pet);
      break;
    }
  int shownId = SelectedPetData.Value() ? SelectedPetData.Value()->id : -1;
  for (PetCardContext* card : CardsOf(SelectedPetTag.Value())) {
    bool shown = card->PetId() == shownId;
    card->Selected = shown;
    card->PetSelected = shown;
  }
}

void PetSystemUIContext::SetSelectedPetData(const tollmere::PetData* pet) {
  // The service changes a pet in place, so the same pointer may now carry another state; a plain
  // assignment of an equal value could go unheard.
  SelectedPetData.SetAndForceNotify(pet);
  SelectedPetState = pet ? pet->state : PetState::Unknown;
  SelectEggInfo = std::make_shared<PetEggInfo>(pet);
}

void PetSystemUIContext::SelectPetCard(PetCardContext& card) {
  if (isLocked_ || card.IsDummy.Value()) return;
  const tollmere::PetData* pet = card.PetData.Value();
  if (!pet) return;
  // The service accepts only a hatched pet here. With pet 1 following the player, a tap on egg 2
  // shows egg 2 in the detail area while pet 1 goes on following.
  petSystem_->Select(pet->id);
  SetSelectedPetData(pet);
  for (PetCardContext* other : CardsOf(SelectedPetTag.Value())) {
    other->Selected = other == &card;
    other->PetSelected = other->PetId() == pet->id;
  }
}

// Marks are set on the current tab's cards only, so switch to the pet's tab first, as Open does. A
// pet left without a card is not selected.
void PetSystemUIContext::SelectPetCard(int petId) {
  if (isLocked_ || !petSystem_) return;
  const tollmere::PetData* pet = petSystem_->GetPetData(petId);
  if (!pet) return;
  for (PetCardContext* card : CardsOf(pet->tag))
    if (card->PetId() == petId) {
      SelectPetCard(*card);
      return;
    }
}

void PetSystemUIContext::Refresh() {
  SelectedPetState = SelectedPetData.Value() ? SelectedPetData.Value()->state : PetState::Unknown;
  for (auto& card : cards_) card->Refresh();
}

void PetSystemUIContext::RefreshLeftSelectPetRV() {
  const tollmere::PetData* pet = SelectedPetData.Value();
  if (!pet || !SelectEggInfo.Value()) return;
  // Updates the egg info already on display instead of replacing it: 5 videos to unlock with 3
  // watched gives 2.
  SelectEggInfo.Value()->leftRVCountProperty = pet->unlockRVCount - pet->rvShowCount;
}

bool PetSystemUIContext::FirstPetNotHatched() const {
  for (PetCardContext* card : CardsOf(PetTag::Island))
    if (card->PetId() == FIRST_PET_ID) return card->PetData.Value()->state != PetState::Hatched;
  return false;
}

void PetSystemUIContext::HatchSelected() {
  const tollmere::PetData* pet = SelectedPetData.Value();
  // CanHatch tests the timer and the videos left; Hatch itself takes an egg however it was paid,
  // so this test must come before it.
  if (isLocked_ || !pet || !petSystem_ || !petSystem_->CanHatch(pet->id)) return;
  petSystem_->Hatch(pet->id, false);
}

void PetSystemUIContext::HatchNowSelected() {
  const tollmere::PetData* pet = SelectedPetData.Value();
  if (isLocked_ || !pet || !petSystem_ || pet->tag != PetTag::Island) return;
  petSystem_->HatchNow(pet->id);
}

void PetSystemUIContext::ShowSpecialPetRV() {
  const tollmere::PetData* pet = SelectedPetData.Value();
  if (!pet || !petSystem_ || pet->tag != PetTag::Special || PetLeftRVCount(*pet) <= 0) return;
  petSystem_->ShowSpecialRVAd(pet->id);
}

void PetSystemUIContext::OnBuyCurrentPet() {
  const tollmere::PetData* pet = SelectedPetData.Value();
  if (!pet || !petSystem_ || pet->tag != PetTag::Special) return;
  petSystem_->BuyPetToGem(pet->id);
}

void PetSystemUIContext::PlayHatchSequence(const tollmere::PetData& pet) {
  // Read before IsHatching is set below, or the first hatch would take itself for a running show
  // and never call Play.
  const bool showInFlight = IsHatching.Value();
  pendingHatches_.push_back(pet.id);
  if (!hatchSequencePlayer_) {
    SelectPendingHatches();
    return;
  }
  IsHatching = true;
  // The show already asked for answers this pet too: at its hatched moment, or at its end once that has passed.
  if (showInFlight) return;
  hatchWait_.EndWork();
  // Subscribed before Play so that no event is missed. If pet 4 is asked for before pet 2's
  // hatched moment, both are selected there and 4 stays; if later, 4 is picked up at the end of
  // the show.
  hatchSequencePlayer_->OnPetHatched().First().Subscribe(hatchWait_, [this] { SelectPendingHatches(); });
  hatchSequencePlayer_->OnSequenceDone().First().Subscribe(hatchWait_, [this] {
    SelectPendingHatches();
    IsHatching = false;
  });
  hatchSequencePlayer_->Play();
}

// Every pet asked for is selected, in order: the last one stays selected.
void PetSystemUIContext::SelectPendingHatches() {
  // The end of a show often finds the list emptied at the hatched moment; returning here keeps a
  // pet the player has tapped since in the detail area.
  if (pendingHatches_.empty()) return;
  // Taken into a local list first, so a hatch asked for during the loop joins a fresh list and
  // does not disturb the iteration.
  std::vector<int> pets = std::move(pendingHatches_);
  pendingHatches_.clear();
  for (int id : pets) petSystem_->Select(id);
  Refresh();
  SelectCurrentPet();
}

}  // namespace tollmere::Contexts::Pet
