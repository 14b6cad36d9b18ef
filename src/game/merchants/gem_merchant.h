#pragma once
// The gem trader: a merchant who takes any goods from the bag, each worth its trade value, and pays five gems
// when the goods paid reach his request; then he asks more, up to the world's last trade level, after which he
// is sold out. Below his first island, and on it until the alpha dragon reaches level 2, he waits hidden and is
// shown under the guide camera after that evolution.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/di/injectable.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/world.h"
#include "game/merchants/merchant.h"
#include "game/merchants/merchant_reveal.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tollmere {

class AlphaDragonController;
class CollectableDatabase;
class GemTraderConsumer;
class GuideCameraController;

// The trader's visible object and its signals. Its trade is paid through GemTraderConsumer, never behind a
// requirement id, so RequirementId stays SOLD_OUT.
class GemMerchant : public engine::Component, public IMerchant {
 public:
  static constexpr float APPEAR_FX_HEIGHT = 1;

  engine::Subject<engine::Unit> OnGemMerchantComplete;  // a trade level completed
  engine::Subject<engine::Ref<Collectable>> OnRequestConsume;  // a good was paid
  engine::Subject<bool> OnActiveSubject;                // shown or hidden

  // Set on the scene object.
  int appearVFXId = -1;
  int appearSFXId = -1;

  engine::ReadOnlyProperty<int> RequirementId() const override { return _requirementId.ReadOnly(); }
  void OnPurchaseComplete() override { OnGemMerchantComplete.OnNext(engine::Unit{}); }
  void OnConsume(Collectable& collectable);
  void Appear();
  void Deactivate();

 private:
  engine::Property<int> _requirementId{SOLD_OUT};
};

// The trade panel over the stall: what is paid of the request, a bar of it, and a picture of the goods he takes.
class GemMerchantUI : public engine::Component {
 public:
  // Set on the scene object.
  engine::Ref<engine::Text> gemText;
  engine::Ref<engine::Image> leftFillImage;
  engine::Ref<engine::Object> threeCollectableImage, fourCollectableImage, fiveCollectableImage;
  engine::Ref<engine::Object> activeObject, inactiveObject;

  void LinkeConusmer(GemTraderConsumer& consumer);
  void Activate();
  void Deactivate();
  static std::string PaidText(float maxRequest, float remaining);
};

// Counts the trade: every paid good lowers what is still asked by its trade value.
class GemTraderConsumer : public Consumer, public engine::Injectable<GemTraderConsumer> {
 public:
  static constexpr int GEMS_PER_TRADE = 5;
  static constexpr int ASKED_ID = 1;          // the good asked for by name; trash-can mode takes any other
  static constexpr int ASKED_AMOUNT = 10000;  // never paid off, so the paying loop goes on
  static constexpr float FLIGHT_TIME = 0.5f;
  static constexpr float ARC_HEIGHT = 1;

  // Set on the scene object.
  engine::Ref<Beacon> beacon;
  engine::Ref<ConsumeController> consumeController;
  engine::Ref<engine::Object> consumePoint;  // where paid goods fly; the own object when unset
  engine::Ref<GemMerchantUI> gemMerchantUI;

  GemTraderConsumer();
  void Inject(World& world) { _world = world; }
  void Awake() override;
  // When the island's container starts, once the world is known: even while the trader waits hidden.
  void Initialize();
  void Start() override;

  void Consume(Collectable& collectable) override;
  const std::vector<ItemWithAmount>* GetRequirements() const override { return &_itemWithAmount; }
  float GetProgress() const;  // what is still asked, of the level's request

  bool IsSoldOut() const { return isSoldOut_; }
  float MaxRequest() const { return _maxRequest; }
  engine::ReadOnlyProperty<float> RequestCountProperty() const { return _requestCountProperty.ReadOnly(); }
  engine::ReadOnlyProperty<int> LevelProperty() const { return _levelProperty.ReadOnly(); }
  const MetaGoodTradeData& GetMetaGoodTradeData() const { return _metaGoodTradeData; }

 private:
  void SetLevel(int level);

  bool isSoldOut_ = false;
  bool initialized_ = false;
  IMerchant* _merchant = nullptr;
  engine::Ref<GemMerchant> _gemMerchant;
  World _world;
  std::vector<ItemWithAmount> _itemWithAmount;
  float _maxRequest = 0;
  engine::Property<float> _requestCountProperty{0};
  engine::Property<int> _levelProperty{1};
  CollectableDatabase* _collectableDatabase = nullptr;
  MetaGoodDatabase* _metaGoodDatabase = nullptr;
  MetaGoodTradeData _metaGoodTradeData;
};

// Keeps the trader hidden until the alpha dragon's evolution at level 2 on the islands up to his first, and
// then shows him under the guide camera.
class GemMerchantRevealSequencePlayer : public engine::Lifetime {
 public:
  static constexpr int FIRST_WORLD = 3;
  static constexpr int FIRST_LEVEL = 2;
  static constexpr int FRAMES_AFTER_EVOLUTION = MerchantReveal::FRAMES_AFTER_EVOLUTION;
  static constexpr float GUIDE_MOVE_TIME = MerchantReveal::GUIDE_MOVE_TIME;

  engine::Subject<engine::Unit> OnGemMerchantAppear;

  void Inject(World& world, AlphaDragonController* alphaDragonController, GuideCameraController& guideCameraController,
              GemMerchant* gemMerchant);
  void Initialize();
  bool Waiting() const { return reveal_.Waiting(); }

 private:

  World _world;
  engine::Ref<AlphaDragonController> _alphaDragonController;
  engine::Ref<GemMerchant> _gemMerchant;
  GuideCameraController* _guideCameraController = nullptr;
  MerchantReveal reveal_;
};

}  // namespace tollmere
