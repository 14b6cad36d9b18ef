/*
 * Offers extra pigs when the player steps into the trigger, and adds them once the offer's button
 * reports success. The regenerator opens and closes the pop-up; the pop-up's subject calls back
 * into MorePigs, which reuses the positions recorded at start.
 */
#include "game/workplaces/pig_regenerator.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/ads/rv_buttons.h"
#include "game/player/player.h"

namespace tollmere {

// Its buttons are set on the scene object after it is made, so they are taken at its first frame.
void MorePigsPopUp::Start() {
  if (auto* no = noThanksButton.Get()) no->OnClick().Subscribe(*this, [this] { Close(); });
  if (!asked_) Close();
}

void MorePigsPopUp::Show() {
  asked_ = true;
  GetObject().SetActive(true);
  if (auto* sure = sureButton.Get())
    sure->Activate(
        PLACEMENT,
        [this] {
          // Listeners run first, so the new pigs are requested before the pop-up switches itself
          // off.
          onMorePigs_.OnNext();
          Close();
        },
        {}, {});
}

void MorePigsPopUp::Close() {
  if (auto* sure = sureButton.Get()) sure->Deactivate();
  GetObject().SetActive(false);
}

bool MorePigsPopUp::Shown() const { return GetObject().ActiveSelf(); }

void PigRegenerator::Start() {
  if (preysGroup)
    for (engine::Object* pig : preysGroup->Children()) _pigPositions.push_back(pig->Position());
  if (auto* popUp = morePigsPopUp.Get()) popUp->OnMorePigs().Subscribe(*this, [this] { MorePigs(); });
}

void PigRegenerator::OnTriggerEnter(engine::Collider& other) {
  // Other bodies that touch the trigger, such as a pig, neither open nor close the offer.
  if (!other.GetObject().Get<Player>()) return;
  if (auto* popUp = morePigsPopUp.Get()) popUp->Show();
}

void PigRegenerator::OnTriggerExit(engine::Collider& other) {
  if (!other.GetObject().Get<Player>()) return;
  if (auto* popUp = morePigsPopUp.Get()) popUp->Close();
}

void PigRegenerator::MorePigs() {
  if (!pigPrefab || !*pigPrefab || !preysGroup) return;
  // Living pigs are not counted: four recorded spots give four new pigs at each reward.
  for (glm::vec3 at : _pigPositions) engine::Instantiate(*pigPrefab, preysGroup.Get()).SetPosition(at);
}

}  // namespace tollmere
