#pragma once
// Completes the requirement bubble over the alpha dragon: the level its requirement leads to and, when that level
// brings a reward (a work place revealed or expanded, the clear), the reward's icon and words, with room made for
// them at the top of the bubble.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/ui/text.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class AlphaDragonEvolutionHandler;
class RequirementsUI;

class AlphaDragonRequirementBubble : public engine::Component, public engine::Injectable<AlphaDragonRequirementBubble> {
 public:
  static constexpr float REWARD_PADDING = 1.35f;  // in the bubble's layout units, as the panel's own paddings

  // Scene settings.
  engine::Ref<AlphaDragonEvolutionHandler> alphaDragonEvolutionHandler;
  engine::Ref<RequirementsUI> requirementsUI;  // the panel beside this one; found on the object when unset
  engine::Ref<engine::Text> levelText;
  std::string levelFormat = "{level}";  // the words round the level's number
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Object> levelUpResultImagePoint;  // the icon's parent; no icon when unset
  float rewardPadding = REWARD_PADDING;

  void Inject(World& world) { _worldId = world.id; }
  void Start() override;
  void Refresh();

  int ShownLevel() const { return shownLevel_; }
  const std::string& RewardTerm() const { return rewardTerm_; }
  engine::Object* RewardImage() const { return _currentRewardImage.Get(); }

 private:
  RequirementsUI* Panel() const;
  float _originalTopPadding = 0;
  int _worldId = 1;
  int shownLevel_ = 0;
  std::string rewardTerm_;
  engine::Ref<engine::Object> _currentRewardImage;
};

}  // namespace tollmere
