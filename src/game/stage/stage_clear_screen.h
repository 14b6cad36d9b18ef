#pragma once
// Shows the clear screen while its context is open: its canvas on, and its timeline played from the start each
// time it opens. Its continue button closes the context.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/timeline/director.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace tollmere {

class StageClearContext;

class StageClearScreen : public engine::Component, public engine::Injectable<StageClearScreen> {
 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Director> director;
  engine::Ref<engine::Button> continueButton;

  void Inject(StageClearContext& context) { SetContext(context); }
  void SetContext(StageClearContext& context);

 private:
  void OnValueChanged(bool open);
};

}  // namespace tollmere
