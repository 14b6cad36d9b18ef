#pragma once
// Shows the efficiency buff on a worker: the model swells, a particle effect plays about it, the body's colour
// pulses towards yellow, and its body fires or breathes its buffed form. Any of these parts may be missing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/workers/worker_dragon_status.h"

namespace tollmere {

class WorkerDragon;

class WorkerDragonBuffEffect : public engine::Component {
 public:
  static constexpr float BUFF_SCALE = 1.4f, SCALE_SECONDS = .4f, PULSE_SECONDS = 1;
  static constexpr float PULSE_YELLOW = .5f;

  // Set on the scene object.
  engine::Ref<engine::Object> workerDragonRenderer;  // the model's object
  const engine::Template* buffParticlePrefab = nullptr;
  engine::Ref<engine::Object> particleParent;
  engine::Ref<engine::MeshRenderer> dragonBodyRenderer;  // optional

  void Initialize() {}
  void Awake() override;
  void OnEnable() override;
  bool IsPlaying() const { return _isPlay; }
  engine::Object* BuffParticle() const { return buffParticle.Get(); }

  void StartEffect();
  void EndEffect();

 private:
  void AddEvents();
  void Follow();

  engine::Ref<engine::Object> buffParticle;
  WorkerDragon* _workerDrangon = nullptr;
  IBuffableDragon* buffableDragon = nullptr;
  glm::vec4 _defaultMeshColor{1};
  engine::Tween _colorTween;
  bool _isAddEvent = false;
  bool _isPlay = false;
};

// Hands the timed efficiency buff to every worker of the island while it runs.
class EfficiencyBuffFirer {
 public:
  static constexpr WorkerDragonStatus EFFICIENCY{.attackSpeed = 1.4f, .speed = 1.4f, .stockBonus = 0, .stackAmount = 0};

  void Inject(std::vector<WorkerDragon*> workers) { workers_ = std::move(workers); }
  void Initialize();
  bool Running() const { return running_; }

 private:
  std::vector<WorkerDragon*> workers_;  // components of the world's scene: they outlive this world's services
  engine::Lifetime lifetime_;
  bool running_ = false;
};

}  // namespace tollmere
