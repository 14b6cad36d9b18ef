#pragma once
// A value with a base and a stack of buffs: the bag's capacity, the player's speed, a work place's stock limit.
// The buffs apply in the order they were added; the result is a reactive value the game observes.
//
//   BuffableStatus<float> speed{BASE_SPEED};
//   auto faster = std::make_shared<Buff<float>>([](float v) { return v + SPEED_BONUS; });
//   speed.AddBuff(faster);
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/property.h"

namespace tollmere {

template <class T>
class Buff {
 public:
  explicit Buff(std::function<T(T)> buffFunction) : buffFunction_(std::move(buffFunction)) {}
  T Apply(T value) const { return buffFunction_ ? buffFunction_(value) : value; }

 private:
  std::function<T(T)> buffFunction_;
};

template <class T>
class BuffableStatus {
 public:
  explicit BuffableStatus(T originalValue = T{}) : originalValue_(originalValue), value_(originalValue) {}

  // The current value: a new subscriber hears it at once, then each change.
  engine::ReadOnlyProperty<T> ReactiveValue() const { return value_.ReadOnly(); }
  T Value() const { return value_.Value(); }
  T OriginalValue() const { return originalValue_; }
  bool HasBuff() const { return !buffs_.empty(); }

  // The same buff may be added more than once; it then applies as often.
  void AddBuff(std::shared_ptr<const Buff<T>> buff) {
    if (!buff) return;
    buffs_.push_back(std::move(buff));
    Recalculate();
  }
  // Takes off its first application.
  void RemoveBuff(const std::shared_ptr<const Buff<T>>& buff) {
    auto found = std::find(buffs_.begin(), buffs_.end(), buff);
    if (found != buffs_.end()) buffs_.erase(found);
    Recalculate();
  }
  void SetOriginalValue(T value) {
    originalValue_ = value;
    Recalculate();
  }

 private:
  void Recalculate() {
    T v = originalValue_;
    for (auto& buff : buffs_) v = buff->Apply(v);
    value_.Set(v);  // tells only of a change
  }

  T originalValue_;
  engine::Property<T> value_;
  std::vector<std::shared_ptr<const Buff<T>>> buffs_;
};

}  // namespace tollmere
