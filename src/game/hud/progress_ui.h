#pragma once
// The progress bar at the top of the play screen: the island's name, one check point per alpha level, and the
// gauge between them that fills as the dragon levels up. An invasion swaps in its own panel in the same place.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/world.h"
#include "game/hud/alpha_progress.h"

namespace engine {
class Image;
class LocalizedText;
class RectTransform;
}  // namespace engine

namespace tollmere {

class ProgressCheckPoint : public engine::Component {
 public:
  static constexpr float POP_TIME = 0.35f;
  engine::Ref<engine::Object> checkMark;  // shown once the level is reached
  int level = 0;                          // set by the bar; the look shows that level's portrait
  int checkSFXId = -1;                    // set on the scene object: the sound of the mark popping in

  void Initialize(bool checked);  // at once
  void Check();                   // pops the mark in
  bool IsChecked() const;
};

class ProgressUI : public engine::Component, public engine::Injectable<ProgressUI> {
 public:
  static constexpr float GAUGE_SPACING = 20;  // between check points, added to a point's width per step
  static constexpr float FILL_TIME = 0.5f, SHRINK_TIME = 0.35f, GROW_TIME = 0.5f;
  static constexpr const char* ISLAND_PARAM = "island";

  // Set on the scene object.
  engine::Ref<engine::LocalizedText> stageNameParamsManager;
  engine::Ref<engine::Object> checkPointsParent;
  engine::Ref<engine::RectTransform> gaugeRect;
  engine::Ref<engine::Image> gaugeImage;
  engine::Ref<engine::Object> invasionUIParent;
  // Makes a further check point under the first one's parent, as the first one looks.
  std::function<ProgressCheckPoint&(engine::Object& parent)> copyCheckPoint;

  void Inject(World& world, IAlphaProgress& alphaDragon);
  void Initialize();
  void InitializeCheckPoints();
  static float GetFillAmount(int currentLevel, int levelCount);
  void SwitchToInvasionUI();
  void SwitchToCheckPointsUI();

  const std::vector<engine::Ref<ProgressCheckPoint>>& CheckPoints() const { return checkPoints_; }

 private:
  void OnLevelUpSequenceDone();
  void Swap(engine::Object* from, engine::Object* to);
  World world_;
  IAlphaProgress* alphaDragon_ = nullptr;
  std::vector<engine::Ref<ProgressCheckPoint>> checkPoints_;
  engine::Tween fill_, swap_;
};

}  // namespace tollmere
