#pragma once
// One tutorial of an island: it watches the game, says when it starts and ends, and where the player should go
// next. The runner (TutorialHandler) activates it once, unless it was completed before.
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class ITutorial {
 public:
  virtual ~ITutorial() = default;
  virtual int Id() const = 0;
  // May come more than once: each start is a new run that its next end closes.
  virtual engine::Observable<> OnTutorialStart() const = 0;
  virtual engine::Observable<> OnTutorialEnd() const = 0;
  // Where the arrow points; nothing switches it off.
  virtual engine::Observable<engine::Ref<engine::Object>> Target() const = 0;
  virtual void Activate() = 0;
};

}  // namespace tollmere
