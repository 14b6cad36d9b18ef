#pragma once
// The mixer: one-shot voices and one music channel, summed into float stereo blocks that the audio device pulls.
// The game thread calls everything but Render; its requests reach the audio thread through a lock-free hand-off,
// and clips the audio thread is done with come back to be let go of on the game thread, so the callback never
// allocates, frees or waits.
#include <glm/glm.hpp>

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/attenuation.h"
#include "engine/audio/hand_off.h"
#include "engine/audio/sound_buffer.h"

namespace engine {

// Which playing voice gives way when a new one finds every voice busy.
enum class Steal {
  Oldest,
  Quietest,  // a new sound quieter than every playing one is the one dropped
};

struct MixerSettings {
  int sampleRate = 48000;
  int voices = 24;
  Steal steal = Steal::Oldest;
  int commands = 512;  // requests one frame may make before the audio thread takes them
};

struct PlaySettings {
  float volume = 1;
  float pitch = 1;                     // playback speed: 2 is an octave up and half as long
  std::optional<glm::vec3> position;  // none: heard everywhere at full volume (buttons, the UI)
  float maxDistance = DEFAULT_MAX_DISTANCE;
};

struct MusicSettings {
  float volume = 1;
  float fade = 1;  // seconds for the new track to come in and the old one to go
};

// A voice the game started. Its sound may already have ended or been stolen; asking it then does nothing.
struct Voice {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Mixer {
 public:
  explicit Mixer(MixerSettings settings = {});
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int SampleRate() const { return settings_.sampleRate; }

  // One-shots.
  Voice Play(SoundClip clip, const PlaySettings& settings = {});
  void Stop(Voice voice);
  void Move(Voice voice, glm::vec3 position);  // a sound that follows a moving object
  void SetListener(glm::vec3 position);        // once a frame, where the player hears from

  // Music: one looping track. A new track always starts from its beginning, crossfading from the old one.
  // Muting silences the channel but the track runs on, and a track asked for while muted is the one heard after.
  void PlayMusic(SoundClip track, const MusicSettings& settings = {});
  void FadeMusic(float volume, float seconds);  // the current track's volume, over time
  void StopMusic(float fade = 0);
  void SetMusicMuted(bool muted);
  bool MusicMuted() const { return musicMuted_; }

  void SetMasterVolume(float volume);
  void SetSoundVolume(float volume);
  void SetMusicVolume(float volume);
  float MasterVolume() const { return masterVolume_; }
  float SoundVolume() const { return soundVolume_; }
  float MusicVolume() const { return musicVolume_; }

  // Game thread, once a frame: lets go of clips the audio thread is done with. With no device pulling it also
  // takes the requests itself: time does not pass there, so one-shots are dropped and the music only keeps state.
  void Update();

  // The device's side. While pulled, only the audio thread calls Render; Attach and Detach come from the game
  // thread, before the device starts and after it has stopped.
  void Attach() { pulled_.store(true, std::memory_order_release); }
  void Detach() { pulled_.store(false, std::memory_order_release); }
  bool Pulled() const { return pulled_.load(std::memory_order_acquire); }
  // Fills `frames` interleaved stereo frames (left, right), each sample clamped to [-1, 1].
  void Render(float* out, int frames);

 private:
  struct Command;
  struct VoiceState;
  struct Deck;
  void Send(Command& command);
  void Apply(Command& command);
  void Start(Command& command);
  void TakeCommands();
  void Release(SoundClip& clip);
  float Gain(const VoiceState& v) const;
  void Ramp(Deck& deck, float to, float seconds);
  void Mix(VoiceState& v, float* out, int frames);
  void MixMusic(float* out, int frames);

  MixerSettings settings_;
  std::atomic<bool> pulled_{false};

  // Game thread.
  uint64_t nextVoice_ = 1;
  float masterVolume_ = 1, soundVolume_ = 1, musicVolume_ = 1;
  bool musicMuted_ = false;
  bool warnedFull_ = false;

  // Audio thread (or the game thread while nothing pulls).
  std::vector<VoiceState> voices_;
  std::vector<Deck> decks_;  // the current track and the one fading out
  glm::vec3 listener_{0};
  float master_ = 1, sound_ = 1, music_ = 1;
  float mute_ = 1, muteTarget_ = 1;  // the music's mute, eased over a few milliseconds so it does not click
  uint64_t started_ = 0;

  std::unique_ptr<HandOff<Command>> commands_;
  std::unique_ptr<HandOff<SoundClip>> finished_;
};

}  // namespace engine
