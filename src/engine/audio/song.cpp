/*
 * Turns lines of note text into one mono buffer. ParseNotes splits a line into steps, with
 * NoteHertz giving each pitch. Render walks the song's step grid for each track, has the
 * synthesiser voice every distinct note, and adds the samples in at the step's time. StepSeconds
 * and StepCount fix the grid, so a track's text decides what sounds but not how long the song
 * lasts.
 */
#include "engine/audio/song.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr int A4_MIDI = 69;
constexpr int SEMITONES = 12;
constexpr float NOTE_GAP = 0.9f;  // a held note lets go just before its last step ends, so repeats articulate

// Bar lines only help the reader, so they part tokens like spaces do.
bool Separates(char c) { return c == '|' || std::isspace(static_cast<unsigned char>(c)); }

std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && Separates(s[i])) i++;
    size_t start = i;
    while (i < s.size() && !Separates(s[i])) i++;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}
}  // namespace

// Counts semitones on the MIDI scale: A4 is (4 + 1) * 12 + 9 = 69, which gives exactly 440. The
// octave is a single digit, and an accidental may cross it, so Cb4 is B3.
float NoteHertz(std::string_view name) {
  static constexpr int OFFSETS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return 0;
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return 0;
  int semitone = OFFSETS[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') semitone++, i++;
  else if (name[i] == 'b') semitone--, i++;
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return 0;
  int midi = (name[i] - '0' + 1) * SEMITONES + semitone;
  return REFERENCE_PITCH * std::exp2(float(midi - A4_MIDI) / SEMITONES);
}

std::vector<Step> ParseNotes(std::string_view notes, std::vector<std::string>* errors) {
  std::vector<Step> steps;
  std::optional<size_t> last;  // the step a "-" lengthens
  for (auto token : Tokens(notes)) {
    steps.push_back({});
    Step& step = steps.back();
    if (token == "-") {
      // The held step still takes its own empty entry, keeping one entry per token: "G5 - - ."
      // gives lengths 3, 1, 1, 1, and only the first has a pitch. After a rest there is nothing to
      // lengthen.
      if (last) steps[*last].length++;
      continue;
    }
    last.reset();
    if (token == ".") continue;
    if (token == "x") {
      step.hertz.push_back(REFERENCE_PITCH);
    } else {
      size_t from = 0;
      // Runs once more when `from` equals the size, so a trailing "+" yields an empty name and
      // fails. One bad name silences the whole chord.
      while (from <= token.size()) {
        size_t plus = std::min(token.find('+', from), token.size());
        float hz = NoteHertz(token.substr(from, plus - from));
        if (hz > 0) step.hertz.push_back(hz);
        else if (errors) errors->push_back(std::string(token));
        if (hz <= 0) {
          step.hertz.clear();
          break;
        }
        from = plus + 1;
      }
    }
    if (!step.hertz.empty()) last = steps.size() - 1;
  }
  return steps;
}

float StepSeconds(const Song& song) { return 60.f / std::max(1.f, song.tempo) / float(std::max(1, song.stepsPerBeat)); }
int StepCount(const Song& song) { return std::max(1, song.bars * song.beatsPerBar * song.stepsPerBeat); }

SoundBuffer Render(const Song& song, int sampleRate) {
  const float step = StepSeconds(song);
  const int count = StepCount(song);
  const size_t length = std::max<size_t>(1, size_t(std::lround(double(count) * step * sampleRate)));
  SoundBuffer out{.sampleRate = sampleRate, .samples = std::vector<float>(length, 0.f)};

  // The same note on the same instrument for the same length is rendered once.
  std::map<std::tuple<int, float, int>, std::vector<float>> notes;
  for (auto& track : song.tracks) {
    if (track.instrument < 0 || track.instrument >= int(song.instruments.size())) {
      Log::Warning("song: a track plays instrument {} of {}", track.instrument, song.instruments.size());
      continue;
    }
    const Instrument& instrument = song.instruments[size_t(track.instrument)];
    std::vector<std::string> errors;
    auto line = ParseNotes(track.notes, &errors);
    for (auto& e : errors) Log::Warning("song: '{}' is not a note", e);
    if (line.empty()) continue;
    for (int s = 0; s < count; s++) {
      // A line longer than the song is cut off at `count`.
      const Step& at = line[size_t(s) % line.size()];
      for (float hz : at.hertz) {
        // Track volume stays out of the key because it is applied while mixing, so tracks of
        // different loudness share a rendering.
        auto key = std::make_tuple(track.instrument, hz, at.length);
        auto found = notes.find(key);
        if (found == notes.end()) {
          // A length of 3 at 0.3 seconds a step holds for 0.81 seconds; -1 leaves each layer its
          // own hold.
          Voicing voicing{.pitch = hz / REFERENCE_PITCH,
                          .hold = instrument.heldForNote ? float(at.length) * step * NOTE_GAP : -1.f};
          found = notes.emplace(key, Render(instrument.voice, sampleRate, voicing).samples).first;
        }
        const auto& sound = found->second;
        // Measured from the song's start, so rounding errors do not add up from step to step.
        size_t begin = size_t(std::lround(double(s) * step * sampleRate));
        // A song that does not loop grows to let its last notes ring out. A loop must keep exactly
        // `length` samples, or its repeat would drift off the beat.
        if (!song.loop && out.samples.size() < begin + sound.size()) out.samples.resize(begin + sound.size(), 0.f);
        for (size_t i = 0; i < sound.size(); i++) {
          size_t at = begin + i;
          if (at >= out.samples.size()) at %= length;  // a loop's tail comes round to its start
          out.samples[at] += sound[i] * track.volume;
        }
      }
    }
  }
  for (float& x : out.samples) x *= song.volume;
  return out;
}

}  // namespace engine
