/*
 * Connects the pet screen's context to its views, once. Start and Inject may come in either order,
 * and whichever is second makes Bind run. From then on values flow from the context's properties
 * into the setters and looks, while clicks go back as calls on the context, so the views hold no
 * selection of their own. The tutorial is the exception: it holds the countdown views directly and
 * releases them when its highlight ends.
 */
#include "game/pets/screen/pet_system_ui.h"

#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/ui/button.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/options/back_button_command.h"
#include "game/pets/screen/pet_card.h"
#include "game/pets/screen/pet_egg_buttons.h"
#include "game/pets/screen/pet_egg_info_ui.h"
#include "game/pets/screen/pet_hatch_sequence_player.h"
#include "game/pets/screen/pet_setters.h"
#include "game/pets/screen/pet_system_preview.h"
#include "game/tutorials/ui_tutorial_manager.h"

namespace tollmere {

using Contexts::Pet::PetCardContext;
using Contexts::Pet::PetSystemUIContext;

void PetSystemUI::Inject(PetSystemUIContext& context) {
  petSystemUIContext_ = &context;
  // Handed over at once, without waiting for Start.
  context.SetHatchSequencePlayer(petHatchSequencePlayer.Get());
  if (started_) Bind();
}

void PetSystemUI::Start() {
  started_ = true;
  // Subscribed apart from Bind, so a stage clear may arrive before the context has; hence the
  // check.
  EventBroadcaster::GetSubject<Events::StageClear>().Subscribe(*this, [this] {
    if (petSystemUIContext_) petSystemUIContext_->IsOpen = false;
  });
  Bind();
}

// Once the scene has started the screen and the island's container has handed it its context, in either order.
void PetSystemUI::Bind() {
  auto* context = petSystemUIContext_;
  // Binding twice would double every subscription, and one click would run its command twice.
  if (bound_ || !context) return;
  bound_ = true;

  if (auto* back = backCommand.Get()) back->command = [context] { context->Close(); };
  context->IsOpen.Subscribe(*this, [this](bool open) {
    if (auto* w = window.Get()) w->SetActive(open);
    if (auto* back = backCommand.Get()) back->SetValue(open);
  });
  if (auto* b = closeButton.Get()) b->OnClick().Subscribe(*this, [context] { context->Close(); });

  // Must come before the loop: Tag() returns null until the tab contexts are made, and the
  // selected looks would then not be connected.
  context->Tags.Start();
  for (int i = 0; i < static_cast<int>(tabs.size()); i++) {
    // A tab's place in the array is its PetTag value, so the order of the tabs on the scene object
    // has to match the enumeration.
    auto tag = static_cast<PetTag>(i);
    if (auto* b = tabs[i].button.Get()) b->OnClick().Subscribe(*this, [context, tag] { context->SelectTag(tag); });
    if (auto* tab = context->Tags.Tag(tag))
      tab->IsSelect.Subscribe(*this, [this, i](bool on) {
        if (auto* look = tabs[i].selectedLook.Get()) look->SetActive(on);
      });
  }
  // The selected look follows the chosen tag, not the click, so a tag chosen by other code marks
  // its tab too.
  context->SelectedPetTag.Subscribe(*this, [context](PetTag tag) { context->Tags.OnValue(tag); });
  context->IsActiveRVIcon.Subscribe(*this, [this](bool on) {
    if (auto* mark = tabs[static_cast<int>(PetTag::Special)].videoMark.Get()) mark->SetActive(on);
  });
  context->PetCards.Subscribe(*this, [this](const std::vector<PetCardContext*>& cards) { ShowCards(cards); });

  context->SelectedPetData.Subscribe(*this, [this](const PetData* pet) {
    if (auto* s = nameSetter.Get()) s->OnValueChanged(pet);
    if (auto* s = descriptionSetter.Get()) s->OnValueChanged(pet);
    if (auto* s = unlockConditionSetter.Get()) s->OnValueChanged(pet);
    if (auto* s = gemButtonSetter.Get()) s->OnValueChanged(pet);
  });
  context->SelectedPetState.Subscribe(*this, [this](PetState state) {
    if (auto* s = detailState.Get()) s->OnValueChanged(state);
  });
  context->SelectEggInfo.Subscribe(*this, [this](const std::shared_ptr<Contexts::Pet::PetEggInfo>& info) {
    if (auto* s = eggButtons.Get()) s->OnValueChanged(info);
  });
  // One of the two looks shows at a time: the free one for the trial, the video one otherwise.
  context->IsHatchNowTrial.Subscribe(*this, [this](bool trial) {
    if (auto* look = hatchNowFreeLook.Get()) look->SetActive(trial);
    if (auto* look = hatchNowVideoLook.Get()) look->SetActive(!trial);
  });
  context->IsHatchLocked.Subscribe(*this, [this](bool) { ShowLock(); });

  if (auto* b = hatchButton.Get()) b->OnClick().Subscribe(*this, [context] { context->HatchSelected(); });
  if (auto* b = hatchNowButton.Get()) b->OnClick().Subscribe(*this, [context] { context->HatchNowSelected(); });
  if (auto* b = videoButton.Get()) b->OnClick().Subscribe(*this, [context] { context->ShowSpecialPetRV(); });
  if (auto* b = gemButton.Get()) b->OnClick().Subscribe(*this, [context] { context->OnBuyCurrentPet(); });
}

void PetSystemUI::ShowCards(const std::vector<PetCardContext*>& cards) {
  // Goes over the views, not the cards, so that leftover views are emptied: with 6 views and 4
  // cards, the last two are given null. Cards beyond the number of views are not shown.
  for (size_t i = 0; i < cardViews.size(); i++)
    if (auto* view = cardViews[i].Get()) view->Show(i < cards.size() ? cards[i] : nullptr);
}

// Needs the context, which is there because the subscription in Bind is what calls this.
void PetSystemUI::ShowLock() {
  auto* context = petSystemUIContext_;
  bool locked = context->IsHatchLocked.Value();
  for (auto* b : {hatchButton.Get(), hatchNowButton.Get(), videoButton.Get()})
    if (b) b->interactable = !locked;
  // The gem button goes through its setter because it also depends on the price; setting it
  // pressable here would let an unlock override a price the player cannot pay.
  if (auto* s = gemButtonSetter.Get()) s->SetHatchLocked(locked);
  if (auto* note = hatchLockedNote.Get()) note->SetActive(locked);
}

// A release works through the list kept at the hold instead of searching again, so a countdown
// that has since been hidden or moved is still let go, and one that has been destroyed is skipped.
// The egg panel's own timer is held separately.
void PetSystemUI::HoldTimers(bool hold) {
  if (auto* panel = eggButtons.Get()) panel->HoldTimer(hold);
  if (hold) {
    heldInfos_.clear();
    for (auto* info : GetObject().GetAllInChildren<PetEggInfoUI>(false)) {
      info->HoldTimer(true);
      heldInfos_.push_back(*info);
    }
    return;
  }
  for (auto& info : heldInfos_)
    if (auto* i = info.Get()) i->HoldTimer(false);
  heldInfos_.clear();
}

UITutorial_Button* PetSystemUI::PlayHatchNowTutorial() {
  auto* button = hatchNowButton.Get();
  if (!button) return nullptr;
  UITutorial_Button* tutorial = UITutorialManager::StartButtonTutorial(*button);
  // Checked before anything is held: with no tutorial there would be no end event to release the
  // timers.
  if (!tutorial) return nullptr;
  // Both countdowns stand still while the player is shown the button, so the egg cannot hatch by itself under
  // the highlight; they go on however the highlight ends.
  HoldTimers(true);
  // First() makes the release run once, at the first end.
  tutorial->OnTutorialEnd.First().Subscribe(*this, [this] { HoldTimers(false); });
  return tutorial;
}

}  // namespace tollmere

template class engine::Injectable<tollmere::PetSystemUI>;
