#include "game/alpha/evolution_complete_timeline_listener.h"

namespace tollmere {

void EvolutionCompleteTimelineListener::Play() {
  engine::Director* director = playableDirector.Get();
  if (!director) {
    // Nothing to play: the evolution must not wait for a signal that cannot come.
    onSequenceDone_.OnNext();
    return;
  }
  if (!listening_) {
    listening_ = true;
    director->OnSignal(SEQUENCE_DONE, *this, [this] { SequenceDone(); });
    // A timeline that ends without its signal still ends the sequence.
    director->OnStopped(*this, [this] { SequenceDone(); });
  }
  director->Stop();  // from the start, before it counts as playing
  playing_ = true;
  director->Play();
}

void EvolutionCompleteTimelineListener::SequenceDone() {
  if (!playing_) return;
  playing_ = false;
  onSequenceDone_.OnNext();
}

void EvolutionCompleteTimelineListener::OnDisable() {
  // Put away mid-play: whoever waits for the end must not wait for ever.
  if (playing_) SequenceDone();
}

}  // namespace tollmere
