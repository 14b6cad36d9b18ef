#include "game/pets/screen/pet_card.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/pets/screen/pet_egg_info_ui.h"
#include "game/pets/screen/pet_setters.h"

namespace tollmere {

using Contexts::Pet::PetCardContext;

void PetCard::OnValueChanged(const PetData* pet) {
  bool shown = pet && pet->id != PetDatabase::DUMMY_PET_ID && portraits;
  // Each image shows its portrait as soon as the renderer has drawn it, and nothing before.
  auto show = [](engine::Image* image, std::shared_ptr<engine::RenderTexture> picture) {
    if (!image) return;
    image->settings.colour = glm::vec4(picture ? 1.f : 0.f);  // a placeholder shows no white square either
    image->settings.picture = std::move(picture);
  };
  show(eggPortrait.Get(), shown ? portraits->EggPortrait(*pet) : nullptr);
  show(dragonPortrait.Get(), shown ? portraits->PetPortrait(*pet) : nullptr);
}

void PetCardButtonInteractableSetter::OnValueChanged(PetState state) {
  if (auto* button = targetButton.Get()) button->interactable = state != PetState::Unknown;
}

void PetCardView::Start() {
  if (auto* b = button.Get())
    b->OnClick().Subscribe(*this, [this] {
      if (shown_ && !shown_->IsDummy.Value()) shown_->Select();
    });
}

void PetCardView::Show(PetCardContext* context) {
  bound_.EndWork();
  shown_ = context;
  GetObject().SetActive(context != nullptr);
  if (!context) return;
  context->PetData.Subscribe(bound_, [this](const PetData* pet) {
    if (auto* c = card.Get()) c->OnValueChanged(pet);
    if (auto* e = eggInfo.Get()) e->OnValueChanged(pet);
  });
  context->PetState.Subscribe(bound_, [this](PetState state) {
    if (auto* s = stateLooks.Get()) s->OnValueChanged(state);
    if (auto* i = interactable.Get()) i->OnValueChanged(state);
  });
  context->Selected.Subscribe(bound_, [this](bool on) {
    if (auto* o = selectedFrame.Get()) o->SetActive(on);
  });
  // The tick marks the shown pet only once it is hatched: a hatched pet shown is the one that follows the player.
  auto tick = [this, context] {
    if (auto* o = petSelectedMark.Get())
      o->SetActive(context->PetSelected.Value() && context->PetState.Value() == PetState::Hatched);
  };
  context->PetSelected.Subscribe(bound_, [tick](bool) { tick(); });
  context->PetState.Subscribe(bound_, [tick](PetState) { tick(); });
  context->IsDummy.Subscribe(bound_, [this](bool dummy) {
    if (auto* o = dummyLook.Get()) o->SetActive(dummy);
    if (auto* s = stateLooks.Get(); s && dummy)  // a placeholder is neither unknown nor known: plain
      for (auto* look : {s->unknownObject.Get(), s->eggObject.Get(), s->hatchedObject.Get()})
        if (look) look->SetActive(false);
  });
}

}  // namespace tollmere
