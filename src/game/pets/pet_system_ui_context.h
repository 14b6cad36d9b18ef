#pragma once
// The pet screen's state, which the screen draws and whose commands its buttons call. Three tabs (island,
// special, shop pets) of cards; the detail area follows SelectedPetData, SelectedPetState and SelectEggInfo.
// The play screen's pet button reads HaveEggReadyToHatch and HatchLockedReactive and calls Open.
//
// What each pet offers: an unknown island pet nothing; an island egg with time running the hatch-now button
// (free look while IsHatchNowTrial), with time up the hatch button; a special egg with videos left the video
// button and the gem button (price: its unlockRVCount), with none left the hatch button; a shop egg the hatch
// button; a hatched pet a tap that makes it the pet that follows the player. While IsHatchLocked (an invasion
// runs) the hatch, video and gem commands do nothing. A hatch asked while another's show waits or plays joins
// that show: every pet asked for is selected, in order, so the last one asked ends up selected.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/pet_database.h"
#include "game/pets/pet_egg_info.h"
#include "game/pets/tag_context.h"

namespace tollmere {
class IRewardedAdAdapter;
class PetSystem;
}  // namespace tollmere

namespace tollmere::Contexts::Pet {

class PetSystemUIContext;

// The full-screen hatch show. Play asks for it (a second ask while one is queued or playing adds nothing);
// OnPetHatched is raised at the moment the pet comes out of the egg, OnSequenceDone when the show has ended.
class IPetHatchSequencePlayer {
 public:
  virtual ~IPetHatchSequencePlayer() = default;
  virtual void Play() = 0;
  virtual engine::Observable<engine::Unit> OnPetHatched() const = 0;
  virtual engine::Observable<engine::Unit> OnSequenceDone() const = 0;
};

// One card of a tab. A dummy card fills a tab up to its count; it shows nothing and cannot be tapped.
class PetCardContext {
 public:
  PetCardContext(PetSystemUIContext& owner, const tollmere::PetData* pet, bool isDummy);

  engine::Property<const tollmere::PetData*> PetData{nullptr};  // the card's pet (the dummy pet on a dummy)
  engine::Property<tollmere::PetState> PetState{tollmere::PetState::Unknown};  // its look: unknown, egg or pet; Unknown: not tappable
  engine::Property<bool> Selected{false};     // highlighted: the pet shown in the detail area
  engine::Property<bool> PetSelected{false};  // its pet is the one the detail area shows
  engine::Property<bool> IsDummy{false};

  void Select();   // the card's tap
  void Refresh();  // PetState follows the pet's state
  int PetId() const;

 private:
  PetSystemUIContext& owner_;
};

using PetTagSetter = TagSetter<PetTag, 3>;

class PetSystemUIContext : public engine::Lifetime {
 public:
  static constexpr const char* SHOWN_RV_TAP_KEY = "shown_pet_rv_tap";
  static constexpr int FIRST_PET_ID = 1;
  static int GetViewCardCount(PetTag tag);  // Island 10, Special 5, Shop 1

  PetSystemUIContext();
  ~PetSystemUIContext() override;

  // Read by the play screen's pet button.
  engine::Property<bool> HaveEggReadyToHatch{false};  // some island egg may hatch (checked once a second)
  engine::Property<bool> HatchLockedReactive{false};  // mirrors IsHatchLocked

  // The detail area.
  engine::Property<std::shared_ptr<PetEggInfo>> SelectEggInfo;  // egg panel data, new with every selection
  engine::Property<const tollmere::PetData*> SelectedPetData{nullptr};  // the pet shown
  engine::Property<PetState> SelectedPetState{PetState::Unknown};      // its state as shown
  engine::Property<const tollmere::PetData*> MostEarlyHatchPetData{nullptr};  // the island egg that hatches soonest

  // The tab row and its cards.
  engine::Property<std::vector<PetCardContext*>> PetCards;  // the current tab's cards
  engine::Property<PetTag> SelectedPetTag{PetTag::Island};  // the current tab
  PetTagSetter Tags;  // one context per tab button, following SelectedPetTag; a tab's OnClick selects it

  engine::Property<bool> IsOpen{false};           // the screen is shown
  engine::Property<bool> IsHatchNowTrial{false};  // the hatch-now button shows its free look
  engine::Property<bool> IsHatchLocked{false};    // an invasion runs: hatching is shown as locked
  engine::Property<bool> IsActiveRVIcon{false};   // the video mark on the special tab
  engine::Property<bool> IsHatching{false};       // a hatch is queued or being shown

  // A hatch-now video is pending: Open, Close, card taps and the hatch commands are ignored.
  bool IsLocked() const { return isLocked_; }
  void SetIsLocked(bool locked) { isLocked_ = locked; }
  void SetIsHatchLocked(bool locked);

  // The buttons' commands.
  void Open();
  void Close();
  void SetIslandTag();
  void SetSpecialTag();  // also clears the video mark for good
  void SetShopTag();
  void SelectTag(PetTag tag);  // one of the three above
  void HatchSelected();     // the hatch button: only when the shown egg may hatch
  void HatchNowSelected();  // the hatch-now button of an island egg
  void ShowSpecialPetRV();  // the special egg's video button
  void OnBuyCurrentPet();   // the special egg's gem button

  // Called by the pet service and the screen.
  void LinkPetSystem(PetSystem& petSystem, IRewardedAdAdapter& rewardedAdAdapter);
  void SetHatchSequencePlayer(IPetHatchSequencePlayer* player) { hatchSequencePlayer_ = player; }
  bool FirstPetNotHatched() const;
  // Shows the hatch of the pet; at the hatched moment the pet is selected and the screen refreshed. A pet asked
  // for once the show in flight has passed that moment is selected when the show ends. Without a show (no
  // screen), that happens at once.
  void PlayHatchSequence(const tollmere::PetData& pet);
  void SelectPetCard(PetCardContext& card);
  void SelectPetCard(int petId);
  void Refresh();
  void RefreshLeftSelectPetRV();
  void SetTag(PetTag tag);
  void SetSelectedPetData(const tollmere::PetData* pet);

  const std::vector<PetCardContext*>& CardsOf(PetTag tag) const;
  PetSystem* LinkedPetSystem() const { return petSystem_; }

 private:
  void BuildCards();
  void SelectCurrentPet();
  void SetActiveRVNewIcon();
  int CurrentPetIdOrFirst() const;
  void SelectPendingHatches();

  PetSystem* petSystem_ = nullptr;
  IRewardedAdAdapter* rewardedAdAdapter_ = nullptr;
  IPetHatchSequencePlayer* hatchSequencePlayer_ = nullptr;
  std::vector<std::unique_ptr<PetCardContext>> cards_;
  std::map<PetTag, std::vector<PetCardContext*>> petCardDataDictionary_;
  std::vector<int> pendingHatches_;  // pets waiting for the show to select them, in request order
  engine::Lifetime hatchWait_;       // the subscription to the show in flight
  bool isLocked_ = false;
};

}  // namespace tollmere::Contexts::Pet
