#pragma once
// Saves everything that can save itself: when the app is paused, loses focus or quits, and at the moments of
// play that must not be lost. Saves asked for by play come at most once per five seconds of game time; one asked
// for inside that window waits for its end instead of being lost, and a save for the app going away is never held.
#include <vector>

#include "engine/core/lifetime.h"
#include "game/foundation/data/database.h"

namespace tollmere {

class AutoSaver : public engine::Lifetime {
 public:
  static constexpr float THROTTLE_SECONDS = 5;

  AutoSaver();  // hooks itself into the running engine's frame
  static AutoSaver& Get();  // the running engine's

  // Saved for the rest of the run.
  void Register(ISaveable& saveable);
  // Saved until its owner ends (a world's egg manager ends with its world).
  void Register(ISaveable& saveable, engine::Lifetime& owner);
  void Remove(ISaveable& saveable);

  // A save asked for by play: now, or at the end of the window when one was made less than five seconds ago.
  void SaveAll();
  // The app is paused, loses focus or quits: save now, whatever the window.
  void SaveNow();

  bool Pending() const { return pending_; }
  size_t Count() const { return saveables_.size(); }

 private:
  void Tick();
  struct Entry {
    ISaveable* saveable;
    engine::Tie tie;
  };
  std::vector<Entry> saveables_;
  float throttle_ = 0;
  bool pending_ = false;
};

}  // namespace tollmere
