#pragma once
// The alpha dragon's models, one per level, and the evolution from one to the next: the old model glows and
// swells, the models are swapped, the new one pops from a little larger and cools down, and its closing roar
// ends the evolution.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/di/injectable.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/world.h"

namespace engine {
class Container;
}

namespace tollmere {

// What ends a model's evolution once it has popped: a roar, by default.
class IEvolutionCompleteSequencePlayer {
 public:
  virtual ~IEvolutionCompleteSequencePlayer() = default;
  virtual engine::Observable<engine::Unit> OnSequenceDone() const = 0;
  virtual void Play() = 0;
};

// Plays the model's roar and waits for the clip's event at its end. A roar whose event never comes would hold
// the level-up and every sequence behind it, so after a while the roar is taken as done.
class EvolutionCompleteAnimationListener : public engine::Component, public IEvolutionCompleteSequencePlayer {
 public:
  static constexpr const char* TRIGGER = "evolutionComplete";
  static constexpr const char* ROARING_DONE = "OnRoaringDone";
  static constexpr float ROAR_TIMEOUT = 4;

  engine::Ref<engine::Animator> animator;

  engine::Observable<engine::Unit> OnSequenceDone() const override { return onSequenceDone_; }
  void Play() override;
  void OnRoaringDone();
  void OnDisable() override;

 private:
  engine::Routine GiveUpWaiting();
  engine::Subject<engine::Unit> onSequenceDone_;
  bool listening_ = false;
  bool roaring_ = false;
  engine::RoutineHandle timeout_;
};

// One level's model.
class AlphaDragonRenderer : public engine::Component {
 public:
  static constexpr float SWELL_TIME = 1, POP_FROM = 1.1f, POP_TIME = 0.35f, COOL_DOWN_TIME = 1;

  engine::Ref<engine::Object> mouth;                      // where fed goods fly
  engine::Ref<engine::Object> requirementBubblePosition;  // the bubble hangs here
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::ParticleSystem> evolutionParticle;  // may be none
  float evolutionSizeUp = 1.2f;
  int delaySFXId = 15;                // as the evolution starts
  glm::vec3 lightingEmission{1};      // the glow at its brightest
  int popFXId = -1;                   // as the new model pops
  int roarSFXId = -1;

  engine::Observable<engine::Unit> OnEvolutionSequenceDone() const { return onEvolutionSequenceDone_; }

  // On the old model: the glow and the swell; completes when they have.
  engine::Tween StartEvolution();
  // On the new model: the pop and the cool-down; its closing sequence plays meanwhile.
  engine::Tween EvolutionComplete();
  void DisableRenderer();
  float DefaultScale() const { return _defaultScale; }
  bool IsInitialized() const { return _isInitialized; }

  void Start() override { Initialize(); }

 private:
  void Initialize();
  engine::Tween Emission(glm::vec3 to, float duration, engine::Ease ease);

  engine::Subject<engine::Unit> onEvolutionSequenceDone_;
  IEvolutionCompleteSequencePlayer* _evolutionCompleteSequencePlayer = nullptr;
  glm::vec3 _defaultEmission{0};
  float _defaultScale = 1;
  bool _isInitialized = false;
};

// A model instead of its own evolution start plays another (a hatching egg): a tween that completes when done.
class EvolutionSequenceOverrider : public engine::Component {
 public:
  virtual engine::Tween GetEvolutionSequence() = 0;
};

// Makes the models of one alpha dragon, index = level.
class IAlphaDragonRendererProvider {
 public:
  virtual ~IAlphaDragonRendererProvider() = default;
  virtual std::vector<AlphaDragonRenderer*> GetAlphaDragonRenderers(int index) = 0;
};

// The models of the world's alpha dragon type, "AlphaDragon/Type001/Level0" and on; a level without its own
// model wears the nearest lower level's.
class AlphaDragonRendererProvider : public IAlphaDragonRendererProvider {
 public:
  static constexpr const char* FOLDER = "AlphaDragon";
  static std::string PathOf(int type, int level);
  // A level without its own model wears the nearest lower one's; none down to level 0 is reported, null.
  static const engine::Template* LoadNearest(int type, int level);
  // The model made (through the container, when given) with its renderer; a model without one is reported and
  // destroyed, null.
  static AlphaDragonRenderer* Make(const engine::Template& prefab, engine::Container* container);

  // Models are made through the island's container, so that their injections run.
  explicit AlphaDragonRendererProvider(engine::Container* container = nullptr) : _container(container) {}
  void Inject(World& world);
  void Initialize();
  std::vector<AlphaDragonRenderer*> GetAlphaDragonRenderers(int index) override;
  void Dispose() { _alphaDragonRendererPrefabs.clear(); }
  size_t TemplateCount() const { return _alphaDragonRendererPrefabs.size(); }

 private:
  engine::Container* _container = nullptr;
  int _worldSceneId = 1, _worldId = 1;
  std::vector<const engine::Template*> _alphaDragonRendererPrefabs;
};

class AlphaDragonEvolutionHandler : public engine::Component, public engine::Injectable<AlphaDragonEvolutionHandler> {
 public:
  static constexpr int EVOLVE_SFX_ID = 13;
  static constexpr int VIBRATE_MILLISECONDS = 60;

  int index = 0;  // which alpha dragon of the island; set by its controller

  void Inject(IAlphaDragonRendererProvider& rendererProvider) { SetUp(rendererProvider); }
  void SetUp(IAlphaDragonRendererProvider& rendererProvider) { _rendererProvider = &rendererProvider; }
  void Initialize(int currentLevel);
  void Evolve(int from, int to);

  int CurrentLevel() const { return currentLevel_; }
  bool IsInitialized() const { return isInitialized_; }
  engine::Observable<engine::Unit> OnInitialized() const { return onInitialized_; }
  engine::Observable<engine::Unit> OnLevelUpSequenceDone() const { return onLevelUpSequenceDone_; }
  // The model shown; a new subscriber hears it at once.
  const engine::Property<engine::Ref<AlphaDragonRenderer>>& AlphaRenderer() const { return alphaRenderer_; }
  AlphaDragonRenderer* Renderer(int level) const;
  size_t RendererCount() const { return _alphaDragonRenderers.size(); }

 private:
  void ShowLevel(int level);
  void Swap(int from, int to);

  IAlphaDragonRendererProvider* _rendererProvider = nullptr;
  std::vector<engine::Ref<AlphaDragonRenderer>> _alphaDragonRenderers;
  engine::Property<engine::Ref<AlphaDragonRenderer>> alphaRenderer_;
  engine::Subject<engine::Unit> onInitialized_, onLevelUpSequenceDone_;
  int currentLevel_ = 0;
  bool isInitialized_ = false;
};

}  // namespace tollmere
