#pragma once
// A subject: a stream the game pushes values into.
//
// It delivers each value to those subscribed when the delivery starts, in the order they subscribed. A handler
// may subscribe (the newcomer hears from the next value), dispose itself or others (they hear no more), push a
// value of its own (delivered in full, nested), or destroy the subject: delivery then finishes safely. Destroying
// a subject completes it, so nothing waits on it for ever.
#include "engine/reactive/observable.h"

namespace engine {

namespace reactive_detail {
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
 public:
  void Subscribe(Lifetime& scope, Sink<T> sink) {
    if (completed_) {
      if (sink.completed) sink.completed();
      return;
    }
    auto entry = std::make_shared<Entry>(Entry{std::move(sink), true, {}});
    std::weak_ptr<SubjectCore> weakCore = this->shared_from_this();
    std::weak_ptr<Entry> weakEntry = entry;
    entry->tie = scope.OnEnd([weakCore, weakEntry] {
      auto e = weakEntry.lock();
      if (!e) return;
      e->live = false;
      if (auto core = weakCore.lock()) std::erase(core->entries_, e);
    });
    entries_.push_back(std::move(entry));
  }

  void Next(const T& value) {
    if (completed_) return;
    auto keep = this->shared_from_this();
    auto deliveries = entries_;  // those subscribed now; each stays alive until it has been called
    delivering_++;
    for (auto& e : deliveries)
      if (e->live && e->sink.next) e->sink.next(value);
    if (--delivering_ == 0 && completed_) Finish();
  }

  // Completing inside a delivery lets that delivery reach everyone first.
  void Complete() {
    if (completed_) return;
    completed_ = true;
    if (delivering_ == 0) Finish();
  }

  size_t Count() const { return entries_.size(); }
  bool Completed() const { return completed_; }

 private:
  void Finish() {
    auto keep = this->shared_from_this();
    auto deliveries = std::move(entries_);
    entries_.clear();
    for (auto& e : deliveries) {
      if (!e->live) continue;
      e->live = false;
      e->tie.Cut();
      if (e->sink.completed) e->sink.completed();
    }
  }

  struct Entry {
    Sink<T> sink;
    bool live;
    Tie tie;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  bool completed_ = false;
  int delivering_ = 0;
};

template <class T>
Observable<T> StreamOf(const std::shared_ptr<SubjectCore<T>>& core) {
  return Observable<T>([weak = std::weak_ptr<SubjectCore<T>>(core)](Lifetime& scope, Sink<T> sink) {
    if (auto c = weak.lock())
      c->Subscribe(scope, std::move(sink));
    else if (sink.completed)
      sink.completed();
  });
}
}  // namespace reactive_detail

template <class T = Unit>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<reactive_detail::SubjectCore<T>>()) {}
  ~Subject() { core_->Complete(); }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) { core_->Next(value); }
  void OnNext()
    requires std::same_as<T, Unit>
  {
    core_->Next(Unit{});
  }
  void OnCompleted() { core_->Complete(); }
  bool Completed() const { return core_->Completed(); }
  size_t ObserverCount() const { return core_->Count(); }
  Observable<T> AsObservable() const { return *this; }

 private:
  explicit Subject(std::shared_ptr<reactive_detail::SubjectCore<T>> core)
      : Observable<T>(reactive_detail::StreamOf(core)), core_(std::move(core)) {}
  std::shared_ptr<reactive_detail::SubjectCore<T>> core_;
};

}  // namespace engine
