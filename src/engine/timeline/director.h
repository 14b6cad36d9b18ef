#pragma once
// The director: plays a timeline on the objects bound to its tracks. Signals call back exactly once each time
// play passes them, however large the frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/listeners.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/timeline/timeline.h"

namespace engine {

enum class DirectorWrap : uint8_t {
  None,  // stops at the end
  Hold,  // stays on the last frame, still playing
  Loop,
};

enum class DirectorState : uint8_t { Stopped, Playing, Paused };

class Director : public Component {
 public:
  Director();
  ~Director() override;

  void SetTimeline(std::shared_ptr<const Timeline> timeline);
  const Timeline* GetTimeline() const { return timeline_.get(); }
  void Bind(std::string binding, Object& object);

  DirectorWrap wrap = DirectorWrap::None;
  bool unscaled = false;  // real time: plays on while the game is paused

  // From the start when stopped, on from where it was when paused; nothing while playing.
  void Play();
  void Pause();
  void Resume();
  void Stop();  // back to the start; told to OnStopped
  DirectorState State() const { return state_; }
  bool Playing() const { return state_ == DirectorState::Playing; }
  double Time() const { return time_; }
  // Jumps without passing the signals in between, and shows that moment.
  void SetTime(double seconds);
  double Duration() const;

  Listeners<>::Id OnStopped(Lifetime& owner, std::function<void()> handler) {
    return stopped_.Add(owner, std::move(handler));
  }
  Listeners<const Signal&>::Id OnSignal(std::string name, Lifetime& owner, std::function<void()> handler);

  // Moves play on by `seconds` (the engine does this each frame while playing).
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Object* Bound(const std::string& binding) const;
  void Evaluate(float t);
  void Finish();
  void Pass(double from, double to, bool loop);

  std::shared_ptr<const Timeline> timeline_;
  std::vector<std::pair<std::string, Ref<Object>>> bindings_;
  std::vector<std::unique_ptr<TrackMixer>> mixers_;
  std::vector<std::pair<Ref<Object>, bool>> activeBefore_;  // for activation tracks that revert
  DirectorState state_ = DirectorState::Stopped;
  double time_ = 0;     // within the timeline
  double elapsed_ = 0;  // of this play, unwrapped
  bool fresh_ = true;
  uint64_t play_ = 0;  // grows with each play and stop, so a handler that restarts play ends stale delivery
  Listeners<> stopped_;
  Listeners<const Signal&> signals_;
};

}  // namespace engine
