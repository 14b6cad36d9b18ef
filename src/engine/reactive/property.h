#pragma once
// A property: a value that tells of its changes. A new subscriber hears the current value at once, then each
// change; setting an equal value tells no one unless forced. ReadOnlyProperty is the view handed to readers.
//
//   Property<float> hp{HP_MAX};
//   hp.Subscribe(*this, [this](float v) { bar.SetFill(v / HP_MAX); });
//   hp = hp.Value() - damage;
#include <concepts>

#include "engine/reactive/subject.h"

namespace engine {

namespace reactive_detail {
template <class T>
struct PropertyCore {
  T value;
  std::shared_ptr<SubjectCore<T>> changes = std::make_shared<SubjectCore<T>>();
};

template <class T>
Observable<T> StreamOf(const std::shared_ptr<PropertyCore<T>>& core) {
  return Observable<T>([weak = std::weak_ptr<PropertyCore<T>>(core)](Lifetime& scope, Sink<T> sink) {
    auto c = weak.lock();
    if (!c) {
      if (sink.completed) sink.completed();
      return;
    }
    auto next = sink.next;
    c->changes->Subscribe(scope, std::move(sink));
    T now = c->value;  // a copy: the handler may change the property
    if (next) next(now);
  });
}
}  // namespace reactive_detail

template <class T>
class ReadOnlyProperty : public Observable<T> {
 public:
  const T& Value() const { return core_->value; }
  operator const T&() const { return core_->value; }

 private:
  template <class>
  friend class Property;
  explicit ReadOnlyProperty(std::shared_ptr<reactive_detail::PropertyCore<T>> core)
      : Observable<T>(reactive_detail::StreamOf(core)), core_(std::move(core)) {}
  std::shared_ptr<reactive_detail::PropertyCore<T>> core_;
};

template <class T>
class Property : public Observable<T> {
 public:
  explicit Property(T value = T{}) : Property(std::make_shared<reactive_detail::PropertyCore<T>>(std::move(value))) {}
  ~Property() { core_->changes->Complete(); }
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;

  const T& Value() const { return core_->value; }
  operator const T&() const { return core_->value; }

  void Set(T value) {
    if constexpr (std::equality_comparable<T>)
      if (core_->value == value) return;
    SetAndForceNotify(std::move(value));
  }
  void SetAndForceNotify(T value) {
    core_->value = std::move(value);
    T now = core_->value;  // handlers may set it again while this value goes round
    core_->changes->Next(now);
  }
  Property& operator=(T value) {
    Set(std::move(value));
    return *this;
  }

  ReadOnlyProperty<T> ReadOnly() const { return ReadOnlyProperty<T>(core_); }
  size_t ObserverCount() const { return core_->changes->Count(); }

 private:
  explicit Property(std::shared_ptr<reactive_detail::PropertyCore<T>> core)
      : Observable<T>(reactive_detail::StreamOf(core)), core_(std::move(core)) {}
  std::shared_ptr<reactive_detail::PropertyCore<T>> core_;
};

}  // namespace engine
