#pragma once
// Gentle one-pole filters: enough to soften a buzz or thin out a rumble, no ringing.
namespace engine {

class LowPass {
 public:
  float Run(float x, float cutoff, float sampleRate);  // cutoff 0 lets everything through

 private:
  float a_ = 0, b_ = 0;  // two poles in a row, for a softer top
};

class HighPass {
 public:
  float Run(float x, float cutoff, float sampleRate);

 private:
  float low_ = 0;
};

}  // namespace engine
