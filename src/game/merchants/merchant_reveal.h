#pragma once
// Keeps a merchant hidden on the islands up to his first until the alpha dragon's evolution at his level, then
// shows him under the guide camera: the upgrade merchant and the gem trader are revealed alike.
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Object;
}

namespace tollmere {

class AlphaDragonController;
class GuideCameraController;

class MerchantReveal {
 public:
  static constexpr int FRAMES_AFTER_EVOLUTION = 5;
  static constexpr float GUIDE_MOVE_TIME = 1;

  struct Rule {
    int firstWorld;  // beyond it he stands from the start
    int firstLevel;  // the evolution that shows him
  };
  struct Merchant {
    engine::Object* object;          // what the guide camera flies to
    std::function<void()> hide;      // at the start
    std::function<void()> appear;    // when the camera arrives, or at once without a guide camera
    const char* who;                 // for the warning of an island without an alpha dragon
  };

  // `owner` holds the wait; the reveal ends with it.
  void Start(engine::Lifetime& owner, Rule rule, int worldId, AlphaDragonController* alpha,
             GuideCameraController* guide, Merchant merchant);
  bool Waiting() const { return waiting_; }

 private:
  engine::Routine RevealAfterFrames();
  void Reveal();

  engine::Lifetime* owner_ = nullptr;
  GuideCameraController* guide_ = nullptr;
  engine::Ref<engine::Object> object_;
  Merchant merchant_{};
  bool waiting_ = false;
};

}  // namespace tollmere
