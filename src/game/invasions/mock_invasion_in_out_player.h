#pragma once
// The showcase island's invasions come and go without their intro and outro: each request is answered at once.
#include "engine/reactive/subject.h"
#include "game/invasions/invasion_controller.h"

namespace tollmere {

class MockInvasionInOutPlayer : public IInvasionInOutPlayer {
 public:
  engine::Observable<engine::Unit> OnIntroDone() const override { return introDone_; }
  engine::Observable<engine::Unit> OnOutroDone() const override { return outroDone_; }
  void PlayIntro(CreatureSpawner&) override { introDone_.OnNext(engine::Unit{}); }
  void PlayOutro() override { outroDone_.OnNext(engine::Unit{}); }

 private:
  engine::Subject<engine::Unit> introDone_, outroDone_;
};

}  // namespace tollmere
