#pragma once
// What the player sees and hears around an invasion: the intro (a warning over the character, the camera on the
// spawn point, the invasion music, the progress display's invasion panel), the outro (back to the island's music
// and display, then the reward), the reward box that drops by the alpha dragon, and the count of creatures left.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/item_with_amount.h"
#include "game/foundation/data/world.h"
#include "game/goods/harvest.h"
#include "game/invasions/invasion_controller.h"

namespace engine {
class Animator;
class Collider;
class Text;
}  // namespace engine

namespace tollmere {

class GuideCameraController;
class IAlphaDragonDataAdapter;
class IPotionDropper;
class Player;
class PlayerWarningSign;
class ProgressUI;
class RVPopUpManager;

// A box of goods the player breaks open with a few blows; breaking it offers a video that doubles what is inside.
// The goods burst out and fly into the bag of whoever broke it.
class InvasionRewardBox : public engine::Component, public IHarvestable {
 public:
  static constexpr float HP = 3, APPEAR_TIME = .4f, APPEAR_SCALE = 2.3f, OPEN_WAIT_TIME = 1.2f;
  static constexpr float GOOD_GAP = .02f, ALIGN_WAIT_TIME = .7f, BURST = 4, BURST_TIME = .35f, BURST_HEIGHT = 2;
  static constexpr std::string_view HAS_OPEN_KEY = "has_invastion_box_{}";
  static constexpr int POTION_WORLD = 4, PLACEMENT_ID = 3001;
  static constexpr const char* IDLE = "idle";
  static constexpr const char* HIT = "hit";
  static constexpr const char* OPEN = "open";

  // Set on the template.
  engine::Ref<engine::Object> boxMesh;
  engine::Ref<engine::Collider> boxCollider;
  engine::Ref<engine::Animator> animator;
  int appearVFXId = 0, openVFXId = 0, appearSFXId = -1, openProcessSFXId = -1, openCompleteSFXId = -1;

  void Setup(std::vector<ItemWithAmount> reward, World world, RVPopUpManager* popUps, IPotionDropper* potions);
  void Idle();
  void Appear();
  void TakeDamage(IHarvester& harvester, float harvestPower) override;
  void Open(bool doubled);

  // Pets and automatic aiming leave it alone; the player's blows reach it by contact.
  engine::Object& Transform() override { return GetObject(); }
  bool IsAlive() const override { return false; }
  float HPLeft() const override { return hp_; }
  bool IsOpen() const { return open_; }
  bool IsAppearing() const { return appearing_; }
  bool HasAppeared() const { return appeared_; }
  const std::vector<ItemWithAmount>& Reward() const { return reward_; }

 private:
  void OpenPopUp();
  engine::Routine Opening(bool doubled);

  std::vector<ItemWithAmount> reward_;
  World world_;
  RVPopUpManager* popUps_ = nullptr;
  IPotionDropper* potions_ = nullptr;
  IHarvester* opener_ = nullptr;
  engine::Ref<engine::Object> openerObject_;
  float hp_ = HP;
  bool open_ = false, appearing_ = false, appeared_ = false;
};

// Computes the reward, drops the box with the camera on it, and says when that is over.
class InvasionEventRewardSequence : public engine::Lifetime {
 public:
  static constexpr std::string_view BOX_TEMPLATE = "Invasion/RewardBox";
  static constexpr float STEP = 1, BOX_SIDE = 4.5f;

  engine::Subject<> OnSequenceDone;

  ~InvasionEventRewardSequence() override { EndWork(); }
  void Inject(World& world, GuideCameraController& guide, AlphaDragonController& alpha,
              IAlphaDragonDataAdapter& adapter, RVPopUpManager* popUps, IPotionDropper* potions);
  void Play();
  std::vector<ItemWithAmount> GetReward() const;
  const std::vector<engine::Ref<InvasionRewardBox>>& Boxes() const { return boxes_; }

 private:
  engine::Routine Sequence();
  engine::Object& Spawner();

  World world_;
  GuideCameraController* guide_ = nullptr;
  AlphaDragonController* alpha_ = nullptr;
  IAlphaDragonDataAdapter* adapter_ = nullptr;
  RVPopUpManager* popUps_ = nullptr;
  IPotionDropper* potions_ = nullptr;
  engine::Ref<engine::Object> spawner_;
  std::vector<engine::Ref<InvasionRewardBox>> boxes_;
};

class InvasionInOutPlayer : public engine::Lifetime, public IInvasionInOutPlayer {
 public:
  static constexpr int START_INVASION_SFX = 17, START_INVASION_BGM = 1, NORMAL_BGM = 0, SILENCE_BGM = -1;

  ~InvasionInOutPlayer() override { EndWork(); }
  void Inject(GuideCameraController& guide, ProgressUI* progress, Player& player, PlayerWarningSign* sign,
              InvasionEventRewardSequence& reward);
  engine::Observable<engine::Unit> OnIntroDone() const override { return onIntroDone_; }
  engine::Observable<engine::Unit> OnOutroDone() const override { return onOutroDone_; }
  void PlayIntro(CreatureSpawner& spawner) override;
  void PlayOutro() override;
  bool IntroPlaying() const { return introPlaying_; }

 private:
  engine::Routine Intro(engine::Ref<engine::Object> spawnPoint);
  void Outro();

  GuideCameraController* guide_ = nullptr;
  ProgressUI* progress_ = nullptr;
  Player* player_ = nullptr;
  PlayerWarningSign* sign_ = nullptr;
  InvasionEventRewardSequence* reward_ = nullptr;
  engine::Subject<> onIntroDone_, onOutroDone_;
  bool introPlaying_ = false;
};

// The number of creatures left, on the progress display's invasion panel; it jumps at every death.
class CreatureLeftUI : public engine::Component {
 public:
  engine::Ref<engine::Text> countText;

  void Inject(InvasionEventController& controller);
  int Left() const { return max_ - dead_; }

 private:
  void Refresh();
  InvasionEventController* controller_ = nullptr;
  engine::Lifetime counting_;
  int max_ = 0, dead_ = 0;
};

}  // namespace tollmere

namespace tollmere {

// Markers at the screen's edge towards every invader out of sight, for the length of the invasion.
class CreatureMarkers : public engine::Component {
 public:
  static constexpr float EDGE = 60;   // canvas units in from the side edges
  static constexpr float TOP = 260;   // clear of the progress display
  static constexpr float BOTTOM = 120;
  static constexpr float TIP_OUT = 40;

  // Set by the screen: makes one arrow under the given parent, pointing up.
  std::function<engine::Object&(engine::Object& parent)> makeMarker;

  void Inject(InvasionEventController& controller);
  void LateUpdate() override;
  size_t Shown() const;

 private:
  struct Marker {
    engine::Ref<Creature> creature;
    engine::Ref<engine::Object> arrow;
  };
  std::vector<Marker> markers_;
};

}  // namespace tollmere
