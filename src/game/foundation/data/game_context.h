#pragma once
// The session's shared state: start-up fills it, the stage tracker and the world selector keep it current,
// screens read it. It lives in the running engine, so a restarted game starts from a clean one.
#include <string>
#include <string_view>

#include "engine/reactive/subject.h"

namespace tollmere {

struct GameContext {
  bool IsFirstSession = false;
  int SessionCount = 0;
  int DayCount = 0;
  float PlayTime = 0;  // seconds of play
  int CurrentStage = 0;
  int CurrentWorld = 0;
  int CurrentLevel = 0;
  int CurrentSceneId = 0;
  std::string ResourceOverridePath;  // a resource sub-folder tried first; empty for none
  std::string WorldApplyVersion;
  bool IsAdsRemoved = false;

  static GameContext& Current();

  // Nothing in the game sets review mode; the stream hears every set, with the new value.
  bool IsReviewMode() const { return reviewMode_; }
  void SetReviewMode(bool on);
  engine::Observable<bool> OnReviewModeSet() const { return reviewModeSet_; }

  static constexpr std::string_view ENTER_DEBUG_ONCE_KEY = "enter_debug_once";
  // True while the key exists. Any set stores 1, and nothing removes the key: once a debug tool has been
  // used, start-up keeps choosing worlds as a debug session does.
  static bool EnterDebugOnce();
  static void SetEnterDebugOnce(bool);

  // The path under the override folder, or the path itself when there is none.
  static std::string GetResourcePath(std::string_view normalPath);

 private:
  bool reviewMode_ = false;
  engine::Subject<bool> reviewModeSet_;
};

}  // namespace tollmere
