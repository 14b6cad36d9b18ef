/*
 * Starts the particle, the first sound and the hatch clip as soon as the sequence is asked for;
 * only the burst waits inside the returned tween. So GetEvolutionSequence must be called when the
 * hatching is due, not ahead of time.
 */
#include "game/alpha/egg_evolution_sequence_overrider.h"

#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

glm::vec3 EggEvolutionSequenceOverrider::FxPosition() {
  engine::Object* at = fxPoint.Get();
  return (at ? *at : GetObject()).Position();
}

engine::Tween EggEvolutionSequenceOverrider::GetEvolutionSequence() {
  if (auto* particle = evolutionParticle.Get()) particle->Play();
  EventBroadcaster::Broadcast(Events::PlaySFX(sfxId, FxPosition()));
  EggRenderer* egg = eggRenderer.Get();
  if (egg) egg->PlayHatchAnimation();
  engine::Sequence hatching(*this);
  // Without an egg renderer the default time still paces the sequence, so the burst comes all the
  // same.
  hatching.AppendInterval(egg ? egg->hatchTime : EggRenderer::DEFAULT_HATCH_TIME).AppendCallback(*this, [this] {
    EventBroadcaster::Broadcast(Events::PlaySFX(hatchedSFXID, FxPosition()));
    EventBroadcaster::Broadcast(Events::PlayFX(fxId, FxPosition()));
  });
  return hatching;
}

}  // namespace tollmere
