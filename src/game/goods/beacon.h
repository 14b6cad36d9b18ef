#pragma once
// An interaction zone: a trigger area with a marker on the ground that drives one handler while the player is
// inside. The zone does no work itself; its handler (paying, collecting, stocking...) decides what happens.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"

namespace tollmere {

class IBeaconPlayer;

class IBeaconHandler {
 public:
  virtual ~IBeaconHandler() = default;
  virtual void InitializeBeacon() = 0;  // the zone adopts this handler
  // Leaving, hiding the zone with the player inside, or a forced exit. After a forced exit the player's real
  // exit still comes, with no player: treat it as a plain exit.
  virtual void OnEnterBeacon(IBeaconPlayer& player) = 0;
  virtual void OnExitBeacon(IBeaconPlayer* player) = 0;
  virtual void FinalizeBeacon() = 0;  // the zone takes another handler
};

class Beacon : public engine::Component {
 public:
  static constexpr float EMPHASIZE_SCALE = 1.2f;
  static constexpr float EMPHASIZE_TIME = 0.2f;
  static constexpr float DEEMPHASIZE_TIME = 0.1f;

  engine::Ref<engine::Component> marker;  // the ground marker (a renderer), shown and hidden by the owner
  engine::Ref<engine::Object> emphasizeObject;  // grows while the player is inside; may be none

  void Link(IBeaconHandler& handler);
  IBeaconHandler* Handler() const { return beaconHandler_; }
  IBeaconPlayer* PlayerInside() const { return player_; }
  void Activate();
  void Deactivate();
  void ForceExit();
  void SetRendererEnabled(bool enabled);

  engine::Observable<> OnEnterPlayerSubject() const { return onEnter_; }
  engine::Observable<> OnExitPlayerSubject() const { return onExit_; }

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static IBeaconPlayer* PlayerOf(engine::Collider& collider);
  void Emphasize(bool inside);

  IBeaconHandler* beaconHandler_ = nullptr;
  IBeaconPlayer* player_ = nullptr;
  IBeaconPlayer* touching_ = nullptr;  // whose colliders overlap the zone now, however the handler was told
  int touchingColliders_ = 0;
  glm::vec3 emphasizeDefaultScale_{1};
  engine::Tween emphasizeTween_;
  engine::Subject<> onEnter_, onExit_;
};

}  // namespace tollmere
