/*
 * Shows one group of objects for the speed level and one for the bag level, following the owner's
 * two level streams. Start hides all the groups before it subscribes, and each change then swaps
 * the current group for the next. A speed buff lays its own look over the speed group, and
 * isSpeedBuff_ makes later level changes respect it.
 */
#include "game/player/player_equipment_view.h"

#include <algorithm>

#include "engine/core/object.h"
#include "game/player/tollmere_player.h"

namespace tollmere {
namespace {
const GameObjectGroup* ForLevel(const std::vector<GameObjectGroup>& groups, int level) {
  if (groups.empty()) return nullptr;
  // With three groups, level 7 gives the last one, index 2, and a negative level gives the first.
  return &groups[std::clamp(level, 0, static_cast<int>(groups.size()) - 1)];
}
bool HasObject(const GameObjectGroup& group, const engine::Object* o) {
  return std::any_of(group.gameObjects.begin(), group.gameObjects.end(),
                     [o](const engine::Ref<engine::Object>& r) { return r.Get() == o; });
}
}  // namespace

void PlayerEquipmentView::Start() {
  for (auto& group : inventoryGameObjectGroups) group.Disable();
  for (auto& group : speedGameObjectGroups) group.Disable();
  // A buff set before Start has already shown its objects, and they must stay.
  if (!isSpeedBuff_) speedBuffActiveGroups.Disable();
  TollmerePlayer* owner = player.Get();
  if (!owner) return;
  owner->SpeedLevel.Subscribe(*this, [this](int level) { ShowSpeedLevel(level); });
  owner->InventoryLevel.Subscribe(*this, [this](int level) { ShowInventoryLevel(level); });
}

void PlayerEquipmentView::ShowSpeedLevel(int level) {
  const GameObjectGroup* next = ForLevel(speedGameObjectGroups, level);
  if (!next) return;
  // The old group is hidden first, so an object that belongs to both groups ends up shown.
  if (currentSpeedGameObjectGroup_) currentSpeedGameObjectGroup_->Disable();
  // Points into the public vector, so that vector must not be resized while a group is current.
  currentSpeedGameObjectGroup_ = next;
  next->Enable();
  if (!isSpeedBuff_) return;
  // The buff's look keeps hiding what it hides, whatever the level brings.
  for (auto& o : next->gameObjects)
    if (o && HasObject(speedBuffDisableGroups, o.Get())) o->SetActive(false);
}

void PlayerEquipmentView::ShowInventoryLevel(int level) {
  const GameObjectGroup* next = ForLevel(inventoryGameObjectGroups, level);
  if (!next) return;
  if (currentInventoryGameObjectGroup_) currentInventoryGameObjectGroup_->Disable();
  currentInventoryGameObjectGroup_ = next;
  next->Enable();
}

void PlayerEquipmentView::SetSpeedBuffEquipment() {
  speedBuffActiveGroups.Enable();
  speedBuffDisableGroups.Disable();
  isSpeedBuff_ = true;
}

void PlayerEquipmentView::SetDefaultSpeedEquipment() {
  // Brings back the objects of the current level's group that the buff had hidden.
  if (currentSpeedGameObjectGroup_) currentSpeedGameObjectGroup_->Enable();
  speedBuffActiveGroups.Disable();
  isSpeedBuff_ = false;
}

}  // namespace tollmere
