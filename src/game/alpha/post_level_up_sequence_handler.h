#pragma once
// What a level brings besides eggs: one more dragon slot for every work place of one kind, and work places that
// appear. The saved counts rise the moment the level-up starts; once the evolution has ended, the guide camera
// shows each reward in turn and it happens while the camera looks.
#include <vector>

#include "engine/core/lifetime.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class AlphaDragonController;
class AlphaDragonEvolutionHandler;
class DragonWorkPlace;
class GuideCameraController;

class PostLevelUpSequenceHandler : public engine::Lifetime {
 public:
  static constexpr float GUIDE_WAIT = 1.2f;
  static constexpr float GUIDE_WAIT_AFTER_BIG_SLOT = 1.7f;  // a grill's or freezer's slot takes longer to show

  void Inject(World& world, std::vector<DragonWorkPlace*> workPlaces, GuideCameraController& guide,
              AlphaDragonController& controller);
  void Initialize();

 private:
  void Expand(int level);
  void Reveal(int level);
  AlphaDragonEvolutionHandler* EvolutionHandler() const;

  World _world;
  std::vector<DragonWorkPlace*> _workPlaces;  // scene components, gone with the world as this handler is
  GuideCameraController* _guideCameraController = nullptr;
  AlphaDragonController* _alphaDragonController = nullptr;
};

}  // namespace tollmere
