/*
 * Shows the efficiency buff on a worker and hands the buff itself to the workers, both driven by
 * the same pair of enabled and disabled events. The effect component starts or ends its show on
 * each event, and also looks at the buff its worker holds when it is enabled, so a worker that
 * comes late catches up. The firer separately adds the buff to its workers or removes it. The flag
 * _isPlay keeps a repeated start from building the show twice.
 */
#include "game/workers/worker_dragon_buff_effect.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/workers/worker_dragon.h"

namespace tollmere {

void WorkerDragonBuffEffect::Awake() {
  _workerDrangon = GetObject().Get<WorkerDragon>();
  buffableDragon = GetObject().Get<IBuffableDragon>();
  AddEvents();
}

void WorkerDragonBuffEffect::OnEnable() {
  AddEvents();
  Follow();
}

void WorkerDragonBuffEffect::AddEvents() {
  // Awake and OnEnable both come here; the flag keeps it to one subscription per event and one
  // reading of the body's own colour, which a later call could catch in mid-pulse.
  if (_isAddEvent) return;
  _isAddEvent = true;
  if (auto* body = dragonBodyRenderer.Get()) _defaultMeshColor = body->material.tint;
  EventBroadcaster::GetSubject<Events::EfficiencyBuffEnabled>().Subscribe(
      *this, [this](const Events::EfficiencyBuffEnabled&) { StartEffect(); });
  EventBroadcaster::GetSubject<Events::EfficiencyBuffDisabled>().Subscribe(
      *this, [this](const Events::EfficiencyBuffDisabled&) { EndEffect(); });
  Follow();
}

// A worker hatched while the buff runs shows it as soon as it is enabled.
void WorkerDragonBuffEffect::Follow() {
  if (_workerDrangon && _workerDrangon->Buff().IsBuff())
    StartEffect();
  else
    EndEffect();
}

void WorkerDragonBuffEffect::StartEffect() {
  if (_isPlay) return;
  _isPlay = true;
  if (auto* model = workerDragonRenderer.Get()) engine::Tween::Scale(*model, BUFF_SCALE, SCALE_SECONDS);
  if (buffParticlePrefab && !buffParticle) {
    engine::Object* parent = particleParent ? particleParent.Get() : &GetObject();
    engine::Object& made = (*buffParticlePrefab)(parent);
    buffParticle = made;
    if (auto* particles = made.Get<engine::ParticleSystem>()) particles->Play();
  }
  // The pulse raises red and green by half: a tint of (0.2, 0.3, 0.4, 1) swings to (0.7, 0.8, 0.4,
  // 1) and back until EndEffect kills the tween.
  if (dragonBodyRenderer && !_colorTween.IsActive()) {
    engine::Ref<engine::MeshRenderer> body = dragonBodyRenderer;
    glm::vec4 from = _defaultMeshColor;
    glm::vec4 to = from + glm::vec4(1, 1, 0, 0) * PULSE_YELLOW;
    to.a = from.a;
    _colorTween = engine::Tween::Float(*this, 0, 1, PULSE_SECONDS, [body, from, to](float t) {
                    if (auto* b = body.Get()) b->material.tint = glm::mix(from, to, t);
                  }).Loops(-1, engine::LoopType::Yoyo);
  }
  if (buffableDragon) buffableDragon->OnBuff();
}

// Also runs with no show on, when Follow finds no buff, so a body can get OffBuff without an
// OnBuff before it. The tween is killed before the tint is put back, or it could colour the body
// again.
void WorkerDragonBuffEffect::EndEffect() {
  _colorTween.Kill();
  _colorTween = {};
  // Only a shown buff shrinks back: a worker at rest keeps its own moves (its hop out of the egg).
  if (auto* model = workerDragonRenderer.Get(); model && _isPlay) engine::Tween::Scale(*model, 1.f, SCALE_SECONDS);
  if (auto* particle = buffParticle.Get()) particle->Destroy();
  buffParticle = {};
  if (auto* body = dragonBodyRenderer.Get()) body->material.tint = _defaultMeshColor;
  if (buffableDragon) buffableDragon->OffBuff();
  _isPlay = false;
}

void EfficiencyBuffFirer::Initialize() {
  EventBroadcaster::GetSubject<Events::EfficiencyBuffEnabled>().Subscribe(lifetime_, [this](const Events::EfficiencyBuffEnabled&) {
    running_ = true;
    for (WorkerDragon* w : workers_) w->AddBuff(EFFICIENCY);
  });
  EventBroadcaster::GetSubject<Events::EfficiencyBuffDisabled>().Subscribe(lifetime_, [this](const Events::EfficiencyBuffDisabled&) {
    running_ = false;
    for (WorkerDragon* w : workers_) w->RemoveBuff();
  });
}

}  // namespace tollmere
