/*
 * Follows a song from text to samples: NoteHertz turns a name into a frequency, ParseNotes turns a
 * line into steps, and Render plays a Song's steps into a buffer. The rendering tests share
 * OneNote, a bar of eight steps of 2000 samples each, so the place of a note in the output can be
 * worked out by hand.
 */
#include "engine/audio/song.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr int RATE = 8000;

TEST(Notes, NamesMakeFrequencies) {
  struct Case {
    const char* name;
    float hertz;
  };
  // The octave number belongs to the letter, so Cb4 lies just below C4 at 246.94, in the octave
  // under it. Names that do not parse, such as one with no octave, two digits or a small letter,
  // give 0.
  for (const Case& c : std::vector<Case>{{"A4", 440},
                                        {"A5", 880},
                                        {"A3", 220},
                                        {"C4", 261.6256f},
                                        {"A#4", 466.1638f},
                                        {"Bb4", 466.1638f},
                                        {"Cb4", 246.9417f},
                                        {"H4", 0},
                                        {"C", 0},
                                        {"C44", 0},
                                        {"a4", 0},
                                        {"", 0}}) {
    EXPECT_NEAR(NoteHertz(c.name), c.hertz, 0.01f) << c.name;
  }
}

TEST(Notes, ALineIsOneStepPerToken) {
  std::vector<std::string> errors;
  // Bar lines separate tokens but make no step, with or without spaces round them, which leaves
  // eight steps here.
  auto steps = ParseNotes("C4 - . |E4+G4 x - -|Q9", &errors);
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].hertz.size(), 1u);
  EXPECT_EQ(steps[0].length, 2);
  // Holds, rests and unreadable tokens keep an empty entry, so an index into the steps is still a
  // place in time.
  for (size_t held : {1, 2, 5, 6, 7}) EXPECT_TRUE(steps[held].hertz.empty()) << held;
  EXPECT_EQ(steps[3].hertz.size(), 2u);
  EXPECT_EQ(steps[3].length, 1);
  // An x plays at the reference pitch, and the two holds after it make its length 3.
  EXPECT_EQ(steps[4].hertz, std::vector<float>{REFERENCE_PITCH});
  EXPECT_EQ(steps[4].length, 3);
  EXPECT_EQ(errors, std::vector<std::string>{"Q9"});
  EXPECT_EQ(ParseNotes("- - C4")[2].length, 1);  // a hold with nothing before it is silence
}

// 120 beats a minute at 2 steps a beat make a step 60 / 120 / 2 = 0.25 seconds, and 4 beats of 2
// steps fill the bar with 8. The voice holds for 0.1 seconds and then releases for the time given.
Song OneNote(std::string notes, bool loop, float release) {
  return Song{.tempo = 120, .stepsPerBeat = 2, .beatsPerBar = 4, .bars = 1, .loop = loop,
              .instruments = {{.voice = {.layers = {{.frequency = REFERENCE_PITCH, .volume = 0.5f, .hold = 0.1f,
                                                      .envelope = {.release = release}}}}}},
              .tracks = {{.instrument = 0, .notes = std::move(notes)}}};
}

TEST(Song, ALoopLastsItsStepsAndItsTailsComeRound) {
  // Eight steps of a quarter second: two seconds, whatever rings past the end.
  Song song = OneNote(". . . . . . . A4", true, 0.5f);
  EXPECT_FLOAT_EQ(StepSeconds(song), 0.25f);
  auto s = Render(song, RATE).samples;
  ASSERT_EQ(s.size(), size_t(2 * RATE));
  // The note starts at 1.75 and ends at 1.75 + 0.1 + 0.5 = 2.35 seconds, so 0.35 seconds of it
  // fall past the end of the loop.
  float start = 0;
  for (size_t i = 0; i < RATE / 10; i++) start = std::max(start, std::abs(s[i]));
  EXPECT_GT(start, 0.05f);  // the last note's release, heard at the top of the loop
}

TEST(Song, AStingGrowsToHoldItsTail) {
  auto s = Render(OneNote(". . . . . . . A4", false, 0.5f), RATE).samples;
  EXPECT_EQ(s.size(), size_t((1.75f + 0.1f + 0.5f) * RATE));
  // Without looping, the tail must not come round to the start.
  for (size_t i = 0; i < RATE; i++) ASSERT_EQ(s[i], 0.f);
}

TEST(Song, NotesPlayAtTheirPitchAndShortLinesRepeat) {
  Song song = OneNote("A5", true, 0.01f);
  auto s = Render(song, RATE).samples;
  int onsets = 0;
  // Looks 0.025 seconds into each step, well inside the 0.1 second hold, and at two neighbouring
  // samples, since a single one may sit on a zero crossing.
  for (size_t i = 0; i + 1 < s.size(); i += size_t(RATE / 4)) onsets += std::abs(s[i + RATE / 40]) > 0 || std::abs(s[i + RATE / 40 + 1]) > 0;
  EXPECT_EQ(onsets, 8);  // the one-token line fills all eight steps
  int rises = 0;
  for (size_t i = 1; i < size_t(0.1f * RATE); i++) rises += s[i - 1] < 0 && s[i] >= 0;
  // 880 hertz gives 88 rises in the tenth of a second counted, and the tolerance allows for three
  // more or fewer.
  EXPECT_NEAR(float(rises) / 0.1f, 880, 30);
}

TEST(Song, HeldInstrumentsLastTheNote) {
  Song song = OneNote("A4 - - - . . . .", false, 0.01f);
  // The note now sounds for its four steps, one second, in place of the layer's own 0.1.
  song.instruments[0].heldForNote = true;
  auto s = Render(song, RATE).samples;
  auto loudAt = [&](float seconds) {
    float peak = 0;
    // The 0.02 second window spans almost nine cycles of A4, so its peak cannot fall between
    // swings.
    for (size_t i = size_t(seconds * RATE); i < size_t((seconds + 0.02f) * RATE); i++) peak = std::max(peak, std::abs(s[i]));
    return peak;
  };
  EXPECT_GT(loudAt(0.8f), 0.1f);  // still sounding most of the way through four steps
  EXPECT_EQ(loudAt(1.2f), 0.f);
}

}  // namespace
