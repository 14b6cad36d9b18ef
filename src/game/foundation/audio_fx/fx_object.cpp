/*
 * Plays effects, floating texts, sounds and music on scene objects. The pooled ones arrange their
 * own return when they play, by timer or at the end of a tween, so whoever spawned them need not
 * track them. Sounds and music share the mixer of the engine's audio service, and the music source
 * is never recycled here.
 */
#include "game/foundation/audio_fx/fx_object.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/reactive/observe.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/foundation/pool/object_pool.h"

namespace tollmere {
namespace {
engine::Mixer& TheMixer() { return *engine::Engine::Current().Service<engine::Audio>().mixer; }
}  // namespace

void FXObject::Play() {
  for (auto* particles : GetObject().GetAllInChildren<engine::ParticleSystem>()) particles->Play();
  if (recycleTime > 0) engine::Observe::Timer(recycleTime).Subscribe(*this, [this] { Stop(); });
}

void FXObject::Stop() { ObjectPool::Recycle(GetObject()); }

void FXObjectText::SetText(std::string text) {
  if (auto* t = label.Get()) t->SetText(std::move(text));
}

void FXObjectText::Play() {
  engine::Text* text = label.Get();
  if (!text) {
    // Without a label no fade would run to send the object back, so it returns now.
    Stop();
    return;
  }
  engine::Object& o = text->GetObject();
  // A reused text still has the height and zero alpha of its last run, so both are reset before
  // the tweens.
  o.SetLocalPosition(glm::vec3(0));
  auto setAlpha = [text](float a) {
    text->settings.top.a = a;
    text->settings.bottom.a = a;
    text->settings.line.a = a;
  };
  setAlpha(1);
  engine::Tween::LocalMove(o, {0, RISE_HEIGHT, 0}, RISE_TIME).Ease(engine::Ease::OutQuad);
  // Waits 0.5 seconds and fades for 0.5, ending together with the one-second rise; recycleTime
  // plays no part here.
  engine::Tween::Float(*this, 1, 0, FADE_TIME, setAlpha)
      .Ease(engine::Ease::OutQuad)
      .Delay(FADE_DELAY)
      .OnComplete(*this, [this] { Stop(); });
}

void AudioSourceInstance::Play(const SFXObject& sfx) {
  if (!sfx.clip) return;
  playedId_ = sfx.id;
  voice_ = TheMixer().Play(sfx.clip, {.volume = sfx.volume,
                                      .position = GetObject().Position(),
                                      .maxDistance = sfx.maxDistance});
  // A clip of 2 seconds sends its source back after 3.
  engine::Observe::Timer(sfx.clip->Seconds() + RECYCLE_GRACE).Subscribe(*this, [this] { RecycleSelf(); });
}

void AudioSourceInstance::RecycleSelf() {
  // Forgotten before the object is reused, so LateUpdate cannot move a voice from an earlier
  // sound.
  voice_ = {};
  ObjectPool::Recycle(GetObject());
}

void AudioSourceInstance::LateUpdate() {
  // A sound given a parent goes where its parent goes.
  if (voice_) TheMixer().Move(voice_, GetObject().Position());
}

void MusicSource::Play(const SFXObject& bgm) {
  if (!bgm.clip) return;
  playingId_ = bgm.id;
  starts_++;
  TheMixer().PlayMusic(bgm.clip, {.volume = bgm.volume, .fade = FADE_IN});
}

void MusicSource::SetMuted(bool muted) { TheMixer().SetMusicMuted(muted); }

}  // namespace tollmere
