#pragma once
// A sequence: tweens and callbacks laid out on one timeline and played as one tween.
//
//   Sequence show(*this);
//   show.Append(Tween::Scale(panel, 1, 0.3f)).Join(Tween::Float(*this, 0, 1, 0.3f, fade))
//       .AppendInterval(HOLD).AppendCallback(*this, [this] { Close(); });
//
// A tween put into a sequence is played by it from then on. Each keeps its own object as owner: ending one
// leaves the rest of the sequence playing. A sequence eases linearly unless told otherwise.
#include "engine/tween/tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  explicit Sequence(Lifetime& owner);

  Sequence& Append(Tween tween);             // after everything so far
  Sequence& Join(Tween tween);               // alongside the one appended last
  Sequence& Insert(float at, Tween tween);   // at a time of its own
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);  // moves everything later
  Sequence& AppendCallback(Lifetime& owner, std::function<void()> run);
  Sequence& InsertCallback(float at, Lifetime& owner, std::function<void()> run);

 private:
  class Timeline;
  Timeline& Line() const;
};

}  // namespace engine
