/*
 * Writes the game's background music as data: a song is a tempo, a grid of steps, a set of
 * instruments and tracks of note text. SongOf picks a builder by its Music value, and each builder
 * takes a fresh set of instruments from Band and points its tracks into it by the enum's indices.
 * All four songs use eight steps to a bar, two for each of four beats, so a bar of note text holds
 * eight entries between its bar lines. Nothing is played or kept here; the finished Song is handed
 * back by value.
 */
#include "content/sounds/songs.h"

namespace content {

using engine::Envelope;
using engine::Instrument;
using engine::Song;
using engine::SongTrack;
using engine::Wave;

namespace {

// Instruments are written at A4; the sequencer moves their tuned layers to each note.
enum { BELL, BASS, PAD, KICK, SHAKER, LEAD, INSTRUMENTS };

std::vector<Instrument> Band() {
  // Sized by the last enumerator, so a new instrument has to be named before INSTRUMENTS to get a
  // slot. Songs receive the whole band even when they use only part of it, which keeps the indices
  // the same in all of them.
  std::vector<Instrument> band(INSTRUMENTS);
  // The release carries nearly all of the sound, so a bell rings on through the rests after it.
  // The top layer sits at 3.5 times the note, 1540 Hz at A4, off the harmonic series, and dies
  // first, leaving a short metallic strike.
  band[BELL] = {.voice = {.layers = {{.frequency = 440, .volume = 0.22f, .hold = 0.01f,
                                      .envelope = {.attack = 0.002f, .decay = 0, .sustain = 1, .release = 0.45f}},
                                     {.wave = Wave::Triangle, .frequency = 880, .volume = 0.06f, .hold = 0.01f,
                                      .envelope = {.attack = 0.002f, .decay = 0, .sustain = 1, .release = 0.2f}},
                                     {.frequency = 440 * 3.5f, .volume = 0.025f, .hold = 0.005f,
                                      .envelope = {.attack = 0.001f, .decay = 0, .sustain = 1, .release = 0.06f}}}}};
  // The second layer lies an octave below the written note: A2 sounds at 110 Hz with 55 Hz beneath
  // it.
  band[BASS] = {.voice = {.layers = {{.wave = Wave::Triangle, .frequency = 440, .volume = 0.3f, .hold = 0.12f,
                                      .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.6f, .release = 0.08f}},
                                     {.frequency = 220, .volume = 0.15f, .hold = 0.12f,
                                      .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.6f, .release = 0.08f}}}}};
  // Attack and decay take 0.65 s together, so the pad suits chords held for most of a bar; a
  // single step at 150 beats a minute lasts only 0.2 s, less than the attack.
  Envelope pad{.attack = 0.35f, .decay = 0.3f, .sustain = 0.8f, .release = 0.6f};
  // The two saws are 1.5 Hz apart at A4 and beat slowly against each other, which thickens the
  // chord. These layers give no hold of their own, unlike the bell and bass, and rely on
  // heldForNote.
  band[PAD] = {.voice = {.layers = {{.wave = Wave::Saw, .frequency = 440, .volume = 0.035f, .envelope = pad, .lowPass = 1100},
                                    {.wave = Wave::Saw, .frequency = 441.5f, .volume = 0.035f, .envelope = pad, .lowPass = 1100},
                                    {.wave = Wave::Triangle, .frequency = 440, .volume = 0.04f, .envelope = pad}}},
               .heldForNote = true};
  // Untuned, so the drop from 140 to 45 Hz is the same on each hit; its tracks write "x" instead
  // of a note name.
  band[KICK] = {.voice = {.layers = {{.frequency = 140, .frequencyEnd = 45, .volume = 0.4f, .hold = 0.03f,
                                      .envelope = {.attack = 0.002f, .decay = 0, .sustain = 1, .release = 0.14f}, .tuned = false}}}};
  band[SHAKER] = {.voice = {.layers = {{.wave = Wave::Noise, .frequency = 0, .volume = 0.05f, .hold = 0.008f,
                                        .envelope = {.attack = 0.002f, .decay = 0, .sustain = 1, .release = 0.04f},
                                        .highPass = 5000, .tuned = false, .seed = 97}}}};
  // Much quicker than the pad's envelope, so that single-step melody notes speak clearly.
  Envelope lead{.attack = 0.01f, .decay = 0.1f, .sustain = 0.7f, .release = 0.15f};
  band[LEAD] = {.voice = {.layers = {{.wave = Wave::Square, .frequency = 440, .volume = 0.07f, .envelope = lead, .lowPass = 3000,
                                      .duty = 0.3f, .vibratoRate = 5.5f, .vibratoDepth = 0.12f},
                                     {.wave = Wave::Triangle, .frequency = 440, .volume = 0.16f, .envelope = lead,
                                      .vibratoRate = 5.5f, .vibratoDepth = 0.12f}}},
                .heldForNote = true};
  return band;
}

// The melody is written out for all eight bars, the bass and pad for four and the drums for one;
// the shorter patterns repeat to fill the song, so their lengths should divide eight. The melody's
// two literals join into one string, with the bar line at the end of the first keeping the halves
// apart.
Song Island() {
  // C, A minor, F, G twice over; the melody answers itself in the second half.
  return {.tempo = 112, .stepsPerBeat = 2, .beatsPerBar = 4, .bars = 8, .volume = 0.8f, .instruments = Band(),
          .tracks = {
              {.instrument = BELL,
               .notes = "E5 . G5 . C6 - G5 . | A5 - G5 . E5 . C5 . | F5 . A5 . C6 . A5 . | G5 - - . D5 . G5 . |"
                        "E5 . G5 . C6 . E6 . | D6 . C6 . A5 . E5 . | F5 . E5 . D5 . C5 . | D5 - G4 . B4 . D5 .",
               .volume = 0.9f},
              {.instrument = BASS,
               .notes = "C3 . . C3 G2 . C3 . | A2 . . A2 E2 . A2 . | F2 . . F2 C3 . F2 . | G2 . . G2 D3 . G2 ."},
              {.instrument = PAD,
               .notes = "C4+E4+G4 - - - - - - - | A3+C4+E4 - - - - - - - | F3+A3+C4 - - - - - - - | G3+B3+D4 - - - - - - -"},
              {.instrument = KICK, .notes = "x . . . x . . .", .volume = 0.8f},
              {.instrument = SHAKER, .notes = ". x . x . x x x"},
          }};
}

// A step lasts 0.375 s, making the four bars 12 s long. The pad uses inversions to move little
// between chords, and the bass supplies the root: Bb2 under D3+F3+Bb3.
Song Calm() {
  // Slow and open: F, C, D minor, B flat, with a bell that leaves room.
  return {.tempo = 80, .stepsPerBeat = 2, .beatsPerBar = 4, .bars = 4, .volume = 0.9f, .instruments = Band(),
          .tracks = {
              {.instrument = BELL,
               .notes = "F5 . A5 . C6 . . . | E5 . G5 . C6 . . . | D5 . F5 . A5 . . . | D5 . F5 . Bb5 . A5 .",
               .volume = 0.8f},
              {.instrument = PAD,
               .notes = "F3+A3+C4 - - - - - - - | E3+G3+C4 - - - - - - - | D3+F3+A3 - - - - - - - | D3+F3+Bb3 - - - - - - -"},
              {.instrument = BASS, .notes = "F2 . . . . . . . | C3 . . . . . . . | D3 . . . . . . . | Bb2 . . . . . . .",
               .volume = 0.7f},
          }};
}

// Sixteen steps of 0.2 s make 3.2 s. The last bell, C7, starts at 2.8 s, and its 0.45 s release
// carries it over the end.
Song Victory() {
  // Up the chord and hold the top: played once, so its last note rings out past the bars.
  return {.tempo = 150, .stepsPerBeat = 2, .beatsPerBar = 4, .bars = 2, .loop = false, .volume = 0.85f, .instruments = Band(),
          .tracks = {
              {.instrument = LEAD, .notes = "C5 E5 G5 C6 - . G5 C6 | E6 - - - - - - ."},
              {.instrument = PAD, .notes = ". . . . . . . . | C4+E4+G4+C5 - - - - - - ."},
              {.instrument = BASS, .notes = "C3 . C3 . G2 . G2 . | C3 . . . . . . ."},
              {.instrument = KICK, .notes = "x . . . x . x . | x . . . . . . ."},
              {.instrument = BELL, .notes = ". . . . . . . . | C6 . E6 . G6 . C7 ."},
          }};
}

// The fourth pad chord has G#3, the leading note of A minor, which pulls the harmony back to the
// first bar when the four-bar pattern comes round again.
Song Invasion() {
  // A minor against its flat sixth and fifth, the bass pushing in eighths and the kick on every beat: danger, but
  // still a toy's.
  return {.tempo = 138, .stepsPerBeat = 2, .beatsPerBar = 4, .bars = 8, .volume = 0.8f, .instruments = Band(),
          .tracks = {
              {.instrument = LEAD,
               .notes = "A4 . C5 . E5 . D#5 E5 | F5 . E5 . C5 - - . | A4 . C5 . E5 . G5 F5 | E5 - - . B4 - - . |"
                        "A5 . G5 . E5 . C5 . | F5 . G5 . A5 - - . | G5 . F5 . E5 . D5 . | E5 - - . . . . .",
               .volume = 0.8f},
              {.instrument = BASS,
               .notes = "A2 A2 A3 A2 A2 A2 A3 A2 | F2 F2 F3 F2 F2 F2 F3 F2 | A2 A2 A3 A2 A2 A2 A3 A2 | E2 E2 E3 E2 E2 E2 E3 E2"},
              {.instrument = PAD, .notes = "A3+C4+E4 - - - - - - - | F3+A3+C4 - - - - - - - | A3+C4+E4 - - - - - - - | E3+G#3+B3 - - - - - - -",
               .volume = 0.8f},
              {.instrument = KICK, .notes = "x . x . x . x ."},
              {.instrument = SHAKER, .notes = "x x x x x x x x", .volume = 0.8f},
          }};
}

}  // namespace

// Builds the song and its band anew on each call, so a caller that needs it often should hold on
// to the result.
Song SongOf(Music music) {
  switch (music) {
    case Music::Island: return Island();
    case Music::Calm: return Calm();
    case Music::Victory: return Victory();
    case Music::Invasion: return Invasion();
    // Count is no song of its own; naming it without a default label lets the compiler warn when a
    // new Music value has no case.
    case Music::Count: break;
  }
  // Reached for Count or a value outside the enum, giving a default Song.
  return {};
}

}  // namespace content
