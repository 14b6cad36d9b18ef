/*
 * Runs sequences one after another from a queue held by the running engine. Schedule appends and
 * starts the head if it is alone; the head's end signal pops it and starts the next. Clear drops
 * everything when the world ends, along with the joystick locks counted here.
 */
#include "game/foundation/sequences/mutex_sequence.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/foundation/sequences/joystick_lock.h"

namespace tollmere {

struct MutexSequenceManager::Queue {
  std::deque<std::shared_ptr<MutexSequence>> sequences;  // the head is the one playing
  std::unique_ptr<engine::Lifetime> headWatch = std::make_unique<engine::Lifetime>();  // the head's end signal
  engine::Tie worldTie;
  int heldLocks = 0;
  // Cut so that a world ending after the queue is gone does not call Clear.
  ~Queue() { worldTie.Cut(); }
};

MutexSequenceManager::Queue& MutexSequenceManager::Door() {
  return engine::Engine::Current().Service<Queue>();
}

void MutexSequenceManager::Schedule(std::shared_ptr<MutexSequence> sequence) {
  if (!sequence) return;
  Queue& q = Door();
  // Tied once per world: later calls find the tie set, and Clear resets it so the next world can
  // be tied.
  if (!q.worldTie)
    if (engine::Scene* world = engine::Engine::Current().scenes.Active())
      q.worldTie = world->OnEnd([] { Clear(); });
  q.sequences.push_back(std::move(sequence));
  // A size of one means the queue was empty before, so nothing is playing that would start this
  // sequence later.
  if (q.sequences.size() == 1) PlayFirstMutexSequence();
}

std::shared_ptr<MutexSequence> MutexSequenceManager::Schedule(MutexSequence sequence) {
  auto shared = std::make_shared<MutexSequence>(std::move(sequence));
  Schedule(shared);
  return shared;
}

void MutexSequenceManager::PlayFirstMutexSequence() {
  Queue& q = Door();
  if (q.sequences.empty()) return;
  // This copy keeps the sequence alive while its action runs, even if it ends at once and is
  // popped.
  std::shared_ptr<MutexSequence> head = q.sequences.front();
  // Listening before playing: a sequence that ends inside its own start hands over at once. A value being
  // delivered now does not reach this new subscription.
  std::weak_ptr<MutexSequence> weak = head;
  head->OnSequenceEnd().First().Subscribe(*q.headWatch, [weak] {
    Queue& q = Door();
    // Ignores an end signal from a sequence that is no longer the head, which would otherwise pop
    // one that is still playing.
    if (q.sequences.empty() || q.sequences.front() != weak.lock()) return;
    q.sequences.pop_front();
    PlayFirstMutexSequence();
  });
  if (head->Play().run) head->Play().run();
}

bool MutexSequenceManager::HasSequence(const std::shared_ptr<MutexSequence>& sequence) {
  auto& s = Door().sequences;
  return std::find(s.begin(), s.end(), sequence) != s.end();
}

// Plain actions have a null target, so SameAs never matches them, not even against themselves.
bool MutexSequenceManager::HasSequenceAction(const MutexSequence::Action& action) {
  for (auto& s : Door().sequences)
    if (s->Play().SameAs(action)) return true;
  return false;
}

size_t MutexSequenceManager::Count() { return Door().sequences.size(); }

void MutexSequenceManager::LockJoystick() {
  // Counted here as well as in JoystickLock, so that Clear knows how many locks to give back.
  Door().heldLocks++;
  JoystickLock::Lock();
}

void MutexSequenceManager::UnlockJoystick() {
  Queue& q = Door();
  if (q.heldLocks > 0) q.heldLocks--;
  JoystickLock::Unlock();
}

void MutexSequenceManager::Clear() {
  Queue& q = Door();
  q.worldTie.Cut();
  q.worldTie = {};
  q.headWatch->EndWork();
  q.sequences.clear();
  // With 2 locks held here and 3 in JoystickLock, this leaves 1: locks taken elsewhere stay.
  for (; q.heldLocks > 0; q.heldLocks--) JoystickLock::Unlock();
}

}  // namespace tollmere
