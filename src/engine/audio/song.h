#pragma once
// Music made in code: instruments are recipes, tracks are lines of notes on a step grid, and a song is rendered
// once to a buffer. A looping song's tails wrap round to its start, so the loop has no seam.
//
//   SongTrack{.instrument = BELL, .notes = "C5 . E5 . | G5 - - . | E5+G5 . . . | x . . ."}
//
// One token per step: a note (C4, F#5, Bb3; middle C is C4), notes played together (C4+E4), "." silence, "-" the
// note before held a step longer, "x" the instrument at its own pitch. "|" marks bars for the reader. A line
// shorter than the song repeats.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/recipe.h"
#include "engine/audio/sound_buffer.h"
#include "engine/audio/synth.h"

namespace engine {

// The pitch an instrument's tuned layers are written at: a note plays them scaled from A4.
inline constexpr float REFERENCE_PITCH = 440.f;

struct Instrument {
  SoundRecipe voice;
  bool heldForNote = false;  // pads and leads hold for the note's length; plucks and drums ring their own
};

struct SongTrack {
  int instrument = 0;
  std::string notes;
  float volume = 1;
};

struct Song {
  float tempo = 100;  // beats a minute
  int stepsPerBeat = 2;
  int beatsPerBar = 4;
  int bars = 4;
  bool loop = true;
  float volume = 1;
  std::vector<Instrument> instruments;
  std::vector<SongTrack> tracks;
};

// One step of a track: frequencies to start (none for a rest or a hold) and how many steps they last.
struct Step {
  std::vector<float> hertz;
  int length = 1;
};

// The steps of a line of notes; unreadable tokens are rests, and each is reported once in `errors`.
std::vector<Step> ParseNotes(std::string_view notes, std::vector<std::string>* errors = nullptr);
// The frequency of a note name ("A4" is 440), or 0 if it is not one.
float NoteHertz(std::string_view name);

float StepSeconds(const Song& song);
int StepCount(const Song& song);
SoundBuffer Render(const Song& song, int sampleRate = SYNTH_SAMPLE_RATE);

}  // namespace engine
