/*
 * Setup fills the row for a good, and UpdateCount changes the number afterwards. Both go through
 * ShowCount for the text and then UpdateIsShowing for the visibility, which reads the count
 * ShowCount has just stored.
 */
#include "game/foundation/screens_common/collectable_row.h"

#include <fmt/format.h>

#include "engine/core/object.h"

namespace tollmere {

void CollectableRow::ShowCount(int count) {
  if (auto* text = countText.Get()) {
    text->SetText(fmt::format("{}", count));
    text->GetObject().SetLocalScale(1);
  }
  // Stored even when the row has no text, because visibility and the next comparison depend on it.
  _currentCount = count;
}

void CollectableRow::Setup(int collectableId, engine::Sprite icon, int count) {
  if (auto* image = iconImage.Get()) image->settings.sprite = icon;
  ShowCount(count);
  CollectableId = collectableId;
  UpdateIsShowing();
}

void CollectableRow::UpdateCount(int count) {
  // An unchanged count returns early, so repeated updates do not restart the punch.
  if (count == _currentCount) return;
  // A punch still running ends where it started, so the new one starts from scale one.
  _punchTween.Complete();
  ShowCount(count);
  if (auto* text = countText.Get())
    _punchTween = engine::Tween::PunchScale(text->GetObject(), glm::vec3(PUNCH), PUNCH_TIME,
                                            {.vibrato = 1, .elasticity = 1});
  UpdateIsShowing();
}

void CollectableRow::UpdateIsShowing() {
  // Zero and negative counts both hide the row.
  IsShowing = _currentCount > 0;
  GetObject().SetActive(IsShowing);
}

}  // namespace tollmere
