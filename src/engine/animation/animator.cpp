/*
 * Turns a controller into index-based run data and steps it. SetController resolves the names of
 * parameters and states once, so that stepping works with indexes. Advance then goes through a
 * fixed sequence: move the time of every layer on, start or finish transitions, take root motion,
 * sample and mix the layers into output_, copy that to the bound pose, and call handlers. Steps
 * and state changes only queue notices in notices_; Dispatch delivers them once the pose is
 * finished. Play and CrossFade change layers_ at once, but their notices wait for the next
 * Dispatch. compiled_, layers_ and weights_ share one layer index.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/passes.h"
#include "engine/animation/pose_blend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

namespace {
const glm::vec3 UP{0, 1, 0};
}  // namespace

// The controller with its names resolved to indexes, built by SetController. The def pointers lead
// into the controller, so this data is of use only while controller_ holds the same one.
struct Animator::Compiled {
  struct Condition {
    int param;  // index into params_
    Test test;
    float threshold;
  };
  struct Transition {
    int from;  // -1 from any state
    int to;
    std::vector<Condition> when;
    // Counted in passes of the state's motion, not seconds: 0.5 is halfway through the first pass,
    // 2 is the end of the second.
    std::optional<float> exitTime;
    float duration;
    bool toSelf;
  };
  struct StateRun {
    const State* def;
    int hash;
    // -1 when the state asks for no parameter or names an unknown one; the blend value then counts
    // as 0 and the speed is not multiplied.
    int blendParam = -1, speedParam = -1;
    std::vector<BlendEntry> blend;  // sorted by threshold
    // Made for this animator alone and destroyed with the compiled data, so a behaviour can keep
    // state of its own.
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  };
  struct LayerDef {
    const Layer* def;
    std::vector<StateRun> states;
    // The order is the priority: Evaluate takes the first one that holds.
    std::vector<Transition> transitions;  // from any state first, then in the order written
    int entry = 0;
  };
  std::vector<LayerDef> layers;
};

// Constructor and destructor are defined here because unique_ptr needs the complete Compiled type
// to delete it, and the header only declares it.
Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::Hash(std::string_view name) {
  // FNV-1a: stable across runs and builds, unlike std::hash.
  uint32_t h = 2166136261u;
  for (char c : name) {
    // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
    // change the upper bits and make ids differ between platforms.
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  // The top bit becomes the sign, so ids may well be negative and a negative id is not an error
  // mark.
  return static_cast<int>(h);
}

// Replaces everything that belongs to the old controller: parameter values, layer weights, play
// positions and queued notices. States that were playing get no exit call. Event and move
// handlers, the bound pose and the last output stay. A null controller leaves no layers, which
// makes Advance return at once and the layer queries give their empty answers.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Tells a Dispatch that is still running that the rest of its notices belong to the old
  // controller.
  version_++;
  controller_ = std::move(controller);
  compiled_.reset();
  params_.clear();
  layers_.clear();
  weights_.clear();
  notices_.clear();
  begun_ = false;
  if (!controller_) return;
  auto compiled = std::make_unique<Compiled>();
  for (auto& p : controller_->parameters) {
    Param param{p.name, Hash(p.name), p.type};
    // The one initial number fills all three fields and the type decides which is read: 2.5 gives
    // f 2.5, i 2 and b true.
    param.f = p.initial;
    param.i = static_cast<int>(p.initial);
    param.b = p.initial != 0;
    params_.push_back(std::move(param));
  }
  // Needs params_ to be filled already, so the parameters come before the layers. With duplicate
  // names the first wins.
  auto paramIndex = [&](const std::string& name) {
    for (size_t i = 0; i < params_.size(); i++)
      if (params_[i].name == name) return static_cast<int>(i);
    return -1;
  };
  for (auto& layer : controller_->layers) {
    Compiled::LayerDef def{&layer, {}, {}, 0};
    // Looks only within this layer: a transition cannot lead to a state of another one.
    auto stateIndex = [&](const std::string& name) {
      for (size_t i = 0; i < layer.states.size(); i++)
        if (layer.states[i].name == name) return static_cast<int>(i);
      return -1;
    };
    for (auto& s : layer.states) {
      Compiled::StateRun run{&s, Hash(s.name)};
      // A copy, since the controller is const and shared and the entries have to be sorted for
      // BlendWeights.
      run.blend = s.blend;
      // Insertion sort: stable, and a blend has a handful of entries.
      for (size_t i = 1; i < run.blend.size(); i++)
        for (size_t j = i; j > 0 && run.blend[j].threshold < run.blend[j - 1].threshold; j--)
          std::swap(run.blend[j], run.blend[j - 1]);
      if (!s.blendBy.empty() && (run.blendParam = paramIndex(s.blendBy)) < 0)
        Log::Error("Animator: state {} blends by unknown parameter {}", s.name, s.blendBy);
      if (!s.speedBy.empty() && (run.speedParam = paramIndex(s.speedBy)) < 0)
        Log::Error("Animator: state {} takes its speed from unknown parameter {}", s.name, s.speedBy);
      for (auto& make : s.behaviours) run.behaviours.push_back(make());
      def.states.push_back(std::move(run));
    }
    if (!layer.entry.empty() && (def.entry = stateIndex(layer.entry)) < 0) {
      Log::Error("Animator: layer {} enters unknown state {}", layer.name, layer.entry);
      def.entry = 0;
    }
    // Two passes put the transitions from any state in front and keep the written order within
    // each group: A to B, any to C, A to D becomes any to C, A to B, A to D.
    for (int pass = 0; pass < 2; pass++) {
      for (auto& t : layer.transitions) {
        bool any = t.from == ANY_STATE;
        if (any != (pass == 0)) continue;
        Compiled::Transition run{any ? -1 : stateIndex(t.from), stateIndex(t.to), {}, t.exitTime, t.duration,
                                 t.toSelf};
        // A bad transition is dropped as a whole, so Holds and Evaluate can index states and
        // parameters without checking for -1.
        bool ok = run.to >= 0 && (any || run.from >= 0);
        for (auto& c : t.when) {
          int p = paramIndex(c.parameter);
          if (p < 0) ok = false;
          run.when.push_back({p, c.test, c.threshold});
        }
        if (!ok) {
          Log::Error("Animator: transition {} -> {} names an unknown state or parameter", t.from, t.to);
          continue;
        }
        // With nothing to wait for it would hold on every step and leave its state at once.
        if (run.when.empty() && !run.exitTime) {
          Log::Warning("Animator: transition {} -> {} has neither a condition nor an exit time", t.from, t.to);
          continue;
        }
        def.transitions.push_back(std::move(run));
      }
    }
    weights_.push_back(layer.weight);
    compiled->layers.push_back(std::move(def));
  }
  // Fresh runs with no state playing; Begin puts the entry states in on the first step, Play or
  // CrossFade.
  layers_.resize(compiled->layers.size());
  compiled_ = std::move(compiled);
}

// Parameters.

Animator::Param* Animator::FindParam(int id, ParameterType type) {
  // The first parameter with the id decides: if its type differs the search ends with null, which
  // is why a write of the wrong type does nothing.
  for (auto& p : params_)
    if (p.id == id) return p.type == type ? &p : nullptr;
  return nullptr;
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

void Animator::SetFloat(int id, float v) {
  if (Param* p = FindParam(id, ParameterType::Float)) p->f = v;
}
void Animator::SetInteger(int id, int v) {
  if (Param* p = FindParam(id, ParameterType::Int)) p->i = v;
}
void Animator::SetBool(int id, bool v) {
  if (Param* p = FindParam(id, ParameterType::Bool)) p->b = v;
}
void Animator::SetTrigger(int id) {
  // Stays set until Evaluate takes a transition that tests it or ResetTrigger clears it, so a
  // trigger set during a fade is still there afterwards.
  if (Param* p = FindParam(id, ParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = FindParam(Hash(name), ParameterType::Trigger)) p->b = false;
}
float Animator::GetFloat(std::string_view name) const {
  const Param* p = FindParam(name);
  return p && p->type == ParameterType::Float ? p->f : 0;
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = FindParam(name);
  return p && p->type == ParameterType::Int ? p->i : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = FindParam(name);
  return p && (p->type == ParameterType::Bool || p->type == ParameterType::Trigger) && p->b;
}
Animator::ParameterInfo Animator::Parameter(int index) const {
  // at() throws std::out_of_range for a bad index, a negative one included, as the cast makes it
  // huge. The name in the result is a view into params_ and ends with the next SetController.
  const Param& p = params_.at(static_cast<size_t>(index));
  return {p.name, p.id, p.type};
}

// Layers.

int Animator::LayerIndex(std::string_view name) const {
  if (!controller_) return -1;
  for (size_t i = 0; i < controller_->layers.size(); i++)
    if (controller_->layers[i].name == name) return static_cast<int>(i);
  return -1;
}
float Animator::LayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? weights_[static_cast<size_t>(layer)] : 0;
}
void Animator::SetLayerWeight(int layer, float weight) {
  // Both layer mixing and the silencing of events in Step read this weight.
  if (layer >= 0 && layer < LayerCount()) weights_[static_cast<size_t>(layer)] = std::clamp(weight, 0.f, 1.f);
}

// States.

int Animator::FindState(std::string_view name, int& layer) const {
  if (!compiled_) return -1;
  for (int l = 0; l < LayerCount(); l++) {
    if (layer >= 0 && l != layer) continue;
    auto& states = compiled_->layers[static_cast<size_t>(l)].states;
    for (size_t s = 0; s < states.size(); s++)
      if (states[s].def->name == name) {
        layer = l;
        return static_cast<int>(s);
      }
  }
  return -1;
}

// Cuts to the state at once, without a fade. Playing the state that is already current restarts it
// and queues both an exit and an enter.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  int s = FindState(state, layer);
  if (s < 0) {
    Log::Warning("Animator on {}: no state {} to play", GetObject().Name(), state);
    return;
  }
  // Begin must come first: run later, by Advance, it would put the entry state over the one chosen
  // here.
  if (!begun_) Begin();
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  // In a fade both states have been entered, so both must be exited to keep enters and exits
  // paired.
  if (run.inTransition) Exit(layer, run.next);
  Exit(layer, run.current);
  run.inTransition = run.fromFrozen = false;
  Enter(layer, run.current, s, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  int s = FindState(state, layer);
  if (s < 0) {
    Log::Warning("Animator on {}: no state {} to fade to", GetObject().Name(), state);
    return;
  }
  if (!begun_) Begin();
  // Works during a fade as well: StartTransition then fades out of the pose last shown.
  StartTransition(layer, s, seconds);
}

StateInfo Animator::Info(int layer, const Playing& play) const {
  if (play.state < 0) return {};
  auto& s = compiled_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(play.state)];
  // The normalized time is not wrapped, so 2.25 means a quarter into the third pass. The length of
  // a blend follows its parameter and can change from one call to the next.
  return {s.def->name, s.hash, static_cast<float>(play.normalized), static_cast<float>(Length(layer, play.state)),
          Loops(layer, play.state)};
}

StateInfo Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  if (!begun_) {
    // Before the first step the entry state is what will play.
    Playing entry;
    entry.state = compiled_->layers[static_cast<size_t>(layer)].entry;
    return Info(layer, entry);
  }
  return Info(layer, layers_[static_cast<size_t>(layer)].current);
}

StateInfo Animator::NextState(int layer) const {
  if (layer < 0 || layer >= LayerCount() || !layers_[static_cast<size_t>(layer)].inTransition) return {};
  return Info(layer, layers_[static_cast<size_t>(layer)].next);
}

bool Animator::InTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

Listeners<const ClipEvent&>::Id Animator::OnEvent(std::string name, Lifetime& owner,
                                                   std::function<void(const ClipEvent&)> handler) {
  // Every handler hears each event and filters by name here; the closure owns its copy of the
  // name.
  return events_.Add(owner, [name = std::move(name), handler = std::move(handler)](const ClipEvent& e) {
    if (e.name == name) handler(e);
  });
}

void Animator::RemoveEventHandler(Listeners<const ClipEvent&>::Id id) { events_.Remove(id); }

// Playing.

std::vector<float> Animator::BlendWeights(int layer, int state) const {
  auto& s = compiled_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  std::vector<float> w(s.blend.size(), 0.f);
  if (s.blend.empty()) return w;
  float v = s.blendParam >= 0 ? params_[static_cast<size_t>(s.blendParam)].f : 0;
  if (v <= s.blend.front().threshold) {
    w.front() = 1;
  } else if (v >= s.blend.back().threshold) {
    w.back() = 1;
  } else {
    size_t i = 1;
    while (s.blend[i].threshold < v) i++;
    float lo = s.blend[i - 1].threshold, hi = s.blend[i].threshold;
    float u = hi > lo ? (v - lo) / (hi - lo) : 1;
    w[i - 1] = 1 - u;
    w[i] = u;
  }
  return w;
}

double Animator::Length(int layer, int state) const {
  auto& s = compiled_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  if (s.def->clip) return s.def->clip->Length();
  // A state without motion counts as one second long, so at speed 1 its normalized time and its
  // exit time read as seconds.
  if (s.blend.empty()) return 1;
  // A blend's clips keep step with each other: one pass lasts the weighted mean of their lengths.
  auto w = BlendWeights(layer, state);
  double length = 0;
  // Weights 0.75 and 0.25 on clips of 1 s and 0.8 s give 0.95 s. An entry without a clip counts as
  // one second.
  for (size_t i = 0; i < w.size(); i++) length += w[i] * (s.blend[i].clip ? s.blend[i].clip->Length() : 1);
  // Step divides by this, so a blend must not come out as zero.
  return std::max(length, 1e-4);
}

bool Animator::Loops(int layer, int state) const {
  auto& s = compiled_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  if (s.def->clip) return s.def->clip->loop;
  auto w = BlendWeights(layer, state);
  // For an empty blend this is 0, not a valid index; the test for emptiness below has to come
  // first.
  size_t heaviest = std::max_element(w.begin(), w.end()) - w.begin();
  return !s.blend.empty() && s.blend[heaviest].clip && s.blend[heaviest].clip->loop;
}

float Animator::StateSpeed(int layer, int state) const {
  auto& s = compiled_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  // The speed of the state, the animator and the parameter multiply: 2 * 0.5 * 1.5 plays at 1.5.
  float k = s.def->speed * speed;
  if (s.speedParam >= 0) k *= params_[static_cast<size_t>(s.speedParam)].f;
  return k;
}

void Animator::Enter(int layer, Playing& play, int state, float normalized) {
  play.state = state;
  play.normalized = play.previous = normalized;
  // Started at 0, the play has yet to pass its first moment, so an event there is still heard.
  // Started further in, say at 0.5, it skips the events before that point.
  play.fresh = normalized <= 0;
  notices_.push_back({Notice::Enter, layer, state, normalized, nullptr});
}

void Animator::Exit(int layer, const Playing& play) {
  if (play.state >= 0) notices_.push_back({Notice::Exit, layer, play.state, static_cast<float>(play.normalized), nullptr});
}

// Runs once per controller, and late, so that the game can set parameters and weights before any
// state is entered.
void Animator::Begin() {
  begun_ = true;
  for (int l = 0; l < LayerCount(); l++) {
    LayerRun& run = layers_[static_cast<size_t>(l)];
    Enter(l, run.current, compiled_->layers[static_cast<size_t>(l)].entry, 0);
  }
}

void Animator::Step(int layer, Playing& play, float dt) {
  if (play.state < 0) return;
  double length = Length(layer, play.state);
  play.previous = play.normalized;
  // With a 2 s motion at speed 1, a step of 0.5 s adds 0.25. The sum grows past 1 without
  // wrapping: Holds and MarksPassed need to see that the end of a pass was crossed.
  play.normalized += dt * StateSpeed(layer, play.state) / length;
  // Events of a layer that weighs nothing are not heard.
  if (weights_[static_cast<size_t>(layer)] <= 0 && layer > 0) {
    // The start counts as passed in silence too, or its events would come late once the layer
    // gains weight.
    play.fresh = false;
    return;
  }
  auto& s = compiled_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(play.state)];
  const Clip* clip = s.def->clip.get();
  if (!clip && !s.blend.empty()) {
    // A blend speaks through its heaviest clip, so a footstep in two mixed walks is heard once.
    auto w = BlendWeights(layer, play.state);
    clip = s.blend[static_cast<size_t>(std::max_element(w.begin(), w.end()) - w.begin())].clip.get();
  }
  if (clip && !clip->events.empty()) {
    double d = clip->Length();
    std::vector<float> times = clip->EventTimes();
    std::vector<PassedMark> passed;
    // Converts to clip seconds. The clip's own length is used, not the blend's, because all clips
    // of a blend share the normalized time.
    MarksPassed(play.fresh ? FROM_START : play.previous * d, play.normalized * d, d, clip->loop, times, passed);
    // The index refers to both lists, so EventTimes has to give its times in the order of
    // clip->events. The pointer leads into the controller.
    for (auto& p : passed) notices_.push_back({Notice::Event, layer, play.state, 0, &clip->events[p.index]});
  }
  play.fresh = false;
}

// Reads without changing anything: triggers are cleared by Evaluate only once a transition is
// really taken. The exit time and all conditions must hold together.
bool Animator::Holds(int layer, int transition) const {
  auto& t = compiled_->layers[static_cast<size_t>(layer)].transitions[static_cast<size_t>(transition)];
  const Playing& play = layers_[static_cast<size_t>(layer)].current;
  if (t.from >= 0 && t.from != play.state) return false;
  // Without this, a transition from any state would restart its own target for as long as its
  // condition stays true.
  if (t.from < 0 && t.to == play.state && !t.toSelf) return false;
  if (t.exitTime) {
    // For an exit at 0.75 on a loop, a step from 0.7 to 1.1 has a fraction of only 0.1, but the
    // whole part went from 0 to 1, so the exit counts as reached. An exit at 1 or more is compared
    // with the total: 2 waits for two full passes.
    double nt = play.normalized;
    // Below 1 on a loop the exit comes round each pass; a step over the end of a pass went by it too.
    bool reached = Loops(layer, play.state) && *t.exitTime < 1
                       ? nt - std::floor(nt) >= *t.exitTime || std::floor(nt) > std::floor(play.previous)
                       : nt >= *t.exitTime;
    if (!reached) return false;
  }
  for (auto& c : t.when) {
    const Param& p = params_[static_cast<size_t>(c.param)];
    float v = p.type == ParameterType::Float ? p.f : p.type == ParameterType::Int ? static_cast<float>(p.i)
                                                                                   : (p.b ? 1.f : 0.f);
    bool ok = false;
    switch (c.test) {
      case Test::If: ok = p.b; break;
      case Test::IfNot: ok = !p.b; break;
      case Test::Greater: ok = v > c.threshold; break;
      case Test::Less: ok = v < c.threshold; break;
      case Test::Equals: ok = v == c.threshold; break;
      case Test::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes at most one transition per step. Advance calls it only outside a fade, so conditions
// cannot interrupt a fade; CrossFade and Play can.
void Animator::Evaluate(int layer) {
  auto& transitions = compiled_->layers[static_cast<size_t>(layer)].transitions;
  for (size_t i = 0; i < transitions.size(); i++) {
    if (!Holds(layer, static_cast<int>(i))) continue;
    // Uses up just the triggers this transition tested; others stay set for later transitions.
    for (auto& c : transitions[i].when)
      if (params_[static_cast<size_t>(c.param)].type == ParameterType::Trigger) params_[static_cast<size_t>(c.param)].b = false;
    StartTransition(layer, transitions[i].to, transitions[i].duration);
    return;
  }
}

void Animator::StartTransition(int layer, int state, float seconds) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  if (run.inTransition) {
    // Interrupted: fade out of the pose shown now, and let go of the state that was leaving.
    run.frozen = run.last;
    run.fromFrozen = true;
    Exit(layer, run.current);
    // The state that was fading in becomes the one to leave: it still advances and raises events,
    // but the frozen pose is shown in its place until the new fade ends.
    run.current = run.next;
  }
  run.inTransition = true;
  run.fade = 0;
  run.fadeDuration = seconds;
  Enter(layer, run.next, state, 0);
  // The enter notice is queued before the exit of the old state, as in a timed fade, where the new
  // state is entered at the start and the old one exited at the end. Play queues them the other
  // way round.
  if (seconds <= 0) FinishTransition(layer);
}

void Animator::FinishTransition(int layer) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  Exit(layer, run.current);
  run.current = run.next;
  run.next = {};
  run.inTransition = run.fromFrozen = false;
}

void Animator::SamplePlay(int layer, const Playing& play, Pose& pose) const {
  // The caller may pass in a pose used for another layer; with no state or no clip the result is a
  // default pose.
  pose = Pose{};
  if (play.state < 0) return;
  auto& s = compiled_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(play.state)];
  // Root curves move the pose unless root motion takes them for the object (only the first layer carries it).
  bool bake = layer > 0 || !(applyRootMotion || !moves_.Empty());
  if (s.def->clip) {
    s.def->clip->Sample(s.def->clip->LocalTime(play.normalized * s.def->clip->Length()), pose, bake);
    return;
  }
  auto w = BlendWeights(layer, play.state);
  float total = 0;
  Pose part;
  for (size_t i = 0; i < w.size(); i++) {
    if (w[i] <= 0 || !s.blend[i].clip) continue;
    const Clip& c = *s.blend[i].clip;
    // Each clip is read at the same fraction of its own length, which keeps the strides of a blend
    // in step.
    c.Sample(c.LocalTime(play.normalized * c.Length()), part, bake);
    total += w[i];
    // A running mean: the first clip is copied, and each later one is mixed in by its share of the
    // weight so far. Weights 0.75 and 0.25 copy the first and then blend the second by 0.25 / 1.
    // Dividing by total also makes up for entries without a clip.
    if (total == w[i]) pose = part;
    else BlendInto(pose, part, w[i] / total);
  }
}

void Animator::SampleLayer(int layer, Pose& pose) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  if (run.fromFrozen) pose = run.frozen;
  else SamplePlay(layer, run.current, pose);
  if (run.inTransition) {
    Pose incoming;
    SamplePlay(layer, run.next, incoming);
    // A fade of 0.2 s that has run for 0.05 s shows the incoming state at 0.25.
    float w = run.fadeDuration > 0 ? std::clamp(run.fade / run.fadeDuration, 0.f, 1.f) : 1.f;
    BlendInto(pose, incoming, w);
  }
  // Kept for StartTransition, which freezes it if a new fade interrupts this one.
  run.last = pose;
}

// The movement between the last two positions of one play, from the first layer only. It relies on
// previous and normalized as Step left them, so it must run after Step and once per step.
RootMove Animator::RootOf(const Playing& play) const {
  RootMove sum;
  if (play.state < 0) return sum;
  auto& s = compiled_->layers[0].states[static_cast<size_t>(play.state)];
  auto add = [&](const Clip& c, float w) {
    RootMove m = c.RootDelta(play.previous * c.Length(), play.normalized * c.Length());
    sum.position += m.position * w;
    sum.yaw += m.yaw * w;
  };
  if (s.def->clip) {
    add(*s.def->clip, 1);
  } else {
    auto w = BlendWeights(0, play.state);
    for (size_t i = 0; i < w.size(); i++)
      if (w[i] > 0 && s.blend[i].clip) add(*s.blend[i].clip, w[i]);
  }
  return sum;
}

void Animator::TakeRootMotion(bool moveObject) {
  LayerRun& run = layers_[0];
  float w = run.inTransition ? (run.fadeDuration > 0 ? std::clamp(run.fade / run.fadeDuration, 0.f, 1.f) : 1.f) : 0.f;
  // A frozen pose stands still, so only the incoming state moves the object. The weights match
  // those in SampleLayer, which keeps the movement in line with the pose.
  RootMove from = run.fromFrozen ? RootMove{} : RootOf(run.current);
  RootMove to = run.inTransition ? RootOf(run.next) : RootMove{};
  glm::vec3 local = from.position * (1 - w) + to.position * w;
  float yaw = from.yaw * (1 - w) + to.yaw * w;
  Object& o = GetObject();
  // Scaled first, then turned by the rotation the object had before this step; deltaRotation_ is
  // applied only afterwards. The clips give yaw in degrees.
  deltaPosition_ = o.Rotation() * (local * o.LossyScale());
  deltaRotation_ = glm::angleAxis(glm::radians(yaw), UP);
  if (!moveObject) return;
  o.SetPosition(o.Position() + deltaPosition_);
  o.SetRotation(deltaRotation_ * o.Rotation());
}

// The order matters: times move first, root motion and poses read the new times, and handlers come
// last because they may change states or the controller.
void Animator::Advance(float seconds) {
  if (!compiled_ || layers_.empty()) return;
  if (!begun_) Begin();
  for (int l = 0; l < LayerCount(); l++) {
    LayerRun& run = layers_[static_cast<size_t>(l)];
    Step(l, run.current, seconds);
    if (run.inTransition) {
      Step(l, run.next, seconds);
      run.fade += seconds;
      // The incoming state becomes current before sampling, so the step that ends a fade already
      // shows it alone. New transitions wait for the next step.
      if (run.fade >= run.fadeDuration) FinishTransition(l);
    } else {
      Evaluate(l);
    }
  }
  // Read once, so a handler that starts or stops listening during Dispatch does not change who
  // moves the object in this step.
  bool listened = !moves_.Empty();
  // Back to no movement, so the getters do not repeat an old step when root motion is off.
  deltaPosition_ = glm::vec3(0);
  deltaRotation_ = glm::quat(1, 0, 0, 0);
  if (applyRootMotion || listened) TakeRootMotion(!listened);

  Pose layer;
  for (int l = 0; l < LayerCount(); l++) {
    // The first layer writes straight into output_ as the base; the others go over it in order,
    // each by its weight and mask.
    SampleLayer(l, l == 0 ? output_ : layer);
    if (l == 0) continue;
    const Layer& def = *compiled_->layers[static_cast<size_t>(l)].def;
    float w = weights_[static_cast<size_t>(l)];
    if (def.blending == LayerBlending::Additive) AddInto(output_, layer, w, def.mask);
    else BlendInto(output_, layer, w, def.mask);
  }
  // Done before any handler runs, so handlers find the bound pose up to date.
  if (target_) *target_ = output_;
  Dispatch();
  if (listened) moves_.Notify();
}

void Animator::Dispatch() {
  // Handlers may play states or swap the controller: hold what the notices point into, and stop when it changes.
  auto keep = controller_;
  uint64_t version = version_;
  // Takes the queue away first: a handler that calls Play adds to a new list, delivered by the
  // next Dispatch, and does not disturb this loop.
  auto notices = std::exchange(notices_, {});
  for (auto& n : notices) {
    // After a swap of the controller the layer and state numbers left in the list would point into
    // the wrong data, so the rest is dropped.
    if (version_ != version) return;
    if (n.kind == Notice::Event) {
      events_.Notify(*n.event);
      continue;
    }
    auto& state = compiled_->layers[static_cast<size_t>(n.layer)].states[static_cast<size_t>(n.state)];
    Playing at;
    at.state = n.state;
    // The position when the notice was queued; the play itself may have moved on or been replaced
    // since.
    at.normalized = n.normalized;
    StateInfo info = Info(n.layer, at);
    for (size_t b = 0; b < state.behaviours.size() && version_ == version; b++) {
      if (n.kind == Notice::Enter) state.behaviours[b]->OnStateEnter(*this, info, n.layer);
      else state.behaviours[b]->OnStateExit(*this, info, n.layer);
    }
  }
}

// The frame step reaches an animator only while it is registered. Nothing is reset here or in
// OnDisable, so play resumes where it stopped.
void Animator::OnEnable() { Engine::Current().Service<AnimationSystem>().Add(*this); }
void Animator::OnDisable() { Engine::Current().Service<AnimationSystem>().Remove(*this); }

}  // namespace engine
