#pragma once
// A model whose evolution closes with a timeline rather than its roar: the timeline's "SequenceDone" signal ends
// the evolution. Sits on the model's animator object, where the model looks for its closing sequence.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "engine/timeline/director.h"
#include "game/alpha/alpha_dragon_evolution.h"

namespace tollmere {

class EvolutionCompleteTimelineListener : public engine::Component, public IEvolutionCompleteSequencePlayer {
 public:
  static constexpr const char* SEQUENCE_DONE = "SequenceDone";

  engine::Ref<engine::Director> playableDirector;

  engine::Observable<engine::Unit> OnSequenceDone() const override { return onSequenceDone_; }
  void Play() override;
  void SequenceDone();
  void OnDisable() override;

 private:
  engine::Subject<engine::Unit> onSequenceDone_;
  bool listening_ = false;
  bool playing_ = false;
};

}  // namespace tollmere
