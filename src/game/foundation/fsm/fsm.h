#pragma once
// A small state machine for creature-like objects. States are classes bound to the controlled object; events are
// integers. An event only chooses the next state: the switch happens at the machine's next step (its Update),
// so events may be sent from inside state callbacks and from anywhere, at any time.
//
//   fsm.AddTransition(idle, walk, WALK);
//   fsm.AddGlobalTransition(dead, DIE);
//   fsm.StartRunning(idle);
//   fsm.Event(WALK);  // walk is entered at the next step
//
// Each controlled type declares its own machine type (class AlphaDragonFSM : public FSM<AlphaDragon> {}) and
// adds it to its object; the owner keeps its states.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/reactive/subject.h"

namespace tollmere {

template <class T>
class FSM;

template <class T>
class State {
 public:
  explicit State(T& target) : _target(target) {}
  virtual ~State() = default;

  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

  void LinkFSM(FSM<T>& machine) { machine_ = &machine; }
  FSM<T>* Machine() const { return machine_; }
  void FSMEvent(int eventId) {
    if (machine_) machine_->Event(eventId);
  }
  void Finish() { FSMEvent(FSM<T>::FINISHED); }

 protected:
  T& _target;

 private:
  FSM<T>* machine_ = nullptr;
};

template <class T>
struct Transition {
  Transition(State<T>& to, int eventId) : To(&to), EventId(eventId) {}
  State<T>* To;
  int EventId;
};

template <class T>
struct StateChange {
  State<T>* previous;
  State<T>* current;
};

template <class T>
class FSM : public engine::Component {
 public:
  static constexpr int FINISHED = -1;

  // Raised after each switch, not for the start.
  engine::Observable<StateChange<T>> OnStateChanged() const { return onStateChanged_; }

  // A new, empty list of transitions for the state (erasing any it had).
  void AddState(State<T>& state) {
    if (auto* list = TransitionsOf(state))
      list->clear();
    else
      transitions_.push_back({&state, {}});
    state.LinkFSM(*this);
  }
  void AddStates(std::initializer_list<State<T>*> states) {
    for (State<T>* s : states) AddState(*s);
  }
  void AddTransition(State<T>& from, State<T>& to, int ev) {
    if (!TransitionsOf(from)) AddState(from);
    if (!TransitionsOf(to)) AddState(to);
    TransitionsOf(from)->push_back(Transition<T>(to, ev));
  }
  void AddGlobalTransition(State<T>& to, int ev) {
    if (!TransitionsOf(to)) AddState(to);
    globalTransitions_.push_back(Transition<T>(to, ev));
  }

  void SetInitialState(State<T>& state) { initialState_ = &state; }
  void StartRunning() {
    if (initialState_) StartRunning(*initialState_);
  }
  // Enters the state at once; a switch chosen before is forgotten.
  void StartRunning(State<T>& state) {
    if (running_) return;
    currentState_ = nextState_ = &state;
    running_ = true;
    state.OnEnter();
  }
  void StopRunning() {
    if (!running_) return;
    running_ = false;
    if (currentState_) currentState_->OnExit();
  }
  bool IsRunning() const { return running_; }

  // Global transitions first, then the current state's; the first match chooses the next state. An event leading
  // to the current state cancels a pending switch: a state never re-enters itself.
  void Event(int eventId) {
    for (auto& t : globalTransitions_)
      if (t.EventId == eventId) {
        nextState_ = t.To;
        return;
      }
    if (!currentState_) return;
    if (auto* list = TransitionsOf(*currentState_))
      for (auto& t : *list)
        if (t.EventId == eventId) {
          nextState_ = t.To;
          return;
        }
  }

  State<T>* CurrentState() const { return currentState_; }

  // The machine's step: switch if an event chose another state, then update the current one.
  void Step() {
    if (!running_) return;
    if (nextState_ != currentState_) {
      State<T>* previous = currentState_;
      if (previous) previous->OnExit();
      currentState_ = nextState_;
      currentState_->OnEnter();
      onStateChanged_.OnNext({previous, currentState_});
    }
    if (running_ && currentState_) currentState_->OnUpdate();
  }

  void Update() override { Step(); }
  // Disabled or destroyed, the machine stops; enabling it again does not restart it.
  void OnDisable() override { StopRunning(); }

 private:
  std::vector<Transition<T>>* TransitionsOf(State<T>& state) {
    auto it = std::find_if(transitions_.begin(), transitions_.end(), [&](auto& e) { return e.first == &state; });
    return it == transitions_.end() ? nullptr : &it->second;
  }

  State<T>* currentState_ = nullptr;
  State<T>* nextState_ = nullptr;
  State<T>* initialState_ = nullptr;
  std::vector<std::pair<State<T>*, std::vector<Transition<T>>>> transitions_;  // in the order states were added
  std::vector<Transition<T>> globalTransitions_;
  bool running_ = false;
  engine::Subject<StateChange<T>> onStateChanged_;
};

}  // namespace tollmere
