#pragma once
// The showcase island's alpha dragons: several at once, each with its own in-memory level and its own species,
// and the camera that looks at whichever one is levelling up.
#include <map>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/di/injectable.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/foundation/cameras/camera_manager.h"

namespace engine {
class Container;
}

namespace tollmere {

// Levels per dragon index, in memory: every dragon starts at 0 and nothing is saved. Dragon i asks for the
// requirement rows of island i's dragon, so each one feeds on its own island's goods.
class AlphaDragonDataAdapter_Ad_MultiAlpha : public engine::Component, public IAlphaDragonDataAdapter {
 public:
  int levelMax = 3;  // shared by every dragon

  uint64_t GetAlphaDragonRequirementsId(int index, int level) const override;
  int GetLevelMax(int) const override { return levelMax; }
  int GetCurrentLevel(int index) const override;
  void LevelUp(int index) override;

 private:
  mutable std::map<int, int> _levels;
};

// Models per dragon index: the species paired with the index ("AlphaDragon/Type005/Level2"), type 1 when no pair
// names it, a level without its own model wearing the nearest lower one's. Nothing is cached.
class AlphaDragonRendererProvider_Ad_MultiAlpha : public engine::Component, public IAlphaDragonRendererProvider {
 public:
  struct IndexType {
    int index = 0;
    int type = 1;
  };
  std::vector<IndexType> pairs;

  void Inject(IAlphaDragonDataAdapter& dataAdapter) { _dataAdapter = &dataAdapter; }
  // Models are made through the island's container, so their injections run.
  void SetContainer(engine::Container* container) { _container = container; }
  int TypeOf(int index) const;
  std::vector<AlphaDragonRenderer*> GetAlphaDragonRenderers(int index) override;

 private:
  engine::Container* _container = nullptr;
  IAlphaDragonDataAdapter* _dataAdapter = nullptr;
};

// The camera that frames an alpha dragon while it levels up: the virtual camera on this object, turned to
// whichever of the island's dragons has begun its level-up.
class AdAlphaDragonCamera : public engine::Component,
                            public engine::Injectable<AdAlphaDragonCamera>,
                            public IAlphaDragonCameraProvider {
 public:
  engine::VirtualCamera* AlphaDragonCamera() const override;
  void Inject(std::vector<AlphaDragonController*> controllers);
};

}  // namespace tollmere
