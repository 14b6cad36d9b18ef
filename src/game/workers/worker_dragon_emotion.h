#pragma once
// How a worker feels: normal, happy (the stage is cleared, an invasion is over) or scared (an invasion). Happy
// or scared, it pauses its work; back to normal, it carries on. The face and the emoji show it.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/render/particle_system.h"
#include "game/foundation/fsm/fsm.h"

namespace tollmere {

class Player;
class WorkerDragon;

// One face shown at a time; the transporter sleeps on the ground and wakes to fly.
class WorkerDragonFaceController : public engine::Component {
 public:
  // Set on the scene object.
  engine::Ref<engine::Object> normalFace, scaredFace, sleepingFace;

  void SetNormal() { Show(normalFace); }
  void SetScared() { Show(scaredFace); }
  void SetSleeping() { Show(sleepingFace); }

 private:
  void Show(const engine::Ref<engine::Object>& face);
};

class WorkerDragonEmotionController;
class WorkerDragonEmotionFSM : public FSM<WorkerDragonEmotionController> {};

class WorkerDragonEmotionController : public engine::Component {
 public:
  static constexpr int NORMAL = 1, HAPPY = 2, SCARED = 3;
  static constexpr float EMOJI_SCALE_SECONDS = .35f;
  static constexpr const char* IS_HAPPY = "isHappy";
  static constexpr const char* IS_SCARED = "isScared";

  class Normal;
  class Happy;
  class Scared;

  // Set on the scene object.
  engine::Ref<engine::ParticleSystem> sweatParticle;
  engine::Ref<engine::Object> emojiParentTransform;
  std::vector<engine::Ref<engine::ParticleSystem>> emojiFxs;
  engine::Ref<engine::Animator> animator;
  engine::Ref<WorkerDragonFaceController> faceController;

  WorkerDragonEmotionController();
  ~WorkerDragonEmotionController() override;

  void SetNormal() { Send(NORMAL); }
  void SetHappy() { Send(HAPPY); }
  void SetScared() { Send(SCARED); }

  bool IsNormal() const;
  bool IsHappy() const;
  bool IsScared() const;
  engine::ParticleSystem* CurrentEmoji() const { return _currentEmojiFx.Get(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void Send(int eventId);
  WorkerDragon* Worker() const;

  WorkerDragonEmotionFSM* _fsm = nullptr;
  std::unique_ptr<Normal> normal_;
  std::unique_ptr<Happy> happy_;
  std::unique_ptr<Scared> scared_;
  engine::Ref<engine::ParticleSystem> _currentEmojiFx;
  glm::vec3 _originalEmojiScale{1};
};

// At the stage clear the worker turns happy and faces the player for the rest of the world.
class WorkerDragonHappyOnClear : public engine::Component, public engine::Injectable<WorkerDragonHappyOnClear> {
 public:
  engine::Ref<engine::Object> animatorTransform;  // set on the scene object: the model that turns

  void Inject(Player* player);
  void SetPlayer(engine::Object& player) { _playerTransform = player; }
  void Start() override;
  void Update() override;
  bool Cleared() const { return cleared_; }

 private:
  engine::Ref<engine::Object> _playerTransform;
  bool cleared_ = false;
};

// A worker's reaction to an invasion: scared while it lasts, happy once its work place is freed, normal at its end.
class WorkerDragonScaredByInvasion : public engine::Component {
 public:
  void Start() override;
  void StartScare();
  void SetFreeState();
  void EndScare();

 private:
  WorkerDragonEmotionController* Emotion() const;
};

}  // namespace tollmere
