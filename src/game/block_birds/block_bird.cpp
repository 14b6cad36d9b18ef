/*
 * Counts the trade value of the goods fed to a bird and sends the bird off once enough has landed.
 * BlockBird::Start calls the consumer's Init, which loads the saved progress and links display and
 * ring, and then subscribes to the consumer's two signals. Value is booked in Consume at the
 * handover, while eating and leaving wait for OnFlightEnd. FlyAway runs as a routine: completed_
 * bars a second run, and gone_, set at its end, is what frees the spawn point.
 */
#include "game/block_birds/block_bird.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/reactive/observe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/data/block_bird_database.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"

namespace tollmere {

// The display.

std::string BlockBirdUI::PaidText(float paid, float requirement) {
  // Paid is rounded down and asked is rounded up, so the text can't look complete too early: 49.5
  // of 50 reads "49/50".
  return fmt::format("{}/{}", static_cast<int>(std::trunc(paid)), static_cast<int>(std::ceil(requirement)));
}

void BlockBirdUI::LinkeConusmer(BlockBirdConsumer& consumer) {
  engine::Ref<BlockBirdConsumer> bird(consumer);
  consumer.consumeCountProperty().Subscribe(*this, [this, bird](float paid) {
    BlockBirdConsumer* c = bird.Get();
    if (!c) return;
    if (auto* text = leftText.Get()) text->SetText(PaidText(paid, c->MaxRequest()));
    if (auto* fill = leftFillImage.Get()) fill->settings.amount = c->GetProgress();
  });
  // Read once, at linking, so Init must fill kinds_ before it links the display. Two kinds show
  // row 2, none shows row 0, and more kinds than there are rows show no row.
  size_t kinds = consumer.RequestKinds().size();
  for (size_t i = 0; i < collectableRows.size(); i++)
    if (auto* row = collectableRows[i].Get()) row->SetActive(i == kinds);
}

// The consumer.

void BlockBirdConsumer::Init(int blockBirdId) {
  id_ = blockBirdId;
  if (!consumePoint) consumePoint = GetObject();
  database_ = DatabaseCenter::Get<BlockBirdDatabase>();
  collectables_ = DatabaseCenter::Get<CollectableDatabase>();
  kinds_.clear();
  wanted_.clear();
  if (database_) {
    requirement_ = database_->GetBlockBirdRequirement(id_);
    // A bird without a row asks for no kinds in particular: it takes whatever is on top of the bag.
    for (int known : database_->BirdIds())
      if (known == id_) kinds_ = database_->GetBlockBirdRequestKind(id_);
    consumeCountProperty_.SetAndForceNotify(database_->GetProgress(id_));
  }
  for (int kind : kinds_) wanted_.push_back({.itemId = kind, .amount = ASKED_AMOUNT});
  if (auto* ui = blockBirdUI.Get()) ui->LinkeConusmer(*this);
  if (auto* zone = beacon.Get()) {
    if (auto* controller = consumeController.Get()) {
      controller->consumer = this;
      controller->isTrashCan = kinds_.empty();
      zone->Link(*controller);
    }
    if (CheckRequirementsSatisfied())
      zone->Deactivate();
    else
      zone->Activate();
  }
}

const std::vector<ItemWithAmount>* BlockBirdConsumer::GetRequirements() const {
  return CheckRequirementsSatisfied() ? nullptr : &wanted_;
}

float BlockBirdConsumer::GetProgress() const {
  // A bird that asks nothing counts as full, which also avoids dividing by zero. The result can
  // pass 1: with 48 of 50 paid, a good worth 5 makes it 53 / 50 = 1.06.
  return requirement_ > 0 ? consumeCountProperty_.Value() / requirement_ : 1;
}

void BlockBirdConsumer::Consume(Collectable& collectable) {
  // The paying loop asks first and stops once the bird has had enough; a good handed over all the same is not
  // eaten but dropped beside the bird, loose, for the player to pick up again.
  if (CheckRequirementsSatisfied()) {
    engine::Object& good = collectable.GetObject();
    good.SetParent(nullptr);
    good.SetPosition(GetObject().Position() + glm::vec3(0, DROP_HEIGHT, 0));
    collectable.SetPhysical(true);
    collectable.SetCollectableByTrigger(true);
    collectable.SetRandomForce(DROP_FORCE_MIN, DROP_FORCE_MAX);
    return;
  }
  float value = 0;
  if (collectables_)
    if (const CollectableData* data = collectables_->GetCollectableData(collectable.Id())) value = data->tradeValue;
  // Booked before the good flies, so the next check already knows of it and the player isn't asked
  // to overpay while goods are in the air. A good without data adds 0 but is still eaten.
  consumeCountProperty_ = consumeCountProperty_.Value() + value;
  if (database_) database_->SetProgress(id_, consumeCountProperty_.Value());
  if (CheckRequirementsSatisfied())
    if (auto* zone = beacon.Get()) {
      zone->ForceExit();
      zone->Deactivate();
    }
  glm::vec3 to = consumePoint ? consumePoint->Position() : GetObject().Position();
  FlyIn(collectable, to, FLIGHT_TIME, ARC_HEIGHT, [this] { OnFlightEnd(); });
}

void BlockBirdConsumer::OnFlightEnd() {
  OnConsume.OnNext(engine::Unit{});
  // Complete with the last good that was on its way, not with the first to land after the value was reached.
  if (CheckRequirementsSatisfied() && GoodsInFlight() == 0) {
    // Saved before the signal that starts the departure, so a restart in the middle of the
    // farewell finds the bird already gone.
    if (database_) database_->SetUnlockState(id_, true);
    OnConsumeComplete.OnNext(engine::Unit{});
  }
}

// The bird.

bool BlockBird::IsBlocking() const {
  // Once started, the bird blocks until its farewell has ended, even though the save calls it
  // unlocked from the last landing on. Before that the save decides, and without a database the
  // bird blocks.
  if (started_) return !gone_;
  auto* database = DatabaseCenter::Get<BlockBirdDatabase>();
  return !(database && database->IsUnlock(id));
}

void BlockBird::Start() {
  started_ = true;
  SetFace(defaultFace);
  auto* database = DatabaseCenter::Get<BlockBirdDatabase>();
  if (database && database->IsUnlock(id)) {
    gone_ = true;
    GetObject().SetActive(false);
    return;
  }
  BlockBirdConsumer* consumer = blockBirdConsumer.Get();
  if (!consumer) {
    engine::Log::Error("Block bird {} has no consumer", id);
    return;
  }
  consumer->Init(id);
  consumer->OnConsumeComplete.First().Subscribe(*this, [this] { StartRoutine(FlyAway()); });
  // The last good is still eaten: OnFlightEnd sends OnConsume before OnConsumeComplete, and
  // completed_ is set only once FlyAway begins.
  consumer->OnConsume.Where([this] { return !completed_; }).Subscribe(*this, [this] { OnEat(); });
  // Paid in full before a restart (the last good was in the air when the game ended): it has had enough, so it
  // leaves now rather than sit on the spawn point for ever.
  if (consumer->CheckRequirementsSatisfied()) {
    if (database) database->SetUnlockState(id, true);
    StartRoutine(FlyAway());
  }
}

void BlockBird::SetFace(const std::shared_ptr<const engine::Model>& face) {
  if (!face) return;
  if (auto* renderer = faceMeshRenderer.Get()) renderer->model = face;
}

void BlockBird::OnEat() {
  if (auto* animator = birdAnimator.Get()) animator->SetTrigger(EAT);
  // Every good plays the eating animation, but chirps are held apart by CHIRP_HOLD: of goods
  // landing at 0, 0.5 and 1 seconds only the first chirps, and one at 1.6 chirps again.
  if (chirpHeld_) return;
  EventBroadcaster::Broadcast(Events::PlaySFX(chirpSFXId, GetObject().Position()));
  chirpHeld_ = true;
  engine::Observe::Timer(CHIRP_HOLD).First().Subscribe(chirpHold_, [this] { chirpHeld_ = false; });
}

engine::Routine BlockBird::Move(engine::Object& o, glm::vec3 to, float time) {
  // The flag lives in the routine's own frame and the callback writes to it by reference, so the
  // routine has to stay suspended until the tween has completed.
  bool done = false;
  engine::Tween::Move(o, to, time).Ease(engine::Ease::Linear).OnComplete(*this, [&done] { done = true; });
  co_await engine::Until([&done] { return done; });
}

engine::Routine BlockBird::FlyAway() {
  if (completed_) co_return;
  completed_ = true;
  for (auto& shown : consumeObjects)
    if (auto* o = shown.Get()) o->SetActive(false);
  if (auto* animator = birdAnimator.Get()) animator->SetTrigger(HAPPY);
  if (auto* hearts = heartParticle.Get()) {
    hearts->GetObject().SetActive(true);
    hearts->Play();
  }
  SetFace(happyFace);
  co_await engine::Seconds(HAPPY_TIME);

  if (auto* animator = birdAnimator.Get()) animator->SetTrigger(FLY);
  EventBroadcaster::Broadcast(Events::PlaySFX(flySFXId, GetObject().Position()));
  co_await engine::Seconds(TAKE_OFF_TIME);

  if (auto* c = collider.Get()) c->SetActive(false);
  engine::Object* model = birdObject.Get();
  engine::Object* away = flyAwayTransform.Get();
  if (model && away) {
    glm::vec3 d = away->Position() - model->Position();
    glm::vec3 flat(d.x, 0, d.z);
    // The first leg climbs to the full target height while covering only part of the way; the
    // second is level. From (0, 0, 0) to (30, 40, 0) the direction is (0.6, 0.8, 0), so with
    // _flyAddX at 20 the first leg ends at (12, 40, 0). Two equal positions give a zero direction,
    // as normalizing a zero vector would yield NaN.
    glm::vec3 n = glm::length(d) > 0 ? glm::normalize(d) : glm::vec3(0);
    // The yaw is measured from +z towards +x: a target straight along +x gives 90 degrees. With no
    // horizontal distance there is no heading, and the model keeps its own.
    if (glm::length(flat) > 0) model->SetEuler({0, glm::degrees(std::atan2(flat.x, flat.z)), 0});
    glm::vec3 at = model->Position();
    co_await Move(*model, {at.x + n.x * _flyAddX, away->Position().y, at.z + n.z * _flyAddZ}, FIRST_LEG_TIME);
    // Both refs are read again because either object may have gone during the first leg.
    if ((model = birdObject.Get()) && (away = flyAwayTransform.Get()))
      co_await Move(*model, away->Position(), SECOND_LEG_TIME);
  }
  if ((model = birdObject.Get())) engine::Tween::Scale(*model, 0, MODEL_SHRINK_TIME);
  bool shrunk = false;
  // Only this longer shrink is waited for; the model's own, started just before, ends within it.
  // Switching the object off and setting gone_ come after the wait, so the spawn point opens when
  // the bird is out of sight.
  engine::Tween::Scale(GetObject(), 0, BIRD_SHRINK_TIME).OnComplete(*this, [&shrunk] { shrunk = true; });
  co_await engine::Until([&shrunk] { return shrunk; });
  gone_ = true;
  GetObject().SetActive(false);
}

}  // namespace tollmere
