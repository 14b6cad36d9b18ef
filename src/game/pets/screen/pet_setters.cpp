/*
 * Small setters that each turn one pet value into texts, visibility or a button state on the
 * screen. Most act only when a value is handed to them. The gem button also follows the player's
 * gem count, and the description refits its background every frame. References that are not set
 * are skipped.
 */
#include "game/pets/screen/pet_setters.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"

namespace tollmere {

void PetGemButtonSetter::OnValueChanged(const PetData* pet) {
  currentData_ = pet;
  UpdateButton();
}

void PetGemButtonSetter::SetHatchLocked(bool locked) {
  locked_ = locked;
  UpdateButton();
}

void PetGemButtonSetter::UpdateButton() {
  // The database is fetched on first use and subscribed to once; while it is missing, each call
  // tries again and the gems count as 0.
  if (!metaGoodDatabase_) {
    metaGoodDatabase_ = DatabaseCenter::Get<MetaGoodDatabase>();
    if (metaGoodDatabase_) metaGoodDatabase_->OnChangeCount().Subscribe(*this, [this](int) { UpdateButton(); });
  }
  if (!currentData_) return;
  if (auto* text = priceText.Get()) text->SetText(fmt::format("{}", currentData_->unlockRVCount));
  int gems = metaGoodDatabase_ ? metaGoodDatabase_->MetaGoodCount() : 0;
  // The price in gems equals the egg's video count: at 5, a player with 5 gems can press and one
  // with 4 cannot. The hatch lock overrides any number of gems.
  if (auto* button = gemButton.Get()) button->interactable = !locked_ && gems >= currentData_->unlockRVCount;
}

void PetSpecialRVTextSetter::OnValueChanged(int count) {
  if (auto* text = leftRVLocalizeParams.Get()) text->SetParam("rvcount", fmt::format("{}", count));
}

void PetStateGameObjectSetter::OnValueChanged(PetState state) {
  auto show = [](const engine::Ref<engine::Object>& o, bool active) {
    if (auto* object = o.Get()) object->SetActive(active);
  };
  show(unknownObject, state == PetState::Unknown);
  show(eggObject, state == PetState::Egg);
  show(hatchedObject, state == PetState::Hatched);
  // Shown for eggs and hatched pets alike, so it can be active beside either of the two objects
  // above.
  show(descriptionObject, state != PetState::Unknown);
}

void PetUnlcokConditionSetter::OnValueChanged(const PetData* pet) {
  auto* text = localize.Get();
  if (!text) return;
  // A null pet also takes the update term, which needs no island number.
  if (pet && pet->tag == PetTag::Island) {
    text->SetTerm(STAGE_TERM);
    text->SetParam(ISLAND_PARAM, fmt::format("{}", pet->unlockIsland));
  } else {
    text->SetTerm(UPDATE_TERM);
  }
}

void PetNameSetter::OnValueChanged(const PetData* pet) {
  if (auto* text = targetLocalizeText.Get(); text && pet) text->SetTerm(pet->nameKey);
}

void PetDescriptionSetter::OnValueChanged(const PetData* pet) {
  if (!pet) return;
  if (auto* text = targetLocalizeText.Get()) text->SetTerm(pet->descriptionKey);
  // Fits the background at once instead of waiting for the next LateUpdate.
  LateUpdate();
}

void PetDescriptionSetter::LateUpdate() {
  auto* background = backgroundRect.Get();
  if (!background) return;
  // From the width it was built with, never from the last grown one.
  if (baseWidth_ < 0) baseWidth_ = background->settings.size.x;
  // Without a text or a layout the height stays 0 and the background shrinks to its margin.
  float height = 0;
  if (auto* text = descriptText.Get())
    if (const engine::TextLayout* layout = text->Layout()) height = layout->size.y;
  background->settings.size = {baseWidth_ + backgroundMargin.x, height + backgroundMargin.y};
}

}  // namespace tollmere
