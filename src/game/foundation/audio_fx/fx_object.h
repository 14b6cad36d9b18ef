#pragma once
// The parts of the game's effects, sounds and music that content fills in: an effect template carries an
// FXObject, a sound or a music track is an SFXObject asset, and the sound sources are pooled objects.
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_buffer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace tollmere {

// Where the managers find their assets.
inline constexpr const char* FX_FOLDER = "FXPrefabs";
inline constexpr const char* SFX_FOLDER = "SFXObjects";
inline constexpr const char* BGM_FOLDER = "BGMObjects";
inline constexpr const char* SFX_SOURCE_PATH = "SFXObjects/AudioSource";
inline constexpr const char* BGM_SOURCE_PATH = "BGMObjects/AudioSource_BGM";

// An effect played by id: its particle systems restart when it plays, and it goes back to its pool after a while.
class FXObject : public engine::Component {
 public:
  int id = 0;
  int initialPoolSize = 1;
  std::vector<int> sfxIds;  // one of them may accompany the effect
  float recycleTime = 1;    // seconds; 0 or less keeps it until stopped

  virtual void Play();
  void Stop();  // back to the pool at once
};

// A floating text: rises and fades, then goes back to its pool.
class FXObjectText : public FXObject {
 public:
  static constexpr float RISE_HEIGHT = 0.7f, RISE_TIME = 1;
  static constexpr float FADE_DELAY = 0.5f, FADE_TIME = 0.5f;

  engine::Ref<engine::Text> label;
  void SetText(std::string text);
  void Play() override;
};

// A sound or a music track by id.
struct SFXObject {
  int id = 0;
  engine::SoundClip clip;
  float maxDistance = engine::DEFAULT_MAX_DISTANCE;  // for attenuation in the world
  float volume = 1;
};

// A pooled sound source: plays one sound where it stands, following its object, then returns to its pool.
class AudioSourceInstance : public engine::Component {
 public:
  static constexpr float RECYCLE_GRACE = 1;  // seconds after the clip's end

  void Play(const SFXObject& sfx);
  void RecycleSelf();
  engine::Voice CurrentVoice() const { return voice_; }
  int PlayedId() const { return playedId_; }

  void LateUpdate() override;

 private:
  engine::Voice voice_;
  int playedId_ = -1;
};

// The music source: the mixer's one music channel, which keeps playing silently while muted.
class MusicSource : public engine::Component {
 public:
  static constexpr float FADE_IN = 1;

  void Play(const SFXObject& bgm);
  void SetMuted(bool muted);
  int PlayingId() const { return playingId_; }
  int Starts() const { return starts_; }

 private:
  int playingId_ = -1;
  int starts_ = 0;
};

}  // namespace tollmere
