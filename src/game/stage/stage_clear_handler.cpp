/*
 * Runs the end of an island as a chain in which each step starts the next: clear, delay, clear
 * screen, ad and egg hand-over, outro, load. The clear itself changes the records and saves them
 * before anything is shown, so the later steps are presentation around progress already made.
 * Steps that wait do so through one-shot subscriptions or a routine tied to this object. A missing
 * screen or egg sequence is skipped and the chain goes on.
 */
#include "game/stage/stage_clear_handler.h"

#include "engine/core/log.h"
#include "game/ads/ad_positions.h"
#include "game/ads/brisel_manager.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/save/auto_saver.h"
#include "game/player/joystick.h"
#include "game/stage/stage_clear_context.h"
#include "game/stage/stage_outro_player.h"

namespace tollmere {

void StageClearHandler::Inject(AlphaDragonController* alphaDragon, StageOuttroPlayer& outro,
                               StageClearContext& context, World& world, IWorldEggs* eggs,
                               IPetEggReceivingSequence* petEggSequence) {
  alphaDragon_ = alphaDragon;
  outro_ = &outro;
  context_ = &context;
  world_ = world;
  eggs_ = eggs;
  petEggSequence_ = petEggSequence;
}

void StageClearHandler::Initialize() {
  if (!alphaDragon_) return;
  alphaDragon_->OnStageClear.First().Subscribe(*this, [this] { OnStageClear(); });
}

void StageClearHandler::OnStageClear() {
  // The method is public as well as subscribed to the dragon. A second run would promote the world
  // again and skip an island.
  if (cleared_) return;
  cleared_ = true;
  EventBroadcaster::Broadcast(Events::StageClear{});
  Joystick::Lock();
  if (eggs_) eggs_->ClearContainers();
  // The egg is looked up by world_.id, which is this handler's own copy and goes on naming the
  // cleared island after CleanDatabases promotes the saved world.
  HandlePetEgg();
  CleanDatabases();
  // The promoted world, the cleared records and the emptied eggs reach the save together, now: a quit from here
  // on starts the next island, never a half-reset one.
  AutoSaver::Get().SaveNow();
  if (outro_) outro_->OnStageClear();
  engine::StartRoutine(*this, WaitForScreen());
}

void StageClearHandler::HandlePetEgg() {
  auto* pets = DatabaseCenter::Get<PetDatabase>();
  if (!pets) return;
  int id = pets->GetEggIdInWorld(world_.id);
  // An id of -1 means that the island has no pet egg, and the hand-over is then left out later.
  receivedPet_ = id == -1 ? nullptr : pets->GetPetData(id);
  // Only a pet still Unknown is marked as received. One in another state stays in receivedPet_, so
  // its hand-over plays all the same.
  if (receivedPet_ && receivedPet_->state == PetState::Unknown) pets->ReceiveEgg(id);
}

void StageClearHandler::CleanDatabases() {
  if (auto* status = DatabaseCenter::Get<PlayerStatusDatabase>()) status->PromoteWorld();
  if (auto* inventories = DatabaseCenter::Get<InventoryDatabase>()) inventories->ClearInventory();
  if (auto* alpha = DatabaseCenter::Get<AlphaDragonDatabase>()) alpha->ResetLevel();
  if (auto* supply = DatabaseCenter::Get<FreeSupplyDatabase>()) supply->ResetFreeSupplyCount();
  if (auto* eggs = DatabaseCenter::Get<EggMerchantDatabase>()) eggs->ResetCount();
  if (auto* payments = DatabaseCenter::Get<PlayerPaymentDatabase>()) payments->Reset();
  if (auto* invasions = DatabaseCenter::Get<InvasionDatabase>()) invasions->ResetInvasionCount();
}

engine::Routine StageClearHandler::WaitForScreen() {
  co_await engine::Seconds(SCREEN_DELAY);
  EnableStageClearScreen();
}

void StageClearHandler::EnableStageClearScreen() {
  if (!context_) {
    PlayOuttro();
    return;
  }
  context_->IsOpen = true;
  EventBroadcaster::Broadcast(Events::PlaySFX(CONFETTI_SFX_ID, glm::vec3(0)));
  // Close() raises OnClose at each tap of the button, whether or not the screen is still open.
  // First() lets one through, so a double tap can't start the outro twice.
  context_->OnClose.First().Subscribe(*this, [this] { PlayOuttro(); });
}

void StageClearHandler::PlayOuttro() {
  if (auto* manager = BriselManager::Instance()) manager->AddQaLog("CALL SHOW IS");
  BriselManager::ShowAdsIS(ZQXIVAdPositionName::IV_Success);
  if (!receivedPet_ || !petEggSequence_) {
    PlayStageOuttro();
    return;
  }
  petEggSequence_->Play(*receivedPet_).First().Subscribe(*this, [this] { PlayStageOuttro(); });
}

void StageClearHandler::PlayStageOuttro() {
  // Saves again here, after the ad call and any egg hand-over, since the save made at the clear
  // came before both.
  AutoSaver::Get().SaveAll();
  EventBroadcaster::Broadcast(Events::StageOutroStart{});
  if (!outro_) return;
  // Subscribed before the outro starts, so that its end can't be raised unheard. The stick locked
  // in OnStageClear is released here, just before the load.
  outro_->OnOutroDone.First().Subscribe(*this, [this] {
    Joystick::Unlock();
    auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
    // The saved world was already promoted in CleanDatabases, so it is used as it is. Without a
    // status record the number is worked out instead: clearing world 3 loads world 4.
    int next = status ? status->GetWorld() : world_.id + 1;
    if (loadWorld)
      loadWorld(next);
    else
      WorldSceneManager::Instance().LoadWorldScene(next, false);
  });
  outro_->PlayStageOutro();
}

}  // namespace tollmere
