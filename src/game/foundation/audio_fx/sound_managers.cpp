/*
 * Turns play requests, broadcast by id, into objects that play them. Each manager's Initialize
 * loads its assets, makes its pools and then subscribes on the manager's own lifetime, which
 * Dispose ends. An effect reaches its sound through a second broadcast, so that sound obeys
 * SFXManager's mute. Muting differs between the two: sound requests are dropped, while music
 * requests are still carried out silently.
 */
#include "game/foundation/audio_fx/sound_managers.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"

namespace tollmere {
namespace {

engine::Resources& Assets() { return engine::Engine::Current().Service<engine::Resources>(); }

engine::Object& Bare(engine::Object* parent, const char* name) {
  // With no parent the object goes into the active scene, so there has to be one.
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  return scene.Create(name, parent);
}

std::map<int, std::shared_ptr<SFXObject>> LoadSounds(const char* folder) {
  std::map<int, std::shared_ptr<SFXObject>> byId;
  for (auto& sound : Assets().LoadAll<SFXObject>(folder)) byId[sound->id] = sound;  // a later one replaces
  return byId;
}

}  // namespace

const engine::Template& DefaultSoundSourceTemplate() {
  // A function static keeps one template at one address for the whole run, which matters because
  // the managers store a pointer to it.
  static const engine::Template made = [](engine::Object* parent) -> engine::Object& {
    engine::Object& o = Bare(parent, "AudioSource");
    o.Add<AudioSourceInstance>();
    return o;
  };
  return made;
}

const engine::Template& DefaultMusicSourceTemplate() {
  static const engine::Template made = [](engine::Object* parent) -> engine::Object& {
    engine::Object& o = Bare(parent, "AudioSource_BGM");
    o.Add<MusicSource>();
    return o;
  };
  return made;
}

void FXManager::Initialize() {
  for (auto& prefab : Assets().LoadAll<engine::Template>(FX_FOLDER)) {
    // The id is on the template's effect: one clone is built to read it, and it is the pool's first.
    ObjectPool::CreatePool(*prefab, 1);
    std::vector<engine::Object*> clones;
    ObjectPool::GetPooled(*prefab, clones, false);
    FXObject* fx = clones.empty() ? nullptr : clones.front()->Get<FXObject>();
    if (!fx) {
      engine::Log::Warning("An effect template under {} has no effect on it", FX_FOLDER);
      continue;
    }
    // When two templates carry the same id, the later one takes it over.
    _prefabsDictionary[fx->id] = prefab.get();
    // Comes last because the pool size, like the id, can only be read from the clone.
    ObjectPool::Fill(*prefab, fx->initialPoolSize);
  }
  EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(*this, [this](const Events::PlayFX& e) {
    const engine::Template* prefab = TemplateOf(e.effectId);
    if (!prefab) return;
    engine::Object& clone = ObjectPool::Spawn(*prefab, e.parent.Get());
    // Placed before Play, so the effect starts where it was asked for and not where the clone last
    // stood.
    clone.SetPosition(e.position);
    FXObject* fx = clone.Get<FXObject>();
    if (!fx) return;
    fx->Play();
    // The whole list goes into the record; the handler in SFXManager reads a single sfxId from it.
    if (e.includeSFX) EventBroadcaster::Broadcast(Events::PlaySFX(fx->sfxIds, e.position, e.parent.Get()));
  });
}

const engine::Template* FXManager::TemplateOf(int effectId) const {
  auto found = _prefabsDictionary.find(effectId);
  return found == _prefabsDictionary.end() ? nullptr : found->second;
}

void SFXManager::Initialize() {
  _audioSourceInstancePrefab = Assets().LoadTemplate(SFX_SOURCE_PATH);
  // Content may bring its own source; the bare one stands in when none is found at the path.
  if (!_audioSourceInstancePrefab) _audioSourceInstancePrefab = &DefaultSoundSourceTemplate();
  _sfxDictionary = LoadSounds(SFX_FOLDER);
  // More sources are made when more sounds than this overlap; they join the pool afterwards.
  ObjectPool::CreatePool(*_audioSourceInstancePrefab, SOURCE_POOL_SIZE);
  EventBroadcaster::GetSubject<Events::PlaySFX>()
      .Where([this] { return !_isMute; })
      .Subscribe(*this, [this](const Events::PlaySFX& e) {
        auto found = _sfxDictionary.find(e.sfxId);
        if (found == _sfxDictionary.end()) return;
        engine::Object& source = ObjectPool::Spawn(*_audioSourceInstancePrefab, e.parent.Get());
        // Has to precede Play, which hands the object's position to the mixer.
        source.SetPosition(e.position);
        if (auto* instance = source.Get<AudioSourceInstance>())
          instance->Play(*found->second);
        else
          ObjectPool::Recycle(source);
      });
}

void BGMManager::Initialize() {
  _bgmDictionary = LoadSounds(BGM_FOLDER);
  _audioSourcePrefab = Assets().LoadTemplate(BGM_SOURCE_PATH);
  if (!_audioSourcePrefab) _audioSourcePrefab = &DefaultMusicSourceTemplate();
  ObjectPool::CreatePool(*_audioSourcePrefab, 1);
  // Kept beside the pool, not in whichever world is active: the music plays on across worlds.
  _audioSourceInstance = ObjectPool::Spawn<MusicSource>(*_audioSourcePrefab, &ObjectPool::Instance().GetObject());
  if (!_audioSourceInstance) engine::Log::Error("The music source template has no music source on it");
  // Requests made while muted are played silently, so the track heard after unmuting is the latest one.
  EventBroadcaster::GetSubject<Events::PlayBGM>().Subscribe(*this, [this](const Events::PlayBGM& e) {
    auto found = _bgmDictionary.find(e.bgmId);
    if (found == _bgmDictionary.end()) return;
    // Looked up on each request, so an empty reference means no music rather than a crash.
    if (MusicSource* source = _audioSourceInstance.Get()) source->Play(*found->second);
  });
  // A mute chosen before Initialize was only remembered, as there was no source to pass it to; it
  // takes effect here.
  SetMuteState(_isMute);
}

void BGMManager::SetMuteState(bool isMute) {
  // Remembered even without a source, for Initialize to apply.
  _isMute = isMute;
  if (MusicSource* source = _audioSourceInstance.Get()) source->SetMuted(isMute);
}

// Building the object is the whole request; BGMManager's handler ignores it when no track has id
// 0.
WorldBGMController::WorldBGMController() { EventBroadcaster::Broadcast(Events::PlayBGM{WORLD_BGM}); }

}  // namespace tollmere
