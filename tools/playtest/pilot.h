#pragma once
// One life of the game, played: the pilot drives the frame loop at a fixed frame time, looks at the island,
// chooses an errand, walks with the stick, taps buttons, takes pictures, and tells the supervising process
// how it goes, one JSON line at a time.
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "app/game_app.h"
#include "finger.h"
#include "options.h"
#include "pets.h"
#include "plan.h"
#include "tours.h"
#include "walker.h"

namespace playtest {

struct IslandView;

// How a life ends, as its exit code.
enum LifeEnd { GOAL = 0, FAILED = 1, STUCK = 3, OUT_OF_TIME = 4, RESTART = 10 };

class Pilot : public app::FrameDriver {
 public:
  static constexpr float FRAME = 1 / 30.f;
  static constexpr float STUCK_AFTER = 180;      // game seconds without progress
  static constexpr double CUT_AFTER_MIN = 1, CUT_AFTER_MAX = 15;  // game seconds after invaders come
  static constexpr float UNPAID_AFTER = 420;     // game seconds of goods gathered that never reach a zone
  static constexpr float ERRAND_PATIENCE = 8;    // standing at an errand with nothing happening
  static constexpr float SHOT_EVERY = 30;
  static constexpr float STATUS_EVERY = 1;
  static constexpr float GEM_VIDEO_EVERY = 150;  // game seconds between two gem videos, for a player who watches

  explicit Pilot(const Options& options);
  ~Pilot() override;

  engine::EngineSettings Settings() const override;
  std::optional<float> FrameTime() override { return FRAME; }
  void BeforeFrame(engine::Engine& engine, engine::PointerInput& pointers) override;
  bool WantsDrawing() override { return !shot_.empty(); }
  void AfterDrawing(glm::ivec2 screen) override;

  // After the game has stopped: the last line, and the life's exit code.
  int Finish(int gameExitCode);

 private:
  void Tell(const std::string& jsonLine);
  void Status(const IslandView& view);
  void Stop(engine::Engine& engine, LifeEnd end, std::string why);
  void Shoot(const std::string& reason);
  bool TapButtons(engine::PointerInput& pointers, const IslandView& view);
  void Play(engine::PointerInput& pointers, const IslandView& view);
  void Monkey(engine::PointerInput& pointers, glm::vec2 screen);
  std::optional<glm::vec2> StickRest(const IslandView& view, float& radius) const;
  std::string Where(const IslandView& view) const;

  Options options_;
  std::FILE* status_ = nullptr;
  std::mt19937_64 dice_;
  double t_ = 0;  // game seconds of this life
  double lastStatus_ = -1e9, lastShot_ = -1e9, lastGemVideo_ = 0;
  std::optional<LifeEnd> end_;
  std::string why_;
  bool killAsked_ = false;
  bool endTold_ = false;
  double cutAt_ = -1;  // when this life ends in the middle of an invasion, once invaders came

  Finger finger_;
  PetHabits pets_;
  ScreenTours tours_;
  Walker walker_;
  Memory memory_;
  std::optional<Errand> errand_;
  double errandSince_ = 0, errandProgressAt_ = 0;
  std::string errandProgress_;

  std::string progress_;
  double progressAt_ = 0;
  std::string paid_;
  double paidAt_ = 0;
  int playableWorld_ = 0;
  int alphaLevelSeen_ = -1;  // on the playable world, to tell each level-up once
  bool wasLocked_ = false;
  bool tapLifted_ = false;  // a tap went up this frame
  std::map<std::string, double> screensSince_;  // screens with buttons, and since when
  std::string shot_;                            // a picture is due, and why
  int monkeyFrames_ = 0;
  glm::vec2 monkeyFrom_{0}, monkeyTo_{0};
};

}  // namespace playtest
