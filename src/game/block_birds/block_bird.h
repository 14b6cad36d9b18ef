#pragma once
// A block bird sits on a creature spawn point and keeps it shut. The player feeds it goods in its ring, each worth
// its trade value; once the paid value reaches what the bird asks, it turns happy and flies away, and the spawn
// point is free from then on. Paid value and departure are saved, so a half-fed bird keeps its progress and a
// freed bird never comes back.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/mesh/model.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/goods/beacon.h"
#include "game/invasions/spawn_blocker.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/consumer.h"

namespace engine {
class Image;
class MeshRenderer;
class ParticleSystem;
class Text;
}  // namespace engine

namespace tollmere {

class BlockBirdConsumer;
class BlockBirdDatabase;
class CollectableDatabase;

// The bird's progress over its head: paid of asked, a bar of it, and the kinds of goods it takes.
class BlockBirdUI : public engine::Component {
 public:
  // Set on the scene object.
  engine::Ref<engine::Text> leftText;
  engine::Ref<engine::Image> leftFillImage;
  // Each row shows as many kinds of goods as its index; the row matching the bird's kinds is shown.
  std::vector<engine::Ref<engine::Object>> collectableRows;

  void LinkeConusmer(BlockBirdConsumer& consumer);
  static std::string PaidText(float paid, float requirement);
};

// Takes the goods the bird is fed, counts their trade value and saves it with every good.
class BlockBirdConsumer : public Consumer {
 public:
  static constexpr float FLIGHT_TIME = 0.5f;
  static constexpr float ARC_HEIGHT = 1;
  static constexpr int ASKED_AMOUNT = 10000;  // never paid off: the bird counts value, not goods
  static constexpr float DROP_HEIGHT = 1, DROP_FORCE_MIN = 2, DROP_FORCE_MAX = 3;

  // Set on the scene object.
  engine::Ref<Beacon> beacon;
  engine::Ref<ConsumeController> consumeController;
  engine::Ref<engine::Object> consumePoint;  // where fed goods fly; the own object when unset
  engine::Ref<BlockBirdUI> blockBirdUI;

  engine::Subject<engine::Unit> OnConsume;          // a good has arrived
  engine::Subject<engine::Unit> OnConsumeComplete;  // a good has arrived and the bird has had enough

  void Init(int blockBirdId);
  void Consume(Collectable& collectable) override;
  // The kinds it takes, the first the player carries first; none once it has had enough.
  const std::vector<ItemWithAmount>* GetRequirements() const override;
  float GetProgress() const;
  bool CheckRequirementsSatisfied() const { return requirement_ <= consumeCountProperty_.Value(); }

  int BlockBirdId() const { return id_; }
  float MaxRequest() const { return requirement_; }
  const std::vector<int>& RequestKinds() const { return kinds_; }
  engine::ReadOnlyProperty<float> consumeCountProperty() const { return consumeCountProperty_.ReadOnly(); }

 private:
  void OnFlightEnd();

  int id_ = 0;
  float requirement_ = 50;
  std::vector<int> kinds_;
  std::vector<ItemWithAmount> wanted_;
  engine::Property<float> consumeCountProperty_{0};
  BlockBirdDatabase* database_ = nullptr;
  CollectableDatabase* collectables_ = nullptr;
};

class BlockBird : public engine::Component, public ISpawnBlocker {
 public:
  static constexpr float CHIRP_HOLD = 1.5f;
  static constexpr float HAPPY_TIME = 1.5f, TAKE_OFF_TIME = 1, FIRST_LEG_TIME = 1, SECOND_LEG_TIME = 4;
  static constexpr float MODEL_SHRINK_TIME = 0.1f, BIRD_SHRINK_TIME = 0.4f;
  static constexpr const char* EAT = "Eat";
  static constexpr const char* HAPPY = "Happy";
  static constexpr const char* FLY = "Fly";

  // Set on the scene object.
  engine::Ref<BlockBirdConsumer> blockBirdConsumer;
  int id = 0;
  engine::Ref<engine::Object> collider;  // switched off when the bird takes off
  std::vector<engine::Ref<engine::Object>> consumeObjects;  // shown while it waits for goods
  engine::Ref<engine::Animator> birdAnimator;
  engine::Ref<engine::Object> birdObject;  // the model that flies away
  engine::Ref<engine::ParticleSystem> heartParticle;
  std::shared_ptr<const engine::Model> defaultFace, happyFace;
  engine::Ref<engine::MeshRenderer> faceMeshRenderer;
  engine::Ref<engine::Object> flyAwayTransform;
  float _flyAddX = 20, _flyAddZ = 20;
  int chirpSFXId = 20, flySFXId = 21;

  int Id() const { return id; }
  bool Completed() const { return completed_; }
  bool Gone() const { return gone_; }

  int BlockerId() const override { return id; }
  // Asked before the bird's first frame too, when only the save knows whether it has left.
  bool IsBlocking() const override;

  void Start() override;

 private:
  void SetFace(const std::shared_ptr<const engine::Model>& face);
  void OnEat();
  engine::Routine FlyAway();
  engine::Routine Move(engine::Object& o, glm::vec3 to, float time);

  bool started_ = false, completed_ = false, gone_ = false, chirpHeld_ = false;
  engine::Lifetime chirpHold_;
};

}  // namespace tollmere
