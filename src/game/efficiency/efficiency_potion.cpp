#include "game/efficiency/efficiency_potion.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"
#include "game/foundation/save/save_store.h"
#include "game/foundation/util/util.h"
#include "game/player/player.h"

namespace tollmere {

void EfficiencyPotion::Spawn() {
  activated_ = false;
  GetObject().SetLocalScale(glm::vec3(0));
  glm::vec3 at = GetObject().Position();
  if (appearFXId >= 0) EventBroadcaster::Broadcast(Events::PlayFX(appearFXId, at));
  if (appearSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(appearSFXId, at));
  engine::Tween::Scale(GetObject(), 1.f, GROW_SECONDS).OnComplete(*this, [this] { activated_ = true; });
}

void EfficiencyPotion::OnTriggerEnter(engine::Collider& other) {
  if (!activated_) return;
  // The player's own collider only: its reach and its swing, on child objects, are no walk into the potion.
  Player* player = other.GetObject().Get<Player>();
  if (!player) return;
  activated_ = false;
  ArcPath::TweenArcPath(GetObject(), player->GetObject().Position(), FLIGHT_SECONDS, ARC_HEIGHT)
      .OnComplete(*this, [this] { Arrive(); });
  engine::Tween::Scale(GetObject(), 0.f, SHRINK_SECONDS);
}

void EfficiencyPotion::Arrive() {
  glm::vec3 at = GetObject().Position();
  if (pickUpFXId >= 0) EventBroadcaster::Broadcast(Events::PlayFX(pickUpFXId, at));
  if (pickUpSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(pickUpSFXId, at));
  onPlayerTrigger_.OnNext();
  engine::Tween::Kill(GetObject());
  // Recycling ends this clone's subscriptions, so its next life is heard by its next dropper only.
  ObjectPool::Recycle(GetObject());
}

bool EfficiencyPotionGenerator::IsFirstTrigger() { return Prefs::GetInt(FIRST_PICK_UP_KEY) == 0; }

void EfficiencyPotionGenerator::Init() {
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  template_ = resources.LoadTemplate(TEMPLATE_PATH);
  if (template_) ObjectPool::CreatePool(*template_, POOL_SIZE);
  potions_ = DatabaseCenter::Get<EfficiencyBuffDataBase>();
}

EfficiencyPotion* EfficiencyPotionGenerator::GenerateEfficiencyPotion(glm::vec3 at) {
  if (!template_) Init();
  if (!template_) {
    engine::Log::Warning("No potion to drop: {} is missing", TEMPLATE_PATH);
    return nullptr;
  }
  auto* potion = ObjectPool::Spawn<EfficiencyPotion>(*template_, at);
  if (!potion) return nullptr;
  potion->Spawn();
  // Heard while both are there: the clone's life ends with its recycling, the dropper's with its island.
  engine::Subscription heard = potion->OnPlayerTrigger().Subscribe(*potion, [this] { PickedUp(); });
  engine::Tie dropperEnds = OnEnd([heard]() mutable { heard.Dispose(); });
  potion->OnEnd([dropperEnds]() mutable { dropperEnds.Cut(); });
  return potion;
}

void EfficiencyPotionGenerator::PickedUp() {
  if (!potions_) potions_ = DatabaseCenter::Get<EfficiencyBuffDataBase>();
  if (potions_) potions_->SetEfficiencyItemCount(potions_->EfficiencyItemCount() + 1);
  if (!IsFirstTrigger()) return;
  // Stored at the pick-up itself: a guide that cannot show must not make the next potion explain itself again.
  Prefs::SetInt(FIRST_PICK_UP_KEY, 1);
  if (auto* guide = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(GUIDE_PATH))
    engine::Instantiate(*guide);
}

}  // namespace tollmere
