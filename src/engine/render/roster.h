#pragma once
// A flat list of live members that each know their place in it, so leaving costs the same as joining.
#include <cstddef>
#include <vector>

namespace engine {

// A member keeps one of these; the roster writes its place into it.
struct RosterPlace {
  size_t index = NOWHERE;
  static constexpr size_t NOWHERE = ~size_t(0);
};

template <class T>
class Roster {
 public:
  void Join(T& member, RosterPlace& place) {
    if (place.index != RosterPlace::NOWHERE) return;
    place.index = members_.size();
    members_.push_back({&member, &place});
  }
  void Leave(RosterPlace& place) {
    if (place.index == RosterPlace::NOWHERE) return;
    // The last member fills the hole, so order is not kept.
    members_[place.index] = members_.back();
    members_[place.index].place->index = place.index;
    members_.pop_back();
    place.index = RosterPlace::NOWHERE;
  }
  size_t Size() const { return members_.size(); }
  T& operator[](size_t i) const { return *members_[i].member; }
  template <class F>
  void Each(F&& f) const {
    for (auto& m : members_) f(*m.member);
  }

 private:
  struct Entry {
    T* member;
    RosterPlace* place;
  };
  std::vector<Entry> members_;
};

}  // namespace engine
