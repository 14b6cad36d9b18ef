#pragma once
// Callbacks that each end with an owner. Delivery goes to those present when it starts, in the order they came;
// a callback may add, remove, or destroy the list itself.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

template <class... A>
class Listeners {
 public:
  using Id = uint64_t;

  Id Add(Lifetime& owner, std::function<void(A...)> callback) {
    Id id = list_->next++;
    list_->entries.push_back({id, std::move(callback)});
    owner.OnEnd([weak = std::weak_ptr<List>(list_), id] {
      if (auto list = weak.lock()) list->Erase(id);
    });
    return id;
  }
  void Remove(Id id) { list_->Erase(id); }
  bool Empty() const { return list_->entries.empty(); }

  void Notify(A... args) {
    auto keep = list_;
    std::vector<Id> ids;
    ids.reserve(keep->entries.size());
    for (auto& e : keep->entries) ids.push_back(e.id);
    for (Id id : ids) {
      auto it = std::find_if(keep->entries.begin(), keep->entries.end(), [id](auto& e) { return e.id == id; });
      if (it == keep->entries.end()) continue;
      auto callback = it->callback;  // the callback may remove itself
      callback(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    std::function<void(A...)> callback;
  };
  struct List {
    std::vector<Entry> entries;
    Id next = 1;
    void Erase(Id id) {
      std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
  };
  std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace engine
