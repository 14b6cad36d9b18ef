#pragma once
// What a selected pet does for the player: carry more goods, make the player faster, make every work place stock
// more, or take over help tasks of chosen kinds with its damage and shot pause. Each is made from one cell of the
// pet's ability row and undone when the pet is no longer selected.
#include <memory>
#include <vector>

#include "game/foundation/buffs/buffable_status.h"
#include "game/foundation/data/pet_ability_database.h"
#include "game/pets/pet_contracts.h"

namespace tollmere {

class DragonWorkPlace;

class PetAbility_InventoryBuff : public IPetAbility {
 public:
  explicit PetAbility_InventoryBuff(int buffValue) : buffValue_(buffValue) {}
  int BuffValue() const { return buffValue_; }
  // The pet's own stock, of this capacity, joins the player's bag as its last member.
  void OnAdd(PetDragon& pet) override;
  void OnUpdate() override {}
  // The goods on the pet are lost; its stock leaves the bag.
  void OnRemove() override;

 private:
  int buffValue_;
  PetDragon* pet_ = nullptr;
};

class PetAbility_SpeedBuff : public IPetAbility {
 public:
  explicit PetAbility_SpeedBuff(float buffValue);
  float BuffValue() const { return buffValue_; }
  void OnAdd(PetDragon& pet) override;
  void OnUpdate() override {}
  void OnRemove() override;

 private:
  float buffValue_;
  std::shared_ptr<const Buff<float>> buff_;
  PetDragon* pet_ = nullptr;
};

class PetAbility_WorkPlaceStock : public IPetAbility {
 public:
  explicit PetAbility_WorkPlaceStock(int buffValue);
  int BuffValue() const { return buffValue_; }
  void AddWorkPlace(std::vector<DragonWorkPlace*> workPlaces) { workPlaces_ = std::move(workPlaces); }
  // Every work place of the island, locked or not, stocks BuffValue more.
  void OnAdd(PetDragon& pet) override;
  void OnUpdate() override {}
  void OnRemove() override;

 private:
  int buffValue_;
  std::shared_ptr<const Buff<int>> buff_;
  std::vector<DragonWorkPlace*> workPlaces_;
};

class PetAbility_SolveTask : public IPetAbility {
 public:
  PetAbility_SolveTask(int attack, float attackFrequency) : attack_(attack), attackFrequency_(attackFrequency) {}
  void AddEnableTask(PetSolveTaskType type) { taskMask_ |= static_cast<int32_t>(type); }
  int32_t TaskMask() const { return taskMask_; }
  int Attack() const { return attack_; }
  float AttackFrequency() const { return attackFrequency_; }
  void OnAdd(PetDragon& pet) override;
  // Hands the followee's current task to the pet when its kind is in the mask.
  void OnUpdate() override;
  // Completes the task it last handed over.
  void OnRemove() override;

 private:
  int attack_;
  float attackFrequency_;
  int32_t taskMask_ = 0;
  PetDragon* pet_ = nullptr;
  std::shared_ptr<IPetTask> handed_;
};

// The ability of one cell; a key the game does not know makes a solve-task ability that takes no task.
std::unique_ptr<IPetAbility> MakePetAbility(const PetAbilityData& data);

}  // namespace tollmere
