/*
 * Wraps a vector so that each change goes through a method that alters the items first and then
 * sends an event. Handlers therefore find the collection already in its new state. Changes of size
 * send their own event first and the count second, while Replace and Move leave the count alone
 * and send only theirs. Reading gives const access, so items cannot be changed without an event.
 */
#pragma once
// A collection that tells of its changes: additions, removals, replacements, moves, clearing and its count.
#include <vector>

#include "engine/reactive/subject.h"

namespace engine {

template <class T>
struct CollectionAdd {
  int index;
  T value;
};
template <class T>
struct CollectionRemove {
  // Where the value stood before it was removed; another item may be there by now.
  int index;
  T value;
};
template <class T>
struct CollectionReplace {
  int index;
  T oldValue;
  T newValue;
};
template <class T>
struct CollectionMove {
  int oldIndex;
  int newIndex;
  T value;
};

template <class T>
class Collection {
 public:
  Collection() = default;
  explicit Collection(std::vector<T> items) : items_(std::move(items)) {}
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  const T& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& Items() const { return items_; }
  // A linear search for the first equal item, or -1 if there is none.
  int IndexOf(const T& value) const {
    auto it = std::find(items_.begin(), items_.end(), value);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }

  void Add(T value) { Insert(Count(), std::move(value)); }
  // The index must lie in 0 to Count(), where Count() appends; it is not checked. The value is
  // copied into the list and the original is moved into the event.
  void Insert(int index, T value) {
    items_.insert(items_.begin() + index, value);
    added_.OnNext({index, std::move(value)});
    count_.OnNext(Count());
  }
  // Takes out the first equal item only; with none it returns false and sends nothing.
  bool Remove(const T& value) {
    int index = IndexOf(value);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }
  void RemoveAt(int index) {
    // The value is moved out before the erase so that the event can still carry it. A bad index
    // throws from at() before anything has changed.
    T value = std::move(items_.at(static_cast<size_t>(index)));
    items_.erase(items_.begin() + index);
    removed_.OnNext({index, std::move(value)});
    count_.OnNext(Count());
  }
  // Sends an event even when the new value equals the old.
  void Replace(int index, T value) {
    T old = std::exchange(items_.at(static_cast<size_t>(index)), value);
    replaced_.OnNext({index, std::move(old), std::move(value)});
  }
  // newIndex counts positions after the item has been taken out: in a, b, c, d, Move(0, 2) gives
  // b, c, a, d. It must lie in 0 to Count() - 1.
  void Move(int oldIndex, int newIndex) {
    T value = std::move(items_.at(static_cast<size_t>(oldIndex)));
    items_.erase(items_.begin() + oldIndex);
    items_.insert(items_.begin() + newIndex, value);
    moved_.OnNext({oldIndex, newIndex, std::move(value)});
  }
  // Sends one reset in place of a removal for each item, even if the collection was already empty;
  // the count is sent only if it changed.
  void Clear() {
    bool had = !items_.empty();
    items_.clear();
    reset_.OnNext();
    if (had) count_.OnNext(0);
  }

  Observable<CollectionAdd<T>> ObserveAdd() const { return added_; }
  Observable<CollectionRemove<T>> ObserveRemove() const { return removed_; }
  Observable<CollectionReplace<T>> ObserveReplace() const { return replaced_; }
  Observable<CollectionMove<T>> ObserveMove() const { return moved_; }
  Observable<Unit> ObserveReset() const { return reset_; }
  Observable<int> ObserveCount() const { return count_; }  // after each change of the count

 private:
  std::vector<T> items_;
  Subject<CollectionAdd<T>> added_;
  Subject<CollectionRemove<T>> removed_;
  Subject<CollectionReplace<T>> replaced_;
  Subject<CollectionMove<T>> moved_;
  Subject<Unit> reset_;
  Subject<int> count_;
};

}  // namespace engine
