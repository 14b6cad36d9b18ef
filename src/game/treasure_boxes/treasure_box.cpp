/*
 * Counts blows down to zero, then opens the box and raises OnOpened at once and
 * OnOpenAnimationDone when a timer runs out. An opened box stays where it is until someone calls
 * Remove, which shrinks it and then destroys the object.
 */
#include "game/treasure_boxes/treasure_box.h"

#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/reactive/observe.h"
#include "engine/timeline/director.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

void TreasureBox::Hit() {
  // Blows on an open box do nothing, so OnOpened is raised once.
  if (hp_ <= 0) return;
  hp_--;
  glm::vec3 at = GetObject().Position();
  EventBroadcaster::Broadcast(Events::PlayFX(boxHitVFXId, at + glm::vec3(0, 1, 0)));
  EventBroadcaster::Broadcast(Events::PlaySFX(boxHitSFXId, at));
  if (hp_ == 0) {
    // Off the attack layers: the player stops swinging at an open box.
    GetObject().SetLayer(engine::Layers::Get(OPENED_LAYER));
    if (auto* director = openPlayableDirector.Get()) director->Play();
    // Timed apart from the director, so the end is announced even when no director is set.
    engine::Observe::Timer(OPEN_ANIMATION_TIME).Subscribe(*this, [this](int64_t) { OnOpenAnimationDone.OnNext(); });
    OnOpened.OnNext();
    return;
  }
  if (auto* a = animator.Get()) a->SetTrigger(HIT);
  if (engine::Object* mesh = boxMesh.Get()) engine::Tween::PunchScale(*mesh, glm::vec3(HIT_PUNCH), HIT_PUNCH_TIME);
}

void TreasureBox::Remove() {
  // A second call would start another shrink and destroy the object twice.
  if (removing_) return;
  removing_ = true;
  engine::Tween::Scale(GetObject(), 0, REMOVE_TIME).Ease(engine::Ease::InBack).OnComplete(*this, [this] {
    GetObject().Destroy();
  });
}

}  // namespace tollmere
