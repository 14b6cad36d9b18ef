#pragma once
// The handlers of one widget event (a click, a change). Each handler has an owner and goes when the owner ends;
// a handler added or removed while the event is delivered takes effect from the next delivery.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

template <class... A>
class Listeners {
 public:
  Listeners() = default;
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;
  ~Listeners() {
    for (auto& e : state_->entries) e.tie.Cut();
  }

  void Add(Lifetime& owner, std::function<void(A...)> handler) {
    uint64_t id = state_->next++;
    std::weak_ptr<State> weak = state_;
    Tie tie = owner.OnEnd([weak, id] {
      if (auto s = weak.lock()) std::erase_if(s->entries, [id](const Entry& e) { return e.id == id; });
    });
    state_->entries.push_back({id, std::make_shared<std::function<void(A...)>>(std::move(handler)), tie});
  }

  void Fire(A... args) {
    auto keep = state_;  // a handler may destroy the widget that holds this
    std::vector<std::pair<uint64_t, std::shared_ptr<std::function<void(A...)>>>> now;
    for (auto& e : keep->entries) now.push_back({e.id, e.handler});
    for (auto& [id, handler] : now) {
      bool still = std::any_of(keep->entries.begin(), keep->entries.end(), [id](const Entry& e) { return e.id == id; });
      if (still) (*handler)(args...);
    }
  }
  size_t Count() const { return state_->entries.size(); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<std::function<void(A...)>> handler;
    Tie tie;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t next = 1;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
