#pragma once
// What the player sees after buying an upgrade, as one exclusive sequence: the result pop-up, which the player
// closes, then the upgrade's show: the character's power-up for the player's own upgrades, or the guide camera at
// the work place whose dragons grew stronger. Its end lets the merchant offer the next upgrade.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/foundation/data/upgrade_merchant_database.h"
#include "game/foundation/screens_common/contexts.h"

namespace tollmere {

class DragonSlot;
class DragonWorkPlace;
class GuideCameraController;
class IPlayerDataAdapter;
class IRewardedAdAdapter;
class PlayerPowerUpAnimationPlayer;
class RVButtonHandler;

// What a result pop-up binds to: open or closed, the upgrade it tells of, and the bag pop-up's video.
class UpgradeResultContext : public Contexts::PopUpContext {
 public:
  engine::Property<int> UpgradeId{0};
  engine::Property<int> Type{0};  // an UpgradeType's number
  engine::Property<std::string> Icon;
  engine::Property<std::string> DescriptionKey;
  engine::Property<std::string> Capacity;   // the bag pop-up's increase, as shown
  engine::Property<bool> VideoOffered{false};
  engine::Subject<engine::Unit> watchVideo;  // the bag pop-up's video button
};

// On the root of every result pop-up: the context its widgets bind to once it is given.
class UpgradeResultHolder : public engine::Component {
 public:
  engine::Property<std::shared_ptr<UpgradeResultContext>> Context;
};

// The own logic of a result pop-up, on its root beside the holder.
class UpgradePopup : public engine::Component {
 public:
  virtual void Initialize(IRewardedAdAdapter* rewardedAdAdapter, IPlayerDataAdapter* playerDataAdapter) {
    _rewardedAdAdapter = rewardedAdAdapter;
    _playerDatabaseAdapter = playerDataAdapter;
  }

 protected:
  IRewardedAdAdapter* _rewardedAdAdapter = nullptr;
  IPlayerDataAdapter* _playerDatabaseAdapter = nullptr;
};

// The bag pop-up's video button: every video watched raises the bag's video level by one, as often as the player
// likes while the pop-up is open.
class InventoryRVUpgrade : public engine::Component {
 public:
  InventoryRVUpgrade();
  ~InventoryRVUpgrade() override;

  void Initialize(IRewardedAdAdapter& rewardedAdAdapter);
  void OnRV();  // the button pressed
  void AddInventroyLevel();  // the video watched
  // The bag video levels raised from this button.
  int VideoLevelsAdded() const { return videoLevelsAdded_; }

 private:
  std::unique_ptr<RVButtonHandler> _upgradeRVButtonHanlder;
  IRewardedAdAdapter* _rewardedAdAdapter = nullptr;
  int videoLevelsAdded_ = 0;
};

// The bag's pop-up: its increase, and the video button that makes the bag bigger still.
class InventoryUpgradePopup : public UpgradePopup {
 public:
  static constexpr const char* CAPACITY_SHOWN = "+5";

  engine::Ref<InventoryRVUpgrade> inventoryRVUpgrade;  // set by the look: the video button

  void Initialize(IRewardedAdAdapter* rewardedAdAdapter, IPlayerDataAdapter* playerDataAdapter) override;
  void SetUpgradeId(int id);

 private:
  int _id = 0;
};

class UpgradeCompleteSequencePlayer : public engine::Lifetime {
 public:
  static constexpr const char* POP_UP_FOLDER = "UI/PopUp/Upgrade/";
  static constexpr int FALLBACK_POP_UP_ID = 99001;
  static constexpr float GUIDE_EFFECT_DELAY = 1.5f;
  static constexpr float GUIDE_END_DELAY = 1;
  static constexpr float NO_SHOW_DELAY = 0.1f;
  static constexpr int LEVEL_UP_FX = 13;
  static constexpr int LEVEL_UP_SFX = 2;

  engine::Subject<engine::Unit> OnUpgradeCompleteSequenceDone;
  engine::Subject<engine::Unit> OnPopUpClosed;

  void Inject(GuideCameraController& guideCameraController, std::vector<DragonWorkPlace*> workPlaces,
              PlayerPowerUpAnimationPlayer* playerPowerUpAnimationPlayer, IRewardedAdAdapter* rewardedAdAdapter,
              IPlayerDataAdapter* playerDataAdapter);

  void Play(const UpgradeData& upgrade);
  // The pop-up open now, if any (what the tests and the automated player press).
  UpgradeResultContext* OpenPopUpContext() const { return popUpContext_.get(); }

  void OpenPopUp(int upgradeId);
  void PlayPlayerPowerUp();
  void PlayWorkerDragonLevelUp(DragonWorkPlaceType type);
  void PlayTransporterDragonLevelUp(DragonWorkPlaceType type);
  void PlayLevelUpEffect(DragonWorkPlaceType type);
  DragonWorkPlace* FindWorkPlace(DragonWorkPlaceType type) const;
  DragonSlot* GetWorkerDragon(DragonWorkPlaceType type) const;
  DragonSlot* GetTransporterDragon(DragonWorkPlaceType type) const;

 private:
  engine::Object* InstantiatePopUp(int upgradeId);
  void InitUpgradePopup(engine::Object& popUp, int upgradeId);
  void Done();
  engine::Routine GuideShow(engine::Ref<engine::Object> target, DragonWorkPlaceType type);
  engine::Routine TransporterShow(engine::Ref<engine::Object> body);
  engine::Routine EndAfter(float seconds);

  GuideCameraController* _guideCameraController = nullptr;
  PlayerPowerUpAnimationPlayer* _playerPowerUpAnimationPlayer = nullptr;
  std::vector<DragonWorkPlace*> _workPlaces;
  UpgradeMerchantDatabase* _upgradeMerchantDatabase = nullptr;
  IRewardedAdAdapter* _rewardedAdAdapter = nullptr;
  IPlayerDataAdapter* _playerDatabaseAdapter = nullptr;
  std::shared_ptr<UpgradeResultContext> popUpContext_;
  engine::Ref<engine::Object> popUp_;
  UpgradeData playing_;
  engine::Lifetime playWork_;  // the subscriptions of the sequence playing now
};

}  // namespace tollmere
