/*
 * Decides once, in Initialize, whether the spot has to wait, and if so hides it and listens for a
 * single evolution. That event leads through a short frame delay to Reveal, which shows the spot
 * under the guide camera, or directly when there is no guide. Inject must run first.
 */
#include "game/supplies/free_supply_reveal_sequence_player.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/goods/aligned_stock.h"
#include "game/supplies/free_supply_rv_firer.h"
#include "game/supplies/free_supply_sequence_handler.h"

namespace tollmere {

void FreeSupplyRevealSequencePlayer::Inject(World& world, AlphaDragonController* alpha, FreeSupplyRVFirer* spot,
                                            FreeSupplySequenceHandler* sequenceHandler, GuideCameraController* guide) {
  world_ = world;
  alpha_ = alpha;
  if (spot) spot_ = *spot;
  sequenceHandler_ = sequenceHandler;
  guide_ = guide;
}

void FreeSupplyRevealSequencePlayer::Initialize() {
  FreeSupplyRVFirer* spot = spot_.Get();
  // World ids up to 2 can hide the spot; with an id of 3 it is left as the scene has it.
  if (!spot || world_.id > FIRST_WORLD) return;
  if (!alpha_) {
    engine::Log::Warning("The free-supply spot stands on an island without an alpha dragon: it is shown from the start");
    return;
  }
  // On the islands before the first one too, it waits only while the dragon is below the level.
  if (alpha_->CurrentLevel() >= FIRST_LEVEL) return;
  // The sequence handler's Initialize fills this stock from the save, so it has to run before this
  // test for leftover goods to count.
  AlignedStock* stock = sequenceHandler_ ? sequenceHandler_->freeSupplyStock.Get() : nullptr;
  if (stock && !stock->IsEmpty()) return;
  spot->Deactivate();
  waiting_ = true;
  // The level filter stands before First, so an evolution to another level does not use up the
  // one-time subscription.
  alpha_->OnEvolvingSequenceDone.Where([](int level) { return level == FIRST_LEVEL; })
      .First()
      .Subscribe(*this, [this](int) { engine::StartRoutine(*this, RevealAfterFrames()); });
}

engine::Routine FreeSupplyRevealSequencePlayer::RevealAfterFrames() {
  co_await engine::Frames(FRAMES_AFTER_EVOLUTION);
  Reveal();
}

void FreeSupplyRevealSequencePlayer::Reveal() {
  waiting_ = false;
  FreeSupplyRVFirer* spot = spot_.Get();
  // A bundle pushed meanwhile has shown it already.
  if (!spot || spot->GetObject().ActiveSelf()) return;
  if (!guide_) {
    spot->Appear();
    return;
  }
  // The callback runs later, so it looks the spot up again and skips Appear, with its effect and
  // sound, if something else has shown it meanwhile.
  guide_->PlayCameraGuidingSequence(GUIDE_MOVE_TIME, spot->GetObject(), [this] {
    if (FreeSupplyRVFirer* s = spot_.Get(); s && !s->GetObject().ActiveSelf()) s->Appear();
  });
}

}  // namespace tollmere
