#pragma once
// The pig pen's rewarded refill: standing by the pen offers "more pigs" for a video, which puts a new pig on
// every spot where the scene's pigs first stood.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/reactive/subject.h"

namespace engine {
class Button;
}

namespace tollmere {

class RewardedAdButton;

class MorePigsPopUp : public engine::Component {
 public:
  static constexpr const char* PLACEMENT = "rv_pig";

  engine::Ref<RewardedAdButton> sureButton;
  engine::Ref<engine::Button> noThanksButton;

  engine::Observable<> OnMorePigs() const { return onMorePigs_; }
  void Show();
  void Close();
  bool Shown() const;

  void Start() override;

 private:
  engine::Subject<> onMorePigs_;
  bool asked_ = false;  // shown before its first frame: it stays open
};

class PigRegenerator : public engine::Component {
 public:
  const engine::Template* pigPrefab = nullptr;  // kept by the island for the run
  engine::Ref<engine::Object> preysGroup;       // its children are the pen's pigs
  engine::Ref<MorePigsPopUp> morePigsPopUp;

  const std::vector<glm::vec3>& PigPositions() const { return _pigPositions; }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void MorePigs();
  std::vector<glm::vec3> _pigPositions;  // local to the group, in child order
};

}  // namespace tollmere
