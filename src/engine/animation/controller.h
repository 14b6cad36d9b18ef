#pragma once
// An animator controller: the asset that says which clips a character plays and when. Layers of states, the
// transitions between them on parameters and exit times, and how each layer lays over the ones below.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/joint_mask.h"

namespace engine {

class StateBehaviour;

enum class ParameterType : uint8_t { Float, Int, Bool, Trigger };

struct ParameterDef {
  std::string name;
  ParameterType type = ParameterType::Float;
  float initial = 0;
};

struct BlendEntry {
  float threshold = 0;
  std::shared_ptr<const Clip> clip;
};

struct State {
  std::string name;
  std::shared_ptr<const Clip> clip;
  // A 1D blend: the clips mixed by a float parameter, between the two nearest thresholds.
  std::string blendBy;
  std::vector<BlendEntry> blend;
  float speed = 1;
  std::string speedBy;  // a float parameter that multiplies the speed (a swing's speed)
  // One behaviour of each kind is made per animator.
  std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
};

enum class Test : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
  std::string parameter;
  Test test = Test::If;
  float threshold = 0;
};

inline constexpr const char* ANY_STATE = "*";

struct Transition {
  std::string from;  // a state of the layer, or ANY_STATE
  std::string to;
  std::vector<Condition> when;  // all must hold; the triggers among them are used up
  // Normalised time of `from` to wait for. Below 1 on a looping state it is reached once per loop.
  std::optional<float> exitTime;
  float duration = 0.25f;  // seconds of cross-fade
  bool toSelf = false;     // whether a transition from any state may restart the state it leaves
};

enum class LayerBlending : uint8_t { Override, Additive };

struct Layer {
  std::string name;
  float weight = 1;  // the first layer is always whole
  JointMask mask;
  LayerBlending blending = LayerBlending::Override;
  std::vector<State> states;
  std::vector<Transition> transitions;
  std::string entry;  // the state it starts in; the first one when empty
};

struct AnimatorController {
  std::vector<ParameterDef> parameters;
  std::vector<Layer> layers;
};

}  // namespace engine
