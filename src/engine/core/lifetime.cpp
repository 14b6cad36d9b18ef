#include "engine/core/lifetime.h"

namespace engine {

struct Tie::Ties {
  struct Entry {
    uint64_t id;
    std::function<void()> end;
  };
  std::vector<Entry> entries;
  uint64_t next = 1;
};

void Tie::Cut() {
  if (auto ties = ties_.lock()) {
    std::erase_if(ties->entries, [this](const Ties::Entry& e) { return e.id == id_; });
  }
  ties_.reset();
}

Lifetime::Lifetime() : ties_(std::make_shared<Tie::Ties>()) {}

Lifetime::~Lifetime() { EndWork(); }

Tie Lifetime::OnEnd(std::function<void()> end) {
  uint64_t id = ties_->next++;
  ties_->entries.push_back({id, std::move(end)});
  return Tie(ties_, id);
}

void Lifetime::EndWork() {
  // An ending may tie or cut other work on this lifetime, so take one entry at a time from the back.
  auto keep = ties_;
  while (!keep->entries.empty()) {
    auto end = std::move(keep->entries.back().end);
    keep->entries.pop_back();
    if (end) end();
  }
}

size_t Lifetime::TiedCount() const { return ties_->entries.size(); }

}  // namespace engine
