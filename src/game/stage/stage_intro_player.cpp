/*
 * Either anchors the ship for an island already visited or plays the arrival from sailing in to
 * landing. The arrival is a chain of callbacks: the ship's arrival starts the leap, and the leap's
 * clip event or a timer leads to the landing, which undoes what the start set up. Unloading the
 * goods begins at the landing and runs on over later frames while the player is already free to
 * move. A hook before each save covers that stretch. The flags isPlaying_, landed_ and unloading_
 * keep the overlapping parts apart.
 */
#include "game/stage/stage_intro_player.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/head_start_database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/goods/world_head_start_stock.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/player/player_mesh_control.h"
#include "game/stage/root_motion_applier.h"
#include "game/stage/ship_controller.h"
#include "game/stage/transition_overlay_canvas.h"
#include "game/stage/world_way_point_manager.h"

namespace tollmere {

void StageIntroPlayer::Inject(World& world, WorldHeadStartStock* headStartStock, ShipController* ship,
                              WorldWayPointManager* wayPoints, Player* player, PlayerMeshControl* meshControl,
                              CameraManager* cameras, TransitionOverlayCanvas* overlay, IHeadStartEggs* eggs) {
  world_ = world;
  headStartStock_ = headStartStock ? headStartStock->GetAlignedStock() : nullptr;
  ship_ = ship;
  wayPoints_ = wayPoints;
  player_ = player;
  meshControl_ = meshControl;
  if (meshControl) animator_ = meshControl->BasicAnimator();
  if (cameras) softCamera_ = cameras->playerSoftCamera;
  overlay_ = overlay;
  eggs_ = eggs;
}

void StageIntroPlayer::Initialize() {
  auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
  // The flag is set at the landing, not at the start, so an intro cut short plays again from the
  // beginning at the next load.
  if (status && status->IsIntroShown()) {
    if (ship_) {
      ship_->AnchorShip();
      ship_->EnableBlocker();
    }
    return;
  }
  PlayStageIntro();
}

void StageIntroPlayer::PlayStageIntro() {
  // Checked before the stick is locked or anything is moved, so returning here leaves the island
  // playable.
  if (!ship_ || !player_ || !meshControl_) {
    engine::Log::Error("The stage intro has no ship or no player: the island opens without it");
    return;
  }
  isPlaying_ = true;
  Joystick::Lock();
  EventBroadcaster::Broadcast(Events::StageIntroStart{});
  if (softCamera_) {
    softCamera_->follow = player_->GetObject();
    softCamera_->SetEnabled(true);
  }
  LoadShipStocks();
  ship_->DisableBlocker();
  engine::Object& body = player_->GetObject();
  if (player_->rigidbody) player_->rigidbody->SetKinematic(true);  // it rides the deck, not the sea
  ship_->Board(body);
  // Comes after boarding, so that the clip's motion shifts the body from its place on the deck
  // point. OnLand removes this component again.
  if (animator_) animator_->GetObject().Add<RootMotionApplier>().Set(*animator_, body);
  meshControl_->SetTrigger(PLAY_INTRO);
  // Subscribed before Income(), because a ship without a path reports its arrival inside that
  // call.
  ship_->OnArrive().First().Subscribe(*this, [this] { OnShipArrive(); });
  // Stays subscribed for the lifetime of this object; the handler itself does nothing unless goods
  // are being unloaded.
  if (auto* inventories = DatabaseCenter::Get<InventoryDatabase>())
    inventories->OnBeforeSave().Subscribe(*this, [this] { KeepHeadStartInSave(); });
  ship_->Income();
  if (overlay_) overlay_->FadeIn();
}

void StageIntroPlayer::LoadShipStocks() {
  auto* starts = DatabaseCenter::Get<HeadStartDatabase>();
  AlignedStock* hold = ship_ ? ship_->ShipStock() : nullptr;
  if (!starts) return;
  if (eggs_) eggs_->ClearHeadStartEggs();
  for (auto [id, amount] : starts->GetHeadStartData(world_.id)) {
    for (int i = 0; i < amount; i++) {
      if (id == HeadStartDatabase::EGG_ID) {
        if (eggs_) eggs_->LoadHeadStartEgg();
        continue;
      }
      // Leaves only the loop for this one good. Later entries are still read, because eggs go to
      // their own place and need no hold.
      if (!hold) break;
      if (Collectable* good = CollectableManager::Instantiate(id)) hold->Load(*good);
    }
  }
}

void StageIntroPlayer::OnShipArrive() {
  if (!player_) return;
  engine::Object& body = player_->GetObject();
  if (wayPoints_ && !wayPoints_->playerOutroPath.empty()) {
    glm::vec3 target = wayPoints_->playerOutroPath.back();
    // Aims at the last point of the outro path but at the body's own height, so the player turns
    // without tilting.
    player_->LookAt(glm::vec3(target.x, body.Position().y, target.z));
  }
  if (meshControl_) meshControl_->SetTrigger(JUMP_DOWN);
  // Without an animator no landing event can come, so the landing follows at once.
  if (!animator_) {
    OnLand();
    return;
  }
  animator_->OnEvent(std::string(LAND_EVENT), *this, [this](const engine::ClipEvent&) { OnLand(); });
  // The timer runs beside the event and isn't cancelled by it. Whichever comes second finds
  // landed_ set and does nothing.
  engine::StartRoutine(*this, LandAtTheLatest());
}

// The leap's landing event can be passed over by a frame that leaves the leap early; without a landing the
// player would go on riding the leap's motion off the island with the stick locked.
engine::Routine StageIntroPlayer::LandAtTheLatest() {
  co_await engine::Seconds(LEAP_AT_MOST_SECONDS);
  OnLand();
}

void StageIntroPlayer::OnLand() {
  if (landed_) return;
  landed_ = true;
  // Set before the routine starts, since the routine clears it at its end: with an empty hold that
  // end may come within StartRoutine, and setting it afterwards would leave it on. It also has to
  // be on before SetIntroShown, because from then on a save must include goods still aboard.
  unloading_ = true;
  engine::StartRoutine(*this, MoveHeadStartStocks());
  if (meshControl_) meshControl_->SetTrigger(INTRO_DONE);
  if (player_) {
    player_->GetObject().SetParent(nullptr, true);
    if (player_->rigidbody) player_->rigidbody->SetKinematic(false);
  }
  // Destroying the component removes its move handler, so that clips played on shore no longer
  // push the body.
  if (animator_)
    if (auto* applier = animator_->GetObject().Get<RootMotionApplier>()) applier->Destroy();
  if (auto* status = DatabaseCenter::Get<PlayerStatusDatabase>()) status->SetIntroShown();
  if (softCamera_) softCamera_->SetEnabled(false);
  if (ship_) ship_->EnableBlocker();
  Joystick::Unlock();
  isPlaying_ = false;
  EventBroadcaster::Broadcast(Events::StageIntroDone{.worldId = world_.id});
}

// Moves one good per frame from the top of the hold, so three goods take three waits before
// unloading_ falls. It ends at once if there is no hold or no stock to move to.
engine::Routine StageIntroPlayer::MoveHeadStartStocks() {
  AlignedStock* hold = ship_ ? ship_->ShipStock() : nullptr;
  while (hold && headStartStock_ && !hold->IsEmpty()) {
    Collectable* top = hold->Peek();
    if (Collectable* good = hold->Release(top->Id())) headStartStock_->Stock(*good);
    co_await engine::NextFrame();
    // Fetched again after the wait, because the ship may have been destroyed during the frame.
    hold = ship_ ? ship_->ShipStock() : nullptr;
  }
  unloading_ = false;
}

// A save while the goods are still moving ashore writes them all to the head-start stock, each once: the intro
// is over by then, so nothing brings them back on the ship.
void StageIntroPlayer::KeepHeadStartInSave() {
  if (!unloading_ || !headStartStock_) return;
  auto* inventories = DatabaseCenter::Get<InventoryDatabase>();
  AlignedStock* hold = ship_ ? ship_->ShipStock() : nullptr;
  if (!inventories) return;
  // One entry per good, so repeated ids are kept: two goods ashore and three aboard give five ids.
  // A good leaves the hold and enters the stock without a wait between, so a save on another frame
  // finds it in just one of them.
  std::vector<int> ids;
  for (Collectable* good : headStartStock_->GetInventory()) ids.push_back(good->Id());
  if (hold)
    for (Collectable* good : hold->GetInventory()) ids.push_back(good->Id());
  inventories->UpdateInventory(IdGenerator::Stock::HeadStart(world_.id), ids);
}

void StageIntroPlayer::Dispose() {
  // Unlocks only for an intro cut short. After the landing the stick is already free, and a lock
  // held then belongs to someone else.
  if (isPlaying_) Joystick::Unlock();
  isPlaying_ = false;
  EndWork();
}

}  // namespace tollmere
