#pragma once
// A row that shows a good's icon with a count, punching the count when it changes and hiding itself at zero.
// Requirement panels and reward lists are made of these.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace tollmere {

class CollectableRow : public engine::Component {
 public:
  static constexpr float PUNCH = 0.5f, PUNCH_TIME = 0.1f;

  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> countText;

  bool IsShowing = false;
  int CollectableId = 0;

  void Setup(int collectableId, engine::Sprite icon, int count);
  void UpdateCount(int count);
  void UpdateIsShowing();
  int CurrentCount() const { return _currentCount; }

 private:
  void ShowCount(int count);
  int _currentCount = 0;
  engine::Tween _punchTween;
};

}  // namespace tollmere
