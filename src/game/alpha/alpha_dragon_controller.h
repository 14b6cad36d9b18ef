#pragma once
// The alpha dragon's progression on one island: its level, the requirement of that level, and the level-up that
// follows a met requirement. A level-up plays as an exclusive sequence: the stick locks, the level rises and is
// saved, the next requirement is set, the old model evolves into the new, and when that ends feeding reopens or,
// at the last level, the stage is cleared.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/item_with_amount.h"
#include "game/foundation/cameras/camera_manager.h"  // its injection asks for the camera provider
#include "game/foundation/data/world.h"

namespace tollmere {

class AlphaDragon;
class AlphaDragonDatabase;
class AlphaDragonEvolutionHandler;
class AlphaDragonRenderer;
class Beacon;
class RequirementHandler;
class RequirementsUI;
class WorldBaseRequirementsIdConverter;

// Where the controller reads and raises levels: the saved database in a normal world, memory in the showcase.
class IAlphaDragonDataAdapter {
 public:
  virtual ~IAlphaDragonDataAdapter() = default;
  virtual uint64_t GetAlphaDragonRequirementsId(int index, int level) const = 0;
  virtual int GetLevelMax(int index) const = 0;
  virtual int GetCurrentLevel(int index) const = 0;
  virtual void LevelUp(int index) = 0;
};

// The saved level of the world being played; the index is ignored (a normal world has one alpha dragon).
class AlphaDragonDatabaseAdapter : public IAlphaDragonDataAdapter {
 public:
  void Inject(World& world, WorldBaseRequirementsIdConverter& converter);
  uint64_t GetAlphaDragonRequirementsId(int index, int level) const override;
  int GetLevelMax(int index) const override;
  int GetCurrentLevel(int index) const override;
  void LevelUp(int index) override;

 private:
  AlphaDragonDatabase* Database() const;
  int _worldId = 1;
  WorldBaseRequirementsIdConverter* _requirementsIdConverter = nullptr;
};

// Where the eggs a level brings are stacked. Eggs hatch in a later island: until a stock is bound, a level with
// eggs logs them and drops none, and a level without eggs (all of island 1) asks for nothing.
class IAlphaDragonEggStock {
 public:
  virtual ~IAlphaDragonEggStock() = default;
  // One new egg appears at `from` and flies into the stock.
  virtual void StackEgg(glm::vec3 from) = 0;
};

class AlphaDragonController : public engine::Component, public engine::Injectable<AlphaDragonController> {
 public:
  static constexpr float EGG_APPEAR_HEIGHT = 2;

  // Scene settings.
  engine::Ref<AlphaDragon> alphaDragon;
  engine::Ref<AlphaDragonEvolutionHandler> alphaDragonEvolutionHandler;
  engine::Ref<RequirementHandler> requirementHandler;
  engine::Ref<RequirementsUI> requirementsUI;
  engine::Ref<Beacon> alphaDragonBeacon;
  int index = 0;
  bool allowMoveOnEvolution = false;

  // The new level, when a level-up starts.
  engine::Subject<int> OnLevelUp;
  // A level-up locked the player.
  engine::Subject<engine::Unit> OnEvolvingSequenceStart;
  // The level, when its level-up has ended: also the end of the exclusive sequence.
  engine::Subject<int> OnEvolvingSequenceDone;
  // Once, when the level-up into the last level has ended: the stage is cleared.
  engine::Subject<engine::Unit> OnStageClear;

  void Inject(World& world, IAlphaDragonDataAdapter& adapter, IAlphaDragonCameraProvider& cameraProvider,
              IAlphaDragonEggStock* eggStock);
  void Initialize();

  int LevelMax() const { return levelMax_; }
  int CurrentLevel() const { return currentLevel_; }
  int LevelCount() const { return levelMax_ + 1; }
  bool IsLevelMax() const { return currentLevel_ == levelMax_; }
  glm::vec3 BeaconPosition() const;
  Beacon* GetBeacon() const { return alphaDragonBeacon.Get(); }
  engine::Object& SourcePoint() const { return GetObject(); }  // where a pet egg starts
  // Eggs the levels reached so far brought, and all the levels would bring (the last brings none).
  int GetGeneratedEggsCount() const;
  int GetGeneratedEggsMax() const;
  const std::vector<ItemWithAmount>* GetRequirements() const;

  // The stage outro.
  void StageClear();
  void StartLookingAt(engine::Object& target);

 private:
  void RequestLevelUp();
  engine::Routine RequestLevelUpNextFrame();
  void PlayLevelUp();
  void EndLevelUp();
  void FollowRenderer(AlphaDragonRenderer* renderer);
  void GenerateEggs(int level);
  void SetUpRequirement();
  int EggsOfLevels(int last) const;

  World _world;
  IAlphaDragonDataAdapter* _alphaDragonDataAdapter = nullptr;
  IAlphaDragonEggStock* _eggStock = nullptr;
  engine::Ref<engine::VirtualCamera> _alphaDragonCamera;
  int levelMax_ = 0;
  int currentLevel_ = 0;
  bool initialized_ = false;
  engine::Lifetime levelUpWork_;  // the subscriptions of the level-up playing now
};

}  // namespace tollmere
