/*
 * Keeps a list of saveables and runs all of them through one save pass. SaveAll either goes
 * straight to SaveNow or leaves a pending mark, which Tick picks up once the throttle has run
 * down. SaveNow can also be called directly and restarts the same window.
 */
#include "game/foundation/save/auto_saver.h"

#include "engine/core/engine.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

AutoSaver::AutoSaver() { engine::Engine::Current().On(engine::Phase::Update, *this, [this] { Tick(); }); }

AutoSaver& AutoSaver::Get() { return engine::Engine::Current().Service<AutoSaver>(); }

void AutoSaver::Register(ISaveable& saveable) { saveables_.push_back({&saveable, {}}); }

void AutoSaver::Register(ISaveable& saveable, engine::Lifetime& owner) {
  ISaveable* s = &saveable;
  // The callback compares addresses only, so it never uses the saveable itself while its owner is
  // ending.
  saveables_.push_back({s, owner.OnEnd([this, s] {
                          std::erase_if(saveables_, [s](const Entry& e) { return e.saveable == s; });
                        })});
}

void AutoSaver::Remove(ISaveable& saveable) {
  auto it = std::find_if(saveables_.begin(), saveables_.end(), [&](const Entry& e) { return e.saveable == &saveable; });
  if (it == saveables_.end()) return;
  it->tie.Cut();
  saveables_.erase(it);
}

void AutoSaver::SaveAll() {
  if (throttle_ > 0) {
    pending_ = true;
    return;
  }
  SaveNow();
}

void AutoSaver::SaveNow() {
  // Both are reset before the walk: a Save that calls SaveAll then finds the window closed and is
  // marked pending instead of starting a second pass inside this one.
  throttle_ = THROTTLE_SECONDS;
  pending_ = false;
  // A save may register or remove others (a world ending): walk a copy.
  std::vector<ISaveable*> all;
  for (auto& e : saveables_) all.push_back(e.saveable);
  for (ISaveable* s : all) s->Save();
  Prefs::Save();
}

void AutoSaver::Tick() {
  // Game time: while the game stands still, so does the window.
  if (throttle_ > 0) throttle_ -= engine::Time::Delta();
  if (throttle_ <= 0 && pending_) SaveNow();
}

}  // namespace tollmere
