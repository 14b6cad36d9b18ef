#pragma once
// Long sequences that must never overlap (a level-up, a camera guide, an invasion intro, a hatching) wait in one
// first-in-first-out queue and play one at a time: the next starts when the one playing reports its end.
//
//   MutexSequenceManager::Schedule(MutexSequence(
//       MutexSequence::Action::Of<&AlphaDragonController::PlayLevelUp>(controller), controller.OnLevelUpDone()));
//
// Every scheduled sequence must raise its end exactly once after it has started, or everything behind it waits.
// A sequence that takes over the player's input locks the joystick through the manager, so that when its world
// ends the queue is emptied and those locks are given back.
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/reactive/observable.h"

namespace tollmere {

class MutexSequence {
 public:
  // What starts a sequence. Bound to an object's operation it can be recognised again (HasSequenceAction).
  struct Action {
    std::function<void()> run;
    const void* target = nullptr;
    const void* operation = nullptr;

    template <auto Method, class C>
    static Action Of(C& target) {
      static const char operation = 0;
      return {[&target] { (target.*Method)(); }, &target, &operation};
    }
    static Action Plain(std::function<void()> run) { return {std::move(run), nullptr, nullptr}; }
    bool SameAs(const Action& other) const { return target && target == other.target && operation == other.operation; }
  };

  MutexSequence(Action play, engine::Observable<engine::Unit> onSequenceEnd)
      : play_(std::move(play)), onSequenceEnd_(std::move(onSequenceEnd)) {}
  MutexSequence(std::function<void()> play, engine::Observable<engine::Unit> onSequenceEnd)
      : MutexSequence(Action::Plain(std::move(play)), std::move(onSequenceEnd)) {}

  const Action& Play() const { return play_; }
  const engine::Observable<engine::Unit>& OnSequenceEnd() const { return onSequenceEnd_; }

 private:
  Action play_;
  engine::Observable<engine::Unit> onSequenceEnd_;
};

class MutexSequenceManager {
 public:
  // Queues the sequence, and plays it at once when nothing else is queued. The queue belongs to the world that is
  // active now: when that world ends, the queue is emptied.
  static void Schedule(std::shared_ptr<MutexSequence> sequence);
  static std::shared_ptr<MutexSequence> Schedule(MutexSequence sequence);
  static bool HasSequence(const std::shared_ptr<MutexSequence>& sequence);
  static bool HasSequenceAction(const MutexSequence::Action& action);
  static size_t Count();

  // The joystick locks of sequences: given back when the world ends under them.
  static void LockJoystick();
  static void UnlockJoystick();

  // Empties the queue without playing anything and gives back the joystick locks its sequences hold.
  static void Clear();

 private:
  struct Queue;
  static Queue& Door();
  static void PlayFirstMutexSequence();
};

}  // namespace tollmere
