#pragma once
// Ref<T>: a handle to something the engine owns (an object, a component). It reads false once its target is
// destroyed, so holders never see a dangling pointer and never need to be told.
#include <cstdint>
#include <type_traits>

namespace engine {

// Base of everything a Ref can point at. Each one takes a slot in a table of generations.
class Handled {
 public:
  Handled();
  virtual ~Handled();
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  uint32_t HandleSlot() const { return slot_; }
  uint32_t HandleGeneration() const { return generation_; }
  static bool Alive(uint32_t slot, uint32_t generation);

 private:
  uint32_t slot_;
  uint32_t generation_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : ptr_(&target), slot_(target.HandleSlot()), generation_(target.HandleGeneration()) {}
  Ref(T* target) {
    if (target) *this = Ref(*target);
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return ptr_ && Handled::Alive(slot_, generation_) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
