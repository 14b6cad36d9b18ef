/*
 * Restores an inventory from its saved ids, then keeps the record current through a Link. Every
 * update only marks the link dirty; the write follows once updates pause or just before a save,
 * and whichever comes first clears the mark, leaving the other nothing to do. Ended links stay in
 * the engine-wide list until the next LinkDatabase call sweeps them.
 */
#include "game/goods/inventory_database_linker.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/lifetime.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"

namespace tollmere {

namespace {

class Link : public engine::Lifetime {
 public:
  Link(IInventory& inventory, uint64_t id, InventoryDatabase& database)
      : inventory_(&inventory), id_(id), database_(&database) {}

  void Watch() {
    // Completion triggers a last write that calls GetInventory(), so an inventory must complete
    // its stream while its list can still be read.
    inventory_->OnInventoryUpdated().Subscribe(*this, [this] { dirty_ = true; }, [this] { Close(true); });
    inventory_->OnInventoryUpdated().Debounce(InventoryDatabaseLinker::WRITE_QUIET_TIME).Subscribe(*this, [this] {
      Write();
    });
    database_->OnBeforeSave().Subscribe(*this, [this] { Write(); });
    EventBroadcaster::GetSubject<Events::StageClear>().Subscribe(*this, [this] { Close(false); });
  }

  bool Ended() const { return ended_; }

 private:
  void Write() {
    if (!dirty_ || ended_) return;
    dirty_ = false;
    std::vector<int> ids;
    const auto& goods = inventory_->GetInventory();
    ids.reserve(goods.size());
    // Ids are written in list order, and LinkDatabase loads them back in that same order.
    for (Collectable* good : goods) ids.push_back(good->Id());
    database_->UpdateInventory(id_, ids);
  }

  void Close(bool writeLast) {
    if (ended_) return;
    if (writeLast) Write();
    // Set only after the last write, because Write refuses to run on an ended link. It also makes
    // a second Close return at once.
    ended_ = true;
    inventory_ = nullptr;
    EndWork();
  }

  IInventory* inventory_;
  uint64_t id_;
  InventoryDatabase* database_;
  bool dirty_ = false;
  bool ended_ = false;
};

struct Links {
  std::vector<std::unique_ptr<Link>> links;
};
Links& AllLinks() { return engine::Engine::Current().Service<Links>(); }

}  // namespace

void InventoryDatabaseLinker::LinkDatabase(IInventory& inventory, uint64_t inventoryId) {
  auto* database = DatabaseCenter::Get<InventoryDatabase>();
  if (!database) return;
  // Ended links are swept here, never inside their own handlers.
  auto& links = AllLinks().links;
  std::erase_if(links, [](const std::unique_ptr<Link>& l) { return l->Ended(); });

  std::vector<int> saved = database->GetInventory(inventoryId);
  // An id without a template gives null and is passed over, so the next write stores the list
  // without it.
  for (int id : saved)
    if (Collectable* good = CollectableManager::Instantiate(id)) inventory.Load(*good);

  // After the restore, so that restoring writes nothing back.
  links.push_back(std::make_unique<Link>(inventory, inventoryId, *database));
  links.back()->Watch();
}

size_t InventoryDatabaseLinker::LiveLinks() {
  auto& links = AllLinks().links;
  // Ended links may still await their sweep, so the size of the list would be too high.
  return size_t(std::count_if(links.begin(), links.end(), [](auto& l) { return !l->Ended(); }));
}

}  // namespace tollmere
