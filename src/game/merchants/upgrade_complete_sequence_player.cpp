/*
 * Plays the aftermath of one bought upgrade, from Play to the closing signal sent by Done. Play
 * opens the pop-up, the closing of its context raises OnPopUpClosed, and the upgrade's type then
 * picks a show; with nothing to display, a short wait takes the show's place. Subscriptions and
 * routines hang on playWork_, which the next Play ends first. Inject has to come before Play,
 * since the camera, work places, adapters and database are taken there. The bag's pop-up adds a
 * rewarded video, reached through the shared context.
 */
#include "game/merchants/upgrade_complete_sequence_player.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/ads/ad_positions.h"
#include "game/ads/brisel_manager.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/ads/rv_button_handler.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/player/player_celebrations.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/transport.h"
#include "game/workers/worker_dragon.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {

namespace {
constexpr ZQXRVPositionName BAG_VIDEO = ZQXRVPositionName::RV_GetBagIncrease;

// A worker goes about its work away from its slot: the show is at the dragon, or at the slot of one counted as
// hatched without a body.
engine::Object& ShownDragon(DragonSlot& slot) {
  WorkerDragon* worker = slot.GetWorkerDragon();
  return worker ? worker->GetObject() : slot.GetObject();
}
}

// The bag's video button.

InventoryRVUpgrade::InventoryRVUpgrade() = default;
// Defined here because the header only forward-declares RVButtonHandler, and unique_ptr needs the
// complete type to delete it.
InventoryRVUpgrade::~InventoryRVUpgrade() = default;

void InventoryRVUpgrade::Initialize(IRewardedAdAdapter& rewardedAdAdapter) {
  _rewardedAdAdapter = &rewardedAdAdapter;
  BriselEvent::LogEvent("RV_ButtonShow", "AD", PositionName(BAG_VIDEO));
  _upgradeRVButtonHanlder = std::make_unique<RVButtonHandler>(rewardedAdAdapter, 0, "", BAG_VIDEO);
  // The level rises in this callback, not in OnRV: pressing the button merely asks the handler for
  // a video.
  _upgradeRVButtonHanlder->AddRVEvent([this] { AddInventroyLevel(); }, &GetObject());
}

void InventoryRVUpgrade::OnRV() {
  BriselEvent::LogEvent("RV_ButtonClick", "AD", PositionName(BAG_VIDEO));
  if (_upgradeRVButtonHanlder) _upgradeRVButtonHanlder->OnRV();
}

void InventoryRVUpgrade::AddInventroyLevel() {
  // The player's bag hears the database and grows at once.
  if (auto* status = DatabaseCenter::Get<PlayerStatusDatabase>()) status->IncreaseInventoryRVLevel();
  videoLevelsAdded_++;
}

// The bag's pop-up.

void InventoryUpgradePopup::Initialize(IRewardedAdAdapter* rewardedAdAdapter, IPlayerDataAdapter* playerDataAdapter) {
  UpgradePopup::Initialize(rewardedAdAdapter, playerDataAdapter);
  // The context must already be in the holder, as OpenPopUp arranges before it calls
  // InitUpgradePopup. Without one the button is still initialized, but no pop-up widget learns of
  // the video.
  auto* holder = GetObject().Get<UpgradeResultHolder>();
  std::shared_ptr<UpgradeResultContext> context = holder ? holder->Context.Value() : nullptr;
  if (context) context->Capacity = CAPACITY_SHOWN;
  InventoryRVUpgrade* button = inventoryRVUpgrade.Get();
  // Leaving here keeps VideoOffered at its default false, so the context never offers a video that
  // nothing could play.
  if (!rewardedAdAdapter || !button) return;
  button->Initialize(*rewardedAdAdapter);
  if (context) {
    context->VideoOffered = true;
    context->watchVideo.Subscribe(*button, [button] { button->OnRV(); });
  }
}

void InventoryUpgradePopup::SetUpgradeId(int id) {
  _id = id;
  auto* holder = GetObject().Get<UpgradeResultHolder>();
  if (!holder || !holder->Context.Value()) return;
  if (auto* merchants = DatabaseCenter::Get<UpgradeMerchantDatabase>())
    if (const UpgradeResources* resources = merchants->GetUpgradeResources(id)) holder->Context.Value()->Icon = resources->icon;
  holder->Context.Value()->Capacity = CAPACITY_SHOWN;
}

// The sequence.

void UpgradeCompleteSequencePlayer::Inject(GuideCameraController& guideCameraController,
                                           std::vector<DragonWorkPlace*> workPlaces,
                                           PlayerPowerUpAnimationPlayer* playerPowerUpAnimationPlayer,
                                           IRewardedAdAdapter* rewardedAdAdapter,
                                           IPlayerDataAdapter* playerDataAdapter) {
  _guideCameraController = &guideCameraController;
  _workPlaces = std::move(workPlaces);
  _playerPowerUpAnimationPlayer = playerPowerUpAnimationPlayer;
  _rewardedAdAdapter = rewardedAdAdapter;
  _playerDatabaseAdapter = playerDataAdapter;
  _upgradeMerchantDatabase = DatabaseCenter::Get<UpgradeMerchantDatabase>();
}

void UpgradeCompleteSequencePlayer::Play(const UpgradeData& upgrade) {
  // Ends what an earlier sequence left subscribed or running, so that its late callbacks cannot
  // act on the new upgrade.
  playWork_.EndWork();
  // Kept as a copy, because the callback below reads it only once the pop-up has closed, when the
  // caller's reference may be gone.
  playing_ = upgrade;
  // Subscribed before the pop-up opens: when no pop-up can be made, OpenPopUp closes the context
  // at once and OnPopUpClosed fires inside that call.
  OnPopUpClosed.First().Subscribe(playWork_, [this] {
    // Each branch has to reach Done in the end, with or without a show. The merchant's controller
    // waits for that signal before it fetches the next upgrade, so a new type needs its own case
    // here.
    switch (playing_.upgradeType) {
      case UpgradeType::Inventory:
      case UpgradeType::Speed:
      case UpgradeType::Weapon:
        PlayPlayerPowerUp();
        break;
      case UpgradeType::Worker:
        PlayWorkerDragonLevelUp(playing_.workPlaceType);
        break;
      case UpgradeType::Transporter:
        PlayTransporterDragonLevelUp(playing_.workPlaceType);
        break;
    }
  });
  OpenPopUp(upgrade.id);
}

engine::Object* UpgradeCompleteSequencePlayer::InstantiatePopUp(int upgradeId) {
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  auto named = [&](int id) -> const engine::Template* {
    if (!_upgradeMerchantDatabase) return nullptr;
    return resources.LoadTemplate(std::string(POP_UP_FOLDER) + _upgradeMerchantDatabase->GetPopUpName(id));
  };
  // Two tries: an upgrade whose own template does not load takes the one named for 99001. Without
  // the database both tries give null and no pop-up appears.
  const engine::Template* popUp = named(upgradeId);
  if (!popUp) popUp = named(FALLBACK_POP_UP_ID);
  if (!popUp) {
    engine::Log::Error("No result pop-up for upgrade {}, nor the one of upgrade {}", upgradeId, FALLBACK_POP_UP_ID);
    return nullptr;
  }
  return &engine::Instantiate(*popUp);
}

void UpgradeCompleteSequencePlayer::OpenPopUp(int upgradeId) {
  // Paired with the unlock in the OnClosed callback, which also runs when there is no pop-up,
  // through the Close at the end.
  MutexSequenceManager::LockJoystick();
  // A fresh context for each pop-up, so no subscriber or value of the previous one carries over.
  // The holder shares its ownership with this player.
  popUpContext_ = std::make_shared<UpgradeResultContext>();
  UpgradeResultContext& context = *popUpContext_;
  context.UpgradeId = upgradeId;
  context.Type = static_cast<int>(playing_.upgradeType);
  if (_upgradeMerchantDatabase)
    if (const UpgradeResources* resources = _upgradeMerchantDatabase->GetUpgradeResources(upgradeId)) {
      context.Icon = resources->icon;
      context.DescriptionKey = resources->shortDescriptionKey;
    }
  engine::Object* popUp = InstantiatePopUp(upgradeId);
  popUp_ = popUp;
  if (popUp)
    if (auto* holder = popUp->Get<UpgradeResultHolder>()) holder->Context = popUpContext_;
  // In place before SetIsOpen and Close, since either may lead to closing. Inside, the joystick is
  // released and the pop-up destroyed before OnPopUpClosed goes out, so the show that follows
  // starts from a clear screen and may take its own lock.
  context.OnClosed().First().Subscribe(playWork_, [this] {
    MutexSequenceManager::UnlockJoystick();
    if (engine::Object* shown = popUp_.Get()) shown->Destroy();
    OnPopUpClosed.OnNext(engine::Unit{});
  });
  context.SetIsOpen(true);
  if (popUp)
    InitUpgradePopup(*popUp, upgradeId);
  else
    context.Close();  // nothing to show: the sequence goes on
}

void UpgradeCompleteSequencePlayer::InitUpgradePopup(engine::Object& popUp, int upgradeId) {
  // A pop-up without logic of its own is complete with what the context already holds. For the
  // bag, SetUpgradeId follows Initialize and fills in the icon by id.
  auto* logic = popUp.Get<UpgradePopup>();
  if (!logic) return;
  logic->Initialize(_rewardedAdAdapter, _playerDatabaseAdapter);
  if (auto* bag = dynamic_cast<InventoryUpgradePopup*>(logic)) bag->SetUpgradeId(upgradeId);
}

void UpgradeCompleteSequencePlayer::Done() { OnUpgradeCompleteSequenceDone.OnNext(engine::Unit{}); }

void UpgradeCompleteSequencePlayer::PlayPlayerPowerUp() {
  PlayerPowerUpAnimationPlayer* powerUp = _playerPowerUpAnimationPlayer;
  if (!powerUp) {
    // The short wait keeps Done out of the pop-up's closing callback: the sequence ends about 0.1
    // seconds later instead of within the same call.
    engine::StartRoutine(playWork_, EndAfter(NO_SHOW_DELAY));
    return;
  }
  MutexSequenceManager::LockJoystick();
  // Subscribed before Play, so an animation that finishes at once is still heard. Done comes
  // before the unlock, so its listeners are called while this lock is still held.
  powerUp->OnPowerUpAnimationDone.First().Subscribe(playWork_, [this] {
    Done();
    MutexSequenceManager::UnlockJoystick();
  });
  powerUp->Play();
}

DragonWorkPlace* UpgradeCompleteSequencePlayer::FindWorkPlace(DragonWorkPlaceType type) const {
  // The first match in the injected order wins. Places that are hidden or locked are passed over,
  // so the camera is not sent to one the player has not opened.
  for (DragonWorkPlace* place : _workPlaces)
    if (place && place->IsRevealed() && !place->Locked() && place->workPlaceType == type) return place;
  return nullptr;
}

DragonSlot* UpgradeCompleteSequencePlayer::GetWorkerDragon(DragonWorkPlaceType type) const {
  DragonWorkPlace* place = FindWorkPlace(type);
  if (!place || !place->SlotsGroup()) return nullptr;
  // The first open slot with a dragon is enough, as it only gives the camera a target;
  // PlayLevelUpEffect covers the others.
  for (DragonSlot* slot : place->SlotsGroup()->Slots())
    if (slot && slot->IsOpen() && slot->HasDragon()) return slot;
  return nullptr;
}

DragonSlot* UpgradeCompleteSequencePlayer::GetTransporterDragon(DragonWorkPlaceType type) const {
  DragonWorkPlace* place = FindWorkPlace(type);
  if (!place || !place->SlotsGroup()) return nullptr;
  for (DragonSlot* slot : place->SlotsGroup()->Slots()) {
    if (!slot || !slot->IsOpen() || !slot->HasDragon()) continue;
    // Unlike GetWorkerDragon, this needs the dragon's body, because the TransporterDragon
    // component sits on it. A slot counted as hatched without a body is skipped.
    WorkerDragon* worker = slot->GetWorkerDragon();
    if (worker && worker->GetObject().Get<TransporterDragon>()) return slot;
  }
  return nullptr;
}

void UpgradeCompleteSequencePlayer::PlayWorkerDragonLevelUp(DragonWorkPlaceType type) {
  DragonSlot* target = GetWorkerDragon(type);
  if (!target || !_guideCameraController) {
    engine::StartRoutine(playWork_, EndAfter(NO_SHOW_DELAY));
    return;
  }
  // The routine gets a Ref rather than a pointer, as the dragon may be destroyed during the waits.
  engine::StartRoutine(playWork_, GuideShow(engine::Ref<engine::Object>(ShownDragon(*target)), type));
}

void UpgradeCompleteSequencePlayer::PlayTransporterDragonLevelUp(DragonWorkPlaceType type) {
  DragonSlot* target = GetTransporterDragon(type);
  WorkerDragon* worker = target ? target->GetWorkerDragon() : nullptr;
  TransporterDragon* transporter = worker ? worker->GetObject().Get<TransporterDragon>() : nullptr;
  if (!transporter || !_guideCameraController) {
    engine::StartRoutine(playWork_, EndAfter(NO_SHOW_DELAY));
    return;
  }
  // The model, which flies: the camera and the effect follow it wherever the transporter is.
  engine::Object& body = transporter->rendererTransform ? *transporter->rendererTransform : transporter->GetObject();
  engine::StartRoutine(playWork_, TransporterShow(engine::Ref<engine::Object>(body)));
}

engine::Routine UpgradeCompleteSequencePlayer::TransporterShow(engine::Ref<engine::Object> body) {
  // The camera starts at 0 s, the effect plays at 1.5 s and the guide ends at 2.5 s. The body is
  // looked up again after the wait; if it is gone, the effect is left out but the guide still ends
  // and Done is still sent.
  if (engine::Object* shown = body.Get()) _guideCameraController->StartGuide(*shown);
  co_await engine::Seconds(GUIDE_EFFECT_DELAY);
  if (engine::Object* shown = body.Get()) {
    EventBroadcaster::Broadcast(Events::PlayFX(LEVEL_UP_FX, shown->Position(), shown));
    EventBroadcaster::Broadcast(Events::PlaySFX(LEVEL_UP_SFX, shown->Position()));
  }
  co_await engine::Seconds(GUIDE_END_DELAY);
  _guideCameraController->EndGuide();
  Done();
}

void UpgradeCompleteSequencePlayer::PlayLevelUpEffect(DragonWorkPlaceType type) {
  DragonWorkPlace* place = FindWorkPlace(type);
  if (!place || !place->SlotsGroup()) return;
  // The camera shows one dragon, but the upgrade holds for the whole work place: with four slots,
  // three of them open and hatched, three effects and three sounds play, each where its dragon is
  // now.
  for (DragonSlot* slot : place->SlotsGroup()->Slots()) {
    if (!slot || !slot->IsOpen() || !slot->HasDragon()) continue;
    glm::vec3 at = ShownDragon(*slot).Position();
    EventBroadcaster::Broadcast(Events::PlayFX(LEVEL_UP_FX, at));
    EventBroadcaster::Broadcast(Events::PlaySFX(LEVEL_UP_SFX, at));
  }
}

engine::Routine UpgradeCompleteSequencePlayer::GuideShow(engine::Ref<engine::Object> target, DragonWorkPlaceType type) {
  // Same timing as TransporterShow, 1.5 s and then 1 s, but the effects go by work place type, so
  // they play even if the camera's target has vanished.
  if (engine::Object* shown = target.Get()) _guideCameraController->StartGuide(*shown);
  co_await engine::Seconds(GUIDE_EFFECT_DELAY);
  PlayLevelUpEffect(type);
  co_await engine::Seconds(GUIDE_END_DELAY);
  // The guide ends before the sequence does, so the next sequence finds the camera free.
  _guideCameraController->EndGuide();
  Done();
}

engine::Routine UpgradeCompleteSequencePlayer::EndAfter(float seconds) {
  co_await engine::Seconds(seconds);
  Done();
}

}  // namespace tollmere
