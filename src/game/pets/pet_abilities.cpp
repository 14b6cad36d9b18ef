/*
 * Builds a pet's abilities from their data and carries out what each does when added, updated and
 * removed. The passive ones hand a stock or a shared buff to the player's side in OnAdd and take
 * it back in OnRemove. The task ability instead polls the followee in OnUpdate and queues matching
 * tasks on the pet.
 */
#include "game/pets/pet_abilities.h"

#include "game/goods/aligned_stock.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/goods/linked_inventory.h"
#include "game/pets/pet_dragon.h"
#include "game/player/tollmere_player.h"
#include "game/pets/pet_system.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {

void PetAbility_InventoryBuff::OnAdd(PetDragon& pet) {
  pet_ = &pet;
  AlignedStock* stock = pet.petInventory.Get();
  if (!stock || !pet.Followee) return;
  stock->SetCapacity(buffValue_);
  pet.Followee->Inventory().AddInventory(*stock);
}

void PetAbility_InventoryBuff::OnRemove() {
  if (!pet_) return;
  AlignedStock* stock = pet_->petInventory.Get();
  if (!stock) return;
  while (Collectable* top = stock->Peek()) {
    Collectable* released = stock->Release(top->Id());
    // A failed release would leave the same top in place, so the loop has to stop here or it would
    // never end.
    if (!released) break;
    CollectableManager::Destroy(*released);
  }
  if (pet_->Followee) pet_->Followee->Inventory().RemoveInventory(*stock);
  pet_ = nullptr;
}

// The buff is kept so that OnRemove hands back the very object OnAdd gave. It adds a flat amount:
// 5 with a buff of 1.5 becomes 6.5.
PetAbility_SpeedBuff::PetAbility_SpeedBuff(float buffValue)
    : buffValue_(buffValue), buff_(std::make_shared<Buff<float>>([buffValue](float v) { return v + buffValue; })) {}

void PetAbility_SpeedBuff::OnAdd(PetDragon& pet) {
  pet_ = &pet;
  if (pet.BuffStateHandler) pet.BuffStateHandler->GiveSpeedBuff(buff_);
}

void PetAbility_SpeedBuff::OnRemove() {
  if (pet_ && pet_->BuffStateHandler) pet_->BuffStateHandler->RemoveSpeedBuff(buff_);
  pet_ = nullptr;
}

PetAbility_WorkPlaceStock::PetAbility_WorkPlaceStock(int buffValue)
    : buffValue_(buffValue), buff_(std::make_shared<Buff<int>>([buffValue](int v) { return v + buffValue; })) {}

// AddWorkPlace must have filled the list before this, and the list must stay the same until
// OnRemove, or places dropped from it would keep the buff.
void PetAbility_WorkPlaceStock::OnAdd(PetDragon&) {
  for (DragonWorkPlace* place : workPlaces_)
    if (place) place->AddStockBuff(buff_);
}

void PetAbility_WorkPlaceStock::OnRemove() {
  for (DragonWorkPlace* place : workPlaces_)
    if (place) place->RemoveStockBuff(buff_);
}

void PetAbility_SolveTask::OnAdd(PetDragon& pet) {
  pet_ = &pet;
  pet.SetAttackStatus(attack_, attackFrequency_);
}

void PetAbility_SolveTask::OnUpdate() {
  if (!pet_ || !pet_->Followee || !pet_->Followee->HavePetTask()) return;
  std::shared_ptr<IPetTask> task = pet_->Followee->GetPetTask();
  // With a mask of 6 (DragonFruit 2, Pig 4) a Pig task passes, as 6 & 4 is 4, and a Fish task does
  // not, as 6 & 8 is 0. Tasks already queued or current are left alone, since this runs every
  // frame.
  if (!task || !HasTaskType(taskMask_, task->GetSolveTaskType()) || pet_->IsContaineTask(task.get())) return;
  if (task.get() == pet_->CurrentTask()) return;
  pet_->EnqueueTask(task);
  handed_ = task;
  pet_->SetAttackStatus(attack_, attackFrequency_);
}

void PetAbility_SolveTask::OnRemove() {
  if (handed_) {
    std::shared_ptr<IPetTask> task = std::move(handed_);
    // Taken off the queue before it is completed, so the pet cannot start it afterwards.
    if (pet_) pet_->RemoveQueuedTask(task.get());
    task->CompleteTask();
  }
  pet_ = nullptr;
}

std::unique_ptr<IPetAbility> MakePetAbility(const PetAbilityData& data) {
  switch (data.type) {
    case PetAbilityType::Inventory: return std::make_unique<PetAbility_InventoryBuff>(static_cast<int>(data.value1));
    case PetAbilityType::Speed: return std::make_unique<PetAbility_SpeedBuff>(data.value1);
    case PetAbilityType::StockBonus: return std::make_unique<PetAbility_WorkPlaceStock>(static_cast<int>(data.value1));
    case PetAbilityType::Task: break;
  }
  auto solve = std::make_unique<PetAbility_SolveTask>(static_cast<int>(data.value1), data.value2);
  if (data.abilityKey == "attack_creature") {
    solve->AddEnableTask(PetSolveTaskType::Hunt);
  } else if (data.abilityKey == "attack_fish") {
    solve->AddEnableTask(PetSolveTaskType::Fish);
  } else if (data.abilityKey == "attack_fruitpig") {
    solve->AddEnableTask(PetSolveTaskType::DragonFruit);
    solve->AddEnableTask(PetSolveTaskType::Pig);
  } else if (data.abilityKey == "attack_all") {
    // These give a mask of 14, so Hunt (16) and Invasion (1) tasks are not taken under this key.
    solve->AddEnableTask(PetSolveTaskType::DragonFruit);
    solve->AddEnableTask(PetSolveTaskType::Pig);
    solve->AddEnableTask(PetSolveTaskType::Fish);
  }
  return solve;
}

}  // namespace tollmere
