#pragma once
// The showcase island's fishing: the character catches a scripted list of fish. Each but the last leaps out of
// the water, over the character's head and onto the grass behind; the last is the big catch, which shakes the
// camera, rises slowly from the deep and lands in the bag. Key D makes the character dance.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/player/fishing_controller.h"

namespace engine {
class Animator;
class ImpulseSource;
}  // namespace engine

namespace tollmere {

class FishingController_Ad : public AbstractFishingController {
 public:
  static constexpr float RETURN_SECONDS = 0.7f;
  static constexpr float DROP_BEHIND = 2;
  static constexpr float FLIGHT_MIN = 1.4f, FLIGHT_MAX = 2;
  static constexpr float FX_RAISE = 0.75f;
  static constexpr float BIG_WAIT = 2.5f, BIG_DEPTH = 5, BIG_FLIGHT = 3, BIG_SPIN = 2;

  // Set on the scene object.
  engine::Ref<engine::Animator> animator;
  int fishUpVFXId = -1;
  int bigFishUpVFXId = -1;
  engine::Ref<engine::ImpulseSource> impulseSource;
  std::vector<int> fishList;  // the catch, in order; the last is the big one

  size_t FishLeft() const { return _fishListCopied.size(); }

  void Update() override;

 protected:
  void ShowFishing(bool fishing) override;
  engine::Routine Catch() override;

 private:
  void Trigger(const char* name);
  engine::Object& Character() const;
  Collectable* Throw(int id, glm::vec3 from, glm::vec3 to, float flight);
  engine::Routine CatchList();
  engine::Routine BigCatch(int id, glm::vec3 drop);

  std::vector<int> _fishListCopied;
};

}  // namespace tollmere
