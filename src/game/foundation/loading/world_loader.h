#pragma once
// The loader in each world scene: it picks the world number and runs the world's container.
#include "engine/reactive/subject.h"
#include "game/foundation/loading/scene_context.h"

namespace tollmere {

class AbstractWorldLoader : public engine::Component {
 public:
  engine::Observable<engine::Unit> OnLoadingDone() const { return done_; }
  virtual void StartLoading() = 0;

 protected:
  void CompleteLoading() { done_.OnNext(engine::Unit{}); }

 private:
  engine::Subject<engine::Unit> done_;
};

class WorldLoader : public AbstractWorldLoader {
 public:
  explicit WorldLoader(int overrideWorldId = -1) : overrideWorldId(overrideWorldId) {}
  int worldId = 0;           // the player's world number for this load; the world installer reads it
  int overrideWorldId = -1;  // 0 or more: played instead of the saved world
  void StartLoading() override;
};

}  // namespace tollmere
