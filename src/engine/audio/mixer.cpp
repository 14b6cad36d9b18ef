/*
 * Mixes voices and looping music into interleaved stereo blocks. Requests such as Play or
 * SetListener travel as commands through one ring; Render takes them, updates voices and decks,
 * and adds up the sound. Clips that end go back through a second ring to Update, so the rendering
 * side hands over its references instead of dropping them. Update has to keep running, because
 * commands wait while the return ring lacks room. When nothing pulls, Update also takes the
 * commands itself.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr float MIN_PITCH = 0.1f;
constexpr float MAX_PITCH = 4.f;
constexpr float MUTE_SECONDS = 0.01f;
constexpr int DECKS = 2;  // the current track and the one fading out under it
// The most clips one request can let go of (a new track pushes out the fading one) plus what one block can end.
constexpr size_t RELEASES_PER_COMMAND = 2;

// Reads between two samples: position 2.25 gives three quarters of s[2] and a quarter of s[3]. The
// position must lie below the size. After the last sample a loop leans towards the first one, and
// a single play towards silence.
float Sample(const std::vector<float>& s, double position, bool loop) {
  size_t i = size_t(position);
  float t = float(position - double(i));
  float a = s[i];
  float b = i + 1 < s.size() ? s[i + 1] : (loop ? s[0] : 0.f);
  return a + (b - a) * t;
}
}  // namespace

// One shape serves all requests, and each kind fills only the fields it needs. For instance,
// `value` is a volume for Music and the target level, 0 or 1, for Mute.
struct Mixer::Command {
  enum Kind { None, Play, Stop, Move, Listener, Music, FadeMusic, StopMusic, Mute, Master, Sound, MusicVolume };
  Kind kind = None;
  SoundClip clip;
  uint64_t voice = 0;
  PlaySettings play;
  glm::vec3 position{0};
  float value = 0;
  float seconds = 0;
};

// A null clip marks the slot as free. Position counts samples of the clip, and step is how many of
// them pass per output frame.
struct Mixer::VoiceState {
  SoundClip clip;
  uint64_t id = 0;
  uint64_t order = 0;
  double position = 0;
  double step = 1;
  PlaySettings play;
};

// While framesLeft is above zero, gain moves by delta each frame towards target. With stopAtTarget
// set, the clip is let go of once the gain has come down to zero.
struct Mixer::Deck {
  SoundClip clip;
  double position = 0;
  double step = 1;
  float gain = 0, target = 0, delta = 0;
  int64_t framesLeft = 0;
  bool stopAtTarget = false;
};

Mixer::Mixer(MixerSettings settings)
    : settings_(settings),
      voices_(size_t(std::max(1, settings.voices))),
      decks_(DECKS),
      commands_(std::make_unique<HandOff<Command>>(size_t(std::max(1, settings.commands)))),
      finished_(std::make_unique<HandOff<SoundClip>>(size_t(std::max(1, settings.commands)) * RELEASES_PER_COMMAND +
                                                     voices_.size() + DECKS)) {
  settings_.sampleRate = std::max(1, settings_.sampleRate);
}

Mixer::~Mixer() = default;

void Mixer::Send(Command& command) {
  // A full ring drops the request instead of waiting, and the warning is logged once in the
  // mixer's life.
  if (commands_->Push(command)) return;
  if (!warnedFull_) Log::Warning("audio: too many requests in one frame; some are dropped");
  warnedFull_ = true;
}

Voice Mixer::Play(SoundClip clip, const PlaySettings& settings) {
  if (!clip || clip->samples.empty()) return {};
  Command c{.kind = Command::Play, .clip = std::move(clip), .voice = nextVoice_++, .play = settings};
  Send(c);
  // The id comes back even if the request is dropped or the voice is later refused; Stop and Move
  // then find no match and do nothing.
  return Voice{c.voice};
}

void Mixer::Stop(Voice voice) {
  Command c{.kind = Command::Stop, .voice = voice.id};
  if (voice) Send(c);
}

void Mixer::Move(Voice voice, glm::vec3 position) {
  Command c{.kind = Command::Move, .voice = voice.id, .position = position};
  if (voice) Send(c);
}

void Mixer::SetListener(glm::vec3 position) {
  Command c{.kind = Command::Listener, .position = position};
  Send(c);
}

void Mixer::PlayMusic(SoundClip track, const MusicSettings& settings) {
  // An empty track counts as no track, which fades out the current music; mixing one would read a
  // sample that does not exist.
  if (track && track->samples.empty()) track = nullptr;
  Command c{.kind = Command::Music, .clip = std::move(track), .value = settings.volume, .seconds = settings.fade};
  Send(c);
}

void Mixer::FadeMusic(float volume, float seconds) {
  Command c{.kind = Command::FadeMusic, .value = volume, .seconds = seconds};
  Send(c);
}

void Mixer::StopMusic(float fade) {
  Command c{.kind = Command::StopMusic, .seconds = fade};
  Send(c);
}

void Mixer::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  Command c{.kind = Command::Mute, .value = muted ? 0.f : 1.f};
  Send(c);
}

void Mixer::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.f, 1.f);
  Command c{.kind = Command::Master, .value = masterVolume_};
  Send(c);
}

void Mixer::SetSoundVolume(float volume) {
  soundVolume_ = std::clamp(volume, 0.f, 1.f);
  Command c{.kind = Command::Sound, .value = soundVolume_};
  Send(c);
}

void Mixer::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.f, 1.f);
  Command c{.kind = Command::MusicVolume, .value = musicVolume_};
  Send(c);
}

void Mixer::Update() {
  SoundClip done;
  while (finished_->Pop(done)) done.reset();
  if (Pulled()) return;
  // Nothing pulls, so this thread is the only one touching the mixer's state.
  TakeCommands();
  // Without a puller voices would never advance or end, so they are let go of at once. Fades jump
  // to their end, but a music track that is not stopping keeps its deck.
  for (auto& v : voices_) Release(v.clip);
  for (auto& d : decks_) {
    d.gain = d.target;
    d.framesLeft = 0;
    if (d.stopAtTarget) Release(d.clip);
  }
  mute_ = muteTarget_;
  while (finished_->Pop(done)) done.reset();
}

void Mixer::TakeCommands() {
  // Take a request only while there is room to hand back whatever it and the next block may let go of.
  const size_t room = RELEASES_PER_COMMAND + voices_.size() + DECKS;
  Command c;
  while (true) {
    if (!Pulled()) {
      SoundClip done;
      while (finished_->Pop(done)) done.reset();
    }
    // The room check comes before Pop, so a request that must wait stays queued for a later block.
    // With 8 voices, 12 free places are needed: 2 for the request, 8 for voices, 2 for decks.
    if (finished_->Free() < room || !commands_->Pop(c)) break;
    Apply(c);
    c = Command{};
  }
}

void Mixer::Release(SoundClip& clip) {
  // Pushing moves the handle out and leaves `clip` null, which is what frees the voice or deck.
  if (clip) finished_->Push(clip);  // there is always room: TakeCommands keeps it
}

float Mixer::Gain(const VoiceState& v) const {
  float gain = v.play.volume;
  if (v.play.position) gain *= Attenuation(glm::distance(*v.play.position, listener_), v.play.maxDistance);
  return gain;
}

void Mixer::Ramp(Deck& deck, float to, float seconds) {
  deck.target = to;
  // Fades start from the present gain, so interrupting one causes no jump. From 0 to 0.8 over 2
  // seconds at 48000 Hz takes 96000 frames; a fade shorter than one frame takes effect
  // immediately.
  deck.framesLeft = int64_t(std::max(0.f, seconds) * float(settings_.sampleRate));
  if (deck.framesLeft == 0) {
    deck.gain = to;
    deck.delta = 0;
  } else {
    deck.delta = (to - deck.gain) / float(deck.framesLeft);
  }
}

void Mixer::Start(Command& c) {
  VoiceState fresh{.clip = c.clip, .id = c.voice, .order = ++started_, .play = c.play};
  fresh.play.volume = std::max(0.f, fresh.play.volume);
  // A 22050 Hz clip in a 44100 Hz mix steps by 0.5, or by 1 at pitch 2.
  fresh.step = double(c.clip->sampleRate) / settings_.sampleRate * std::clamp(c.play.pitch, MIN_PITCH, MAX_PITCH);
  c.clip = nullptr;  // `fresh` holds it now
  auto slot = std::find_if(voices_.begin(), voices_.end(), [](const VoiceState& v) { return !v.clip; });
  if (slot == voices_.end()) {
    if (settings_.steal == Steal::Oldest) {
      slot = std::min_element(voices_.begin(), voices_.end(),
                              [](const VoiceState& a, const VoiceState& b) { return a.order < b.order; });
    } else {
      slot = std::min_element(voices_.begin(), voices_.end(),
                              [this](const VoiceState& a, const VoiceState& b) { return Gain(a) < Gain(b); });
      // When all slots are taken, a newcomer quieter than the quietest voice is refused; on a tie
      // it takes that voice's place.
      if (Gain(fresh) < Gain(*slot)) {
        Release(fresh.clip);
        return;
      }
    }
    // Hands the old clip back first, since the assignment below would otherwise drop its reference
    // here.
    Release(slot->clip);
  }
  *slot = std::move(fresh);
}

void Mixer::Apply(Command& c) {
  switch (c.kind) {
    case Command::None:
      break;
    case Command::Play:
      Start(c);
      break;
    case Command::Stop:
      for (auto& v : voices_)
        if (v.clip && v.id == c.voice) Release(v.clip);
      break;
    case Command::Move:
      for (auto& v : voices_)
        if (v.clip && v.id == c.voice) v.play.position = c.position;
      break;
    case Command::Listener:
      listener_ = c.position;
      break;
    case Command::Music: {
      Deck& current = decks_[0];
      Deck& outgoing = decks_[1];
      // Only one track can fade out at a time, so a third track cuts off the one still fading.
      Release(outgoing.clip);
      outgoing = std::move(current);
      // Moving from a deck leaves its plain numbers behind; the reset makes the new track fade in
      // from zero at its beginning.
      current = Deck{};
      if (outgoing.clip) {
        outgoing.stopAtTarget = true;
        Ramp(outgoing, 0, c.seconds);
      }
      if (c.clip) {
        current.step = double(c.clip->sampleRate) / settings_.sampleRate;
        current.clip = std::move(c.clip);
        Ramp(current, std::max(0.f, c.value), c.seconds);
      }
      break;
    }
    case Command::FadeMusic:
      // Cancels a pending StopMusic, so a track still fading out can be brought back.
      decks_[0].stopAtTarget = false;
      if (decks_[0].clip) Ramp(decks_[0], std::max(0.f, c.value), c.seconds);
      break;
    case Command::StopMusic:
      if (decks_[0].clip) {
        decks_[0].stopAtTarget = true;
        Ramp(decks_[0], 0, c.seconds);
      }
      break;
    case Command::Mute:
      muteTarget_ = c.value;
      break;
    case Command::Master:
      master_ = c.value;
      break;
    case Command::Sound:
      sound_ = c.value;
      break;
    case Command::MusicVolume:
      music_ = c.value;
      break;
  }
}

void Mixer::Mix(VoiceState& v, float* out, int frames) {
  // Worked out once per block, so a moved voice or listener changes the loudness from one block to
  // the next.
  const float gain = Gain(v) * sound_ * master_;
  const auto& s = v.clip->samples;
  const double end = double(s.size());
  for (int i = 0; i < frames; i++) {
    if (v.position >= end) break;
    float x = Sample(s, v.position, false) * gain;
    out[2 * i] += x;
    out[2 * i + 1] += x;
    v.position += v.step;
  }
  if (v.position >= end) Release(v.clip);
}

void Mixer::MixMusic(float* out, int frames) {
  // At 48000 Hz the mute takes 480 frames, which avoids a click. Tracks keep advancing while
  // muted, so unmuting joins them further on.
  const float muteStep = 1.f / std::max(1.f, MUTE_SECONDS * float(settings_.sampleRate));
  for (int i = 0; i < frames; i++) {
    if (mute_ < muteTarget_) mute_ = std::min(muteTarget_, mute_ + muteStep);
    if (mute_ > muteTarget_) mute_ = std::max(muteTarget_, mute_ - muteStep);
    float channel = music_ * master_ * mute_;
    for (auto& d : decks_) {
      if (!d.clip) continue;
      const auto& s = d.clip->samples;
      float x = Sample(s, d.position, true) * d.gain * channel;
      out[2 * i] += x;
      out[2 * i + 1] += x;
      d.position += d.step;
      if (d.position >= double(s.size())) d.position -= double(s.size());
      // The last frame sets the target exactly, so rounding in the repeated additions leaves no
      // remainder.
      if (d.framesLeft > 0 && --d.framesLeft == 0) d.gain = d.target;
      else if (d.framesLeft > 0) d.gain += d.delta;
      if (d.framesLeft == 0 && d.stopAtTarget && d.target <= 0) Release(d.clip);
    }
  }
}

void Mixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  TakeCommands();
  // Voices and decks add to the buffer, so it must start silent.
  std::fill(out, out + 2 * size_t(frames), 0.f);
  for (auto& v : voices_)
    if (v.clip) Mix(v, out, frames);
  MixMusic(out, frames);
  // The sum of many voices can pass full scale, so it is limited only after everything has been
  // added.
  for (int i = 0; i < 2 * frames; i++) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine
