#pragma once
// The runner of an island's tutorials: it activates those not completed yet, points the arrow at the running
// one's target, and stores a completion as the preference "tutorial_{id}" before it announces it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_navigator_arrow.h"

namespace tollmere {

class TutorialHandler : public engine::Component, public engine::Injectable<TutorialHandler> {
 public:
  engine::Ref<TutorialNavigatorArrow> tutorialArrow;  // set on the scene object
  int completedSFXId = -1;                           // set on the scene object: a tutorial's end is heard

  // Every tutorial the world binds, in binding order.
  void Inject(std::vector<ITutorial*> tutorials) { SetUpTutorial(std::move(tutorials)); }
  void SetUpTutorial(std::vector<ITutorial*> tutorials) { tutorials_ = std::move(tutorials); }
  const std::vector<ITutorial*>& Tutorials() const { return tutorials_; }
  void Initialize();

  static bool HaveCompleted(int id);
  static std::string GetSaveKey(int id);
  static void SetCompleted(int id);

 private:
  void OnTutorialStarted(ITutorial& tutorial);
  std::vector<ITutorial*> tutorials_;
};

}  // namespace tollmere
