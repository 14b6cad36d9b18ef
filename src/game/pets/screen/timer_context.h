#pragma once
// The countdown of an island egg as the pet screen shows it: the context the egg displays fill every frame, the
// holder that writes it as "mm:ss", and the one rule both displays share for when an egg's time is up.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "game/foundation/data/pet_database.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tollmere {

namespace Contexts {
class TimerContext {
 public:
  engine::Property<int> TimeLeftInSecond{0};  // negative once overdue
  engine::Property<int> TimeFullInSecond{0};
};
}  // namespace Contexts

// Time is up only once the elapsed seconds are past the hatch time: at exactly the hatch time the egg still shows
// its countdown (at 00:00) with the hatch-now button.
struct EggTime {
  bool timeUp = false;
  int timeLeft = 0;  // hatchTime minus the elapsed seconds truncated toward zero
};
EggTime ReadEggTime(const PetData& pet);

// Shows the countdown it is given: the seconds left, never below zero, and a fill of the time gone.
class TimerContextHolder : public engine::Component {
 public:
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Image> fillImage;  // optional

  void SetContext(Contexts::TimerContext& context);
  Contexts::TimerContext* Context() const { return context_; }

 private:
  void Show();
  Contexts::TimerContext* context_ = nullptr;
};

}  // namespace tollmere
