/*
 * Plays the visible half of a level-up. The provider loads a template for each level and makes the
 * models, the handler keeps them under its own object with the current one active, and Evolve
 * leads from one to the next. Evolve waits for the old model's tween, Swap exchanges the models
 * and waits for the new one's closing sequence, and then the current level changes and
 * OnLevelUpSequenceDone fires. The provider needs its world and its Initialize before the
 * handler's Initialize asks it for models.
 */
#include "game/alpha/alpha_dragon_evolution.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/device/device.h"
#include "engine/di/container.h"
#include "engine/tween/sequence.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

// The closing roar.

void EvolutionCompleteAnimationListener::Play() {
  // Subscribed once, however often Play runs, so that handlers do not pile up on the animator.
  engine::Animator* a = animator.Get();
  if (a && !listening_) {
    listening_ = true;
    a->OnEvent(ROARING_DONE, *this, [this](const engine::ClipEvent&) { OnRoaringDone(); });
  }
  roaring_ = true;
  if (a) a->SetTrigger(TRIGGER);
  // A replay drops the previous timeout, which could otherwise cut the new roar short. Without an
  // animator no event can come, and the roar lasts until this timeout, 4 seconds, or until the
  // object is disabled.
  timeout_.Stop();
  timeout_ = StartRoutine(GiveUpWaiting());
}

void EvolutionCompleteAnimationListener::OnRoaringDone() {
  // The clip's event, the timeout and OnDisable all end the roar here, and the flag lets only the
  // first of them count. It is cleared before the signal, so a subscriber that puts the model away
  // does not end the same roar again through OnDisable.
  if (!roaring_) return;
  roaring_ = false;
  timeout_.Stop();
  onSequenceDone_.OnNext();
}

void EvolutionCompleteAnimationListener::OnDisable() {
  // Put away mid-roar: the roar is over, and whoever waits for it must not wait for ever.
  if (roaring_) OnRoaringDone();
}

engine::Routine EvolutionCompleteAnimationListener::GiveUpWaiting() {
  co_await engine::Seconds(ROAR_TIMEOUT);
  if (!roaring_) co_return;
  engine::Log::Warning("{}: the roar never ended; the evolution goes on", GetObject().Name());
  OnRoaringDone();
}

// One level's model.

void AlphaDragonRenderer::Initialize() {
  // Runs once, on the first of Start, StartEvolution or EvolutionComplete, so the resting scale
  // and emission are read before a tween changes them. That first call also starts the closing
  // sequence.
  if (_isInitialized) return;
  _isInitialized = true;
  // Only x is kept: the tweens work with a single factor, so the model's scale has to be uniform.
  _defaultScale = GetObject().LocalScale().x;
  if (auto* mesh = meshRenderer.Get()) _defaultEmission = mesh->material.emission;
  engine::Object* holder = animator ? &animator->GetObject() : &GetObject();
  _evolutionCompleteSequencePlayer = nullptr;
  for (auto& c : holder->Components())
    if (auto* p = dynamic_cast<IEvolutionCompleteSequencePlayer*>(c.get())) {
      _evolutionCompleteSequencePlayer = p;
      break;
    }
  // A player already on the animator's object is preferred; the roar listener is the fallback.
  if (!_evolutionCompleteSequencePlayer) {
    auto& listener = holder->Add<EvolutionCompleteAnimationListener>();
    listener.animator = animator;
    _evolutionCompleteSequencePlayer = &listener;
  }
  // Subscribed before Play, so that a player that finishes inside the call is still heard.
  _evolutionCompleteSequencePlayer->OnSequenceDone().Subscribe(*this, [this] { onEvolutionSequenceDone_.OnNext(); });
  _evolutionCompleteSequencePlayer->Play();
}

// Fades from the emission at the time of the call. The callback holds a Ref and looks the mesh up
// at each step, so a mesh that goes away mid-fade is skipped. Without a mesh the tween still runs
// its full duration, and whoever waits for it keeps the same timing.
engine::Tween AlphaDragonRenderer::Emission(glm::vec3 to, float duration, engine::Ease ease) {
  engine::MeshRenderer* mesh = meshRenderer.Get();
  glm::vec3 from = mesh ? mesh->material.emission : glm::vec3(0);
  engine::Ref<engine::MeshRenderer> target = meshRenderer;
  return engine::Tween::Float(*this, 0, 1, duration,
                              [target, from, to](float t) {
                                if (auto* m = target.Get()) m->material.emission = glm::mix(from, to, t);
                              })
      .Ease(ease);
}

engine::Tween AlphaDragonRenderer::StartEvolution() {
  Initialize();
  // An overrider replaces the whole start: no sound, particle, swell or glow from here.
  if (auto* overrider = GetObject().Get<EvolutionSequenceOverrider>()) return overrider->GetEvolutionSequence();
  EventBroadcaster::Broadcast(Events::PlaySFX(delaySFXId, GetObject().Position()));
  if (auto* particle = evolutionParticle.Get()) particle->Play();
  // The swell and the glow both take SWELL_TIME, so waiting for the returned glow covers the swell
  // too. With a resting scale of 2 and a factor of 1.2 the model grows to 2.4.
  engine::Tween::Scale(GetObject(), _defaultScale * evolutionSizeUp, SWELL_TIME).Ease(engine::Ease::InQuad);
  return Emission(lightingEmission, SWELL_TIME, engine::Ease::InQuad);
}

engine::Tween AlphaDragonRenderer::EvolutionComplete() {
  Initialize();
  // A resting scale of 2 jumps to 2.2 and settles back at 2, while the emission starts at its
  // brightest and fades to the resting value.
  GetObject().SetLocalScale(_defaultScale * POP_FROM);
  EventBroadcaster::Broadcast(Events::PlayFX(popFXId, GetObject().Position()));
  EventBroadcaster::Broadcast(Events::PlaySFX(roarSFXId, GetObject().Position()));
  engine::Tween::Scale(GetObject(), _defaultScale, POP_TIME).Ease(engine::Ease::InBack);
  if (auto* mesh = meshRenderer.Get()) mesh->material.emission = lightingEmission;
  return Emission(_defaultEmission, COOL_DOWN_TIME, engine::Ease::OutQuad);
}

void AlphaDragonRenderer::DisableRenderer() {
  if (auto* mesh = meshRenderer.Get()) mesh->SetEnabled(false);
}

// The provider of the world's models.

std::string AlphaDragonRendererProvider::PathOf(int type, int level) {
  return fmt::format("{}/Type{:03}/Level{}", FOLDER, type, level);
}

void AlphaDragonRendererProvider::Inject(World& world) {
  _worldSceneId = world.sceneId;
  _worldId = world.id;
}

void AlphaDragonRendererProvider::Initialize() {
  _alphaDragonRendererPrefabs.clear();
  auto* database = DatabaseCenter::Get<AlphaDragonDatabase>();
  if (!database) {
    engine::Log::Error("The alpha dragon has no database: it has no models");
    return;
  }
  int levelMax = database->GetLevelMax(_worldId);
  int type = database->GetWorldAlphaDragonType(_worldId, _worldSceneId);
  // Level 0 counts too: a maximum of 4 asks for five models.
  for (int level = 0; level <= levelMax; level++)
    if (const engine::Template* found = LoadNearest(type, level)) _alphaDragonRendererPrefabs.push_back(found);
}

const engine::Template* AlphaDragonRendererProvider::LoadNearest(int type, int level) {
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  const engine::Template* found = nullptr;
  // Down to level 0 and no further: a type without any model is reported, not walked below zero.
  for (int l = level; l >= 0 && !found; l--) found = resources.LoadTemplate(PathOf(type, l));
  if (!found) engine::Log::Error("No model for {} or any level below it", PathOf(type, level));
  return found;
}

AlphaDragonRenderer* AlphaDragonRendererProvider::Make(const engine::Template& prefab, engine::Container* container) {
  engine::Object& o = engine::Instantiate(prefab);
  if (container) container->InjectHierarchy(o);
  auto* renderer = o.GetInChildren<AlphaDragonRenderer>(true);
  if (!renderer) {
    engine::Log::Error("{} is not an alpha dragon model", o.Name());
    o.Destroy();
  }
  return renderer;
}

// The index is ignored. Each call makes new objects, one per template entry, so two levels that
// share a template still get separate models to swap.
std::vector<AlphaDragonRenderer*> AlphaDragonRendererProvider::GetAlphaDragonRenderers(int) {
  std::vector<AlphaDragonRenderer*> renderers;
  for (const engine::Template* prefab : _alphaDragonRendererPrefabs)
    if (AlphaDragonRenderer* renderer = Make(*prefab, _container)) renderers.push_back(renderer);
  return renderers;
}

// The evolution.

AlphaDragonRenderer* AlphaDragonEvolutionHandler::Renderer(int level) const {
  if (level < 0 || level >= int(_alphaDragonRenderers.size())) return nullptr;
  return _alphaDragonRenderers[size_t(level)].Get();
}

void AlphaDragonEvolutionHandler::Initialize(int currentLevel) {
  _alphaDragonRenderers.clear();
  if (_rendererProvider)
    for (AlphaDragonRenderer* r : _rendererProvider->GetAlphaDragonRenderers(index)) {
      // Position and rotation are reset under the handler, but not the scale, which the renderer
      // reads as its resting size.
      r->GetObject().SetParent(&GetObject(), false);
      r->GetObject().SetLocalPosition({0, 0, 0});
      r->GetObject().SetLocalRotation({1, 0, 0, 0});
      _alphaDragonRenderers.push_back(*r);
    }
  else
    engine::Log::Error("The alpha dragon's evolution has no model provider");
  currentLevel_ = currentLevel;
  for (size_t i = 0; i < _alphaDragonRenderers.size(); i++)
    if (auto* r = _alphaDragonRenderers[i].Get()) r->GetObject().SetActive(int(i) == currentLevel);
  ShowLevel(currentLevel);
  // Set before the signal, so a subscriber that checks the flag finds it true.
  isInitialized_ = true;
  onInitialized_.OnNext();
}

void AlphaDragonEvolutionHandler::ShowLevel(int level) {
  currentLevel_ = level;
  alphaRenderer_ = engine::Ref<AlphaDragonRenderer>(Renderer(level));
}

void AlphaDragonEvolutionHandler::Evolve(int from, int to) {
  if (from >= int(_alphaDragonRenderers.size()) - 1) return;
  AlphaDragonRenderer* old = Renderer(from);
  if (!old) {
    Swap(from, to);
    return;
  }
  engine::Tween start = old->StartEvolution();
  if (!start.IsActive()) {
    // An overrider that gives nothing to wait for must not stop the level-up.
    Swap(from, to);
    return;
  }
  start.OnComplete(*this, [this, from, to] { Swap(from, to); });
}

// The shown model changes at once, but the current level stays at the old one until the closing
// sequence ends.
void AlphaDragonEvolutionHandler::Swap(int from, int to) {
  AlphaDragonRenderer* old = Renderer(from);
  AlphaDragonRenderer* next = Renderer(to);
  if (old) old->GetObject().SetActive(false);
  alphaRenderer_ = engine::Ref<AlphaDragonRenderer>(next);
  if (!next) {
    engine::Log::Error("The alpha dragon has no model for level {}", to);
    // With no model there is nothing to wait for, so the level-up ends here.
    ShowLevel(to);
    onLevelUpSequenceDone_.OnNext();
    return;
  }
  next->GetObject().SetActive(true);
  EventBroadcaster::Broadcast(Events::PlaySFX(EVOLVE_SFX_ID, GetObject().Position()));
  engine::CurrentDevice().Vibrate(VIBRATE_MILLISECONDS);
  // Subscribed before the pop starts the roar: a roar that ends at once is still heard.
  next->OnEvolutionSequenceDone().First().Subscribe(*this, [this, to] {
    // The level is set before the signal, because listeners read CurrentLevel when it fires.
    ShowLevel(to);
    onLevelUpSequenceDone_.OnNext();
  });
  next->EvolutionComplete();
}

}  // namespace tollmere

template class engine::Injectable<tollmere::AlphaDragonEvolutionHandler>;
