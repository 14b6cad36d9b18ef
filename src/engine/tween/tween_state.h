#pragma once
// Inside a tween: its settings, its clock and what it moves. Only the tween module reads this.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

// What a tween moves. Capture reads the start when the tween starts; Apply writes the value at an eased
// fraction of the way, `loop` whole ways further for incremental loops.
class Track {
 public:
  virtual ~Track() = default;
  virtual void Capture() {}
  virtual void Apply(float eased, int loop) = 0;
  virtual void Restarted() {}  // a restart loop begins again from its start
  virtual int KillOn(const Object&, bool complete) { return 0; }  // those inside, for sequences
  virtual void Ended() {}      // the tween was killed: let go of what it drives
  bool relative = false;
};

struct TweenState : std::enable_shared_from_this<TweenState> {
  struct Callback {
    std::function<void()> run;
    Tie tie;
  };
  enum class Hook { Start, Update, StepComplete, Complete, Kill, Count };

  ~TweenState();

  // Moves the tween's clock to `position` seconds from its creation (its delay included), applying the value
  // and telling its callbacks of what it passed on the way.
  void Goto(double position);
  void Advance(float delta);
  void Kill(bool complete);
  double Total() const;  // delay and every loop; infinite loops count once inside a sequence
  bool Infinite() const { return loops < 0; }
  void Fire(Hook hook);
  void AddCallback(Hook hook, Lifetime& owner, std::function<void()> run);
  void OwnedBy(Lifetime& owner);

  std::unique_ptr<Track> track;
  float duration = 0;
  float delay = 0;
  engine::Ease ease = DEFAULT_EASE;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  float speed = 1;
  bool unscaled = false;
  bool fixedStep = false;

  Ref<Object> target;
  bool hasTarget = false;
  double position = 0;
  int lastLoop = -1;  // the loop applied last, -1 before the start
  bool started = false;
  bool playing = true;
  bool completed = false;
  bool killed = false;
  bool nested = false;  // driven by a sequence, not by the runner
  Tie ownerTie;
  std::array<std::vector<std::shared_ptr<Callback>>, static_cast<size_t>(Hook::Count)> callbacks;

 private:
  void Apply(int loop, float fraction);
};

}  // namespace engine
