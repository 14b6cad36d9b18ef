#pragma once
// The animator: plays a controller on a model's pose. Parameters set by the game pick the states; clip events
// reach handlers by name; root motion can move the object. It runs in the animation phase of each frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/listeners.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/component.h"
#include "engine/mesh/model.h"

namespace engine {

enum class AnimatorUpdate : uint8_t {
  Game,      // game time: stops while the game is paused
  Unscaled,  // real time: plays on while paused (screens)
  Manual,    // only through Advance
};

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // The id of a parameter or state name, the same in every run.
  static int Hash(std::string_view name);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }
  // The pose to write. It usually belongs to the model drawn on the same object and must outlive the binding.
  void Bind(Pose& target) { target_ = &target; }
  void Unbind() { target_ = nullptr; }
  const Pose& Output() const { return output_; }

  AnimatorUpdate update = AnimatorUpdate::Game;
  float speed = 1;
  bool applyRootMotion = false;

  // Parameters. A write of the wrong type or to an unknown name does nothing.
  void SetFloat(std::string_view name, float v) { SetFloat(Hash(name), v); }
  void SetFloat(int id, float v);
  void SetInteger(std::string_view name, int v) { SetInteger(Hash(name), v); }
  void SetInteger(int id, int v);
  void SetBool(std::string_view name, bool v) { SetBool(Hash(name), v); }
  void SetBool(int id, bool v);
  void SetTrigger(std::string_view name) { SetTrigger(Hash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  struct ParameterInfo {
    std::string_view name;
    int id;
    ParameterType type;
  };
  int ParameterCount() const { return static_cast<int>(params_.size()); }
  ParameterInfo Parameter(int index) const;

  // Layers.
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  int LayerIndex(std::string_view name) const;  // -1 when there is none
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // States. A layer of -1 means the first layer that has the state.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void CrossFade(std::string_view state, float seconds, int layer = -1);
  StateInfo CurrentState(int layer = 0) const;
  StateInfo NextState(int layer = 0) const;  // empty name outside a transition
  bool InTransition(int layer = 0) const;

  // Clip events by name, once each time play passes them. Ends with `owner`.
  Listeners<const ClipEvent&>::Id OnEvent(std::string name, Lifetime& owner,
                                          std::function<void(const ClipEvent&)> handler);
  void RemoveEventHandler(Listeners<const ClipEvent&>::Id id);
  // While someone listens here, root motion is taken from the clips but the object is left for the listener to
  // move with DeltaPosition and DeltaRotation.
  Listeners<>::Id OnMove(Lifetime& owner, std::function<void()> handler) { return moves_.Add(owner, std::move(handler)); }
  void RemoveMoveHandler(Listeners<>::Id id) { moves_.Remove(id); }
  glm::vec3 DeltaPosition() const { return deltaPosition_; }  // world space, of the last step
  glm::quat DeltaRotation() const { return deltaRotation_; }

  // Moves play on by `seconds` at once (the manual mode, or a jump ahead).
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Compiled;
  struct Playing {
    int state = -1;
    double normalized = 0;
    double previous = 0;
    bool fresh = true;  // its start has not been passed yet
  };
  struct LayerRun {
    Playing current, next;
    bool inTransition = false;
    bool fromFrozen = false;  // a fade that interrupted another fades out of the pose it had then
    Pose frozen{};
    Pose last{};
    float fade = 0, fadeDuration = 0;
  };
  struct Param {
    std::string name;
    int id;
    ParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Notice {
    enum Kind { Enter, Exit, Event } kind;
    int layer, state;
    float normalized;
    const ClipEvent* event;
  };

  void Begin();
  void Step(int layer, Playing& play, float dt);
  void Evaluate(int layer);
  void StartTransition(int layer, int state, float seconds);
  void FinishTransition(int layer);
  void Enter(int layer, Playing& play, int state, float normalized);
  void Exit(int layer, const Playing& play);
  void SamplePlay(int layer, const Playing& play, Pose& pose) const;
  void SampleLayer(int layer, Pose& pose);
  RootMove RootOf(const Playing& play) const;
  void TakeRootMotion(bool moveObject);
  void Dispatch();
  int FindState(std::string_view name, int& layer) const;
  double Length(int layer, int state) const;
  bool Loops(int layer, int state) const;
  std::vector<float> BlendWeights(int layer, int state) const;
  float StateSpeed(int layer, int state) const;
  StateInfo Info(int layer, const Playing& play) const;
  Param* FindParam(int id, ParameterType type);
  const Param* FindParam(std::string_view name) const;
  bool Holds(int layer, int transition) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::unique_ptr<Compiled> compiled_;
  std::vector<Param> params_;
  std::vector<LayerRun> layers_;
  std::vector<float> weights_;
  std::vector<Notice> notices_;
  Pose output_{};
  Pose* target_ = nullptr;
  glm::vec3 deltaPosition_{0};
  glm::quat deltaRotation_{1, 0, 0, 0};
  bool begun_ = false;
  uint64_t version_ = 0;  // grows with each controller, so a handler that swaps it stops stale notices
  Listeners<const ClipEvent&> events_;
  Listeners<> moves_;
};

}  // namespace engine
