/*
 * Feeds the camera impulse mixer hand-written clip weights and the held speed buff its triggering
 * events, then counts what comes out: impulses, speed and effect events. The mixer has state
 * between calls, so its frames must be fed in order. The buff test goes through the static
 * database and event broadcaster, which its two rounds share.
 */
#include <vector>

#include "engine/camera/impulse_source.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/held_buffs/player_buff_controllers.h"
#include "game/held_buffs/player_speed_buff_animation_player.h"
#include "game/held_buffs/speed_buff_listener.h"
#include "game/player/tollmere_player.h"
#include "game/stage/camera_impulse_track.h"
#include "game/stage/stage_fixture.h"

namespace tollmere {
namespace {

TEST_F(StageTest, EachImpulseClipShakesOnceEachTimeItReachesFullWeight) {
  engine::Object& rig = world.Create("Impulse");
  rig.Add<engine::ImpulseSource>();
  struct Case {
    // The third row guards against shared state: a resting clip at 0 must not re-arm its full
    // neighbour, or four frames would give four impulses.
    const char* what;
    std::vector<std::vector<float>> frames;  // the clips' weights, frame by frame
    int impulses;
  } cases[] = {
      {"up, held, down, up again", {{0}, {.5f}, {1}, {1}, {1}, {0}, {1}}, 2},
      {"never full", {{0}, {.9f}, {.99f}}, 0},
      {"one clip full while another rests", {{1, 0}, {1, 0}, {1, 0}, {1, 0}}, 1},
      {"two clips, one after the other", {{1, 0}, {0, 0}, {0, 1}, {0, 1}}, 2},
  };
  for (const Case& c : cases) {
    // A new mixer for each row, since the count and what it remembers of the clips last as long as
    // it does.
    CameraImpulseMixerBehaviour mixer;
    for (auto& weights : c.frames) mixer.Process(&rig, weights);
    EXPECT_EQ(mixer.Impulses(), c.impulses) << c.what;
  }
  // With nothing bound, even full weight counts no impulse.
  CameraImpulseMixerBehaviour unbound;
  std::vector<float> full{1};
  unbound.Process(nullptr, full);
  EXPECT_EQ(unbound.Impulses(), 0);
}

// Whether the island's intro still plays or was shown before, the player ends with one +3, and one look.
TEST_F(StageTest, TheHeldSpeedBuffIsGivenOnceWhateverTheIntro) {
  for (bool shown : {false, true}) {
    DatabaseCenter::Register(std::make_unique<PlayerStatusDatabase>());
    if (shown) DatabaseCenter::Get<PlayerStatusDatabase>()->SetIntroShown();
    engine::Object& body = world.Create("Player");
    auto& levels = body.Add<TollmerePlayer>();
    auto& look = body.Add<PlayerSpeedBuffAnimationPlayer>();
    int effects = 0;
    engine::Lifetime watching;
    EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(watching, [&] { effects++; });
    SpeedBuffController controller;
    SpeedBuffListener listener;
    listener.Inject(&levels, controller, &look);
    // Two triggers follow each other, this event and the flag below; a listener answering both
    // would add the bonus twice and count two effects.
    EventBroadcaster::Broadcast(Events::StageIntroDone{.worldId = 1});
    controller.isBuffOn.SetAndForceNotify(true);
    EXPECT_FLOAT_EQ(levels.Speed().Value(), TollmerePlayer::START_SPEED + SpeedBuffListener::SPEED_BONUS) << shown;
    EXPECT_TRUE(look.IsPlaying());
    EXPECT_EQ(effects, 1) << shown;
    listener.Dispose();
  }
}

}  // namespace
}  // namespace tollmere
