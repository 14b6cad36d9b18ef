#pragma once
// What the island does while invaders are about: the rings of the alpha dragon, the merchants, the free-supply
// spot, the locked work places and the nests waiting for an egg close and their bubbles and signs hide, pigs cannot
// be hit, and the dragons the invaders go for show a frightened face until the end, when the transporters the
// invasion stopped fly again.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"

namespace tollmere {

class AlphaDragonCameraController;
class AlphaDragonController;
class Beacon;
class FreeSupplyRVFirer;
class HatchController;
class LockedWorkPlaceZone;
class InvasionEventController;

// A face over a frightened dragon: one of its looks, picked at random, pops up for the invasion.
class ScaredByInvasionEmojiPlayer : public engine::Component {
 public:
  static constexpr float POP_TIME = .35f;
  std::vector<engine::Ref<engine::Object>> emojis;  // the looks, hidden until one is picked

  void Awake() override;
  void Show();
  void Hide();
  bool Showing() const { return showing_; }

 private:
  void Prepare();  // remembers its size and hides, once
  glm::vec3 scale_{1};
  bool showing_ = false, ready_ = false;
};

class InvasionReactions : public engine::Lifetime {
 public:
  static constexpr const char* EMOJI_TEMPLATE = "Invasion/Emoji";
  static constexpr float EMOJI_HEIGHT = 2.4f, ALPHA_EMOJI_HEIGHT = 6;

  ~InvasionReactions() override { EndWork(); }
  void Inject(InvasionEventController& controller, AlphaDragonController& alpha, AlphaDragonCameraController* camera);

 private:
  void Close();
  void Reopen();
  ScaredByInvasionEmojiPlayer* EmojiOver(engine::Object& o, float height);

  InvasionEventController* controller_ = nullptr;
  AlphaDragonController* alpha_ = nullptr;
  AlphaDragonCameraController* camera_ = nullptr;
  std::vector<engine::Ref<Beacon>> closed_;
  std::vector<engine::Ref<engine::Object>> hiddenSigns_;  // the merchants'
  std::vector<engine::Ref<LockedWorkPlaceZone>> closedLocks_;
  std::vector<engine::Ref<HatchController>> closedNests_;
  std::vector<engine::Ref<FreeSupplyRVFirer>> blockedSpots_;
  std::vector<engine::Ref<ScaredByInvasionEmojiPlayer>> shown_;
};

}  // namespace tollmere
