#pragma once
// A fixed ring that passes values from one thread to one other without locks or allocation: the game thread
// hands commands to the audio callback, and the callback hands finished clips back to be let go of.
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class HandOff {
 public:
  explicit HandOff(size_t capacity) : slots_(capacity + 1) {}

  // Producer side. False when full; the value is left untouched.
  bool Push(T& value) {
    size_t tail = tail_.load(std::memory_order_relaxed);
    size_t next = Next(tail);
    if (next == head_.load(std::memory_order_acquire)) return false;
    slots_[tail] = std::move(value);
    tail_.store(next, std::memory_order_release);
    return true;
  }

  // Consumer side. False when empty.
  bool Pop(T& out) {
    size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    out = std::move(slots_[head]);
    slots_[head] = T{};
    head_.store(Next(head), std::memory_order_release);
    return true;
  }

  // Either side may see a stale count by what the other did since; the producer never sees more room than there is.
  size_t Size() const {
    size_t head = head_.load(std::memory_order_acquire), tail = tail_.load(std::memory_order_acquire);
    return tail >= head ? tail - head : tail + slots_.size() - head;
  }
  size_t Capacity() const { return slots_.size() - 1; }
  size_t Free() const { return Capacity() - Size(); }

 private:
  size_t Next(size_t i) const { return i + 1 == slots_.size() ? 0 : i + 1; }
  std::vector<T> slots_;
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace engine
