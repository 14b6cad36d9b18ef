#include "game/testers/pet_system_test_installer.h"

#include <memory>

#include "engine/core/routine.h"
#include "engine/di/container.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/pet_ability_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/save/auto_saver.h"
#include "game/pets/pet_system.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/pets/screen/pet_system_preview.h"

namespace tollmere {

namespace {

engine::Routine SucceedAfter(float seconds, std::function<void()> success) {
  co_await engine::UnscaledSeconds(seconds);
  if (success) success();
}

// Ties the pet database to the saver for the life of the scene's container.
class PetDatabaseSaving {
 public:
  void Initialize() {
    if (auto* pets = DatabaseCenter::Get<PetDatabase>()) AutoSaver::Get().Register(*pets, owner_);
  }

 private:
  engine::Lifetime owner_;
};

}  // namespace

void PetSystemTestInstaller::TestRVAdapter::Show(ZQXRVPositionName, engine::Lifetime& owner,
                                                 std::function<void()> success, std::function<void()>) {
  engine::StartRoutine(owner, SucceedAfter(SHOW_SECONDS, std::move(success)));
}

namespace {
template <class T>
void RegisterOnce() {
  if (!DatabaseCenter::IsRegistered(typeid(T))) DatabaseCenter::Register(std::make_unique<T>());
}
}  // namespace

void PetSystemTestInstaller::RegisterDatabases() {
  // Registering loads a writable database's save.
  RegisterOnce<PetDatabase>();
  RegisterOnce<PetAbilityDatabase>();
  // The pet service buys special eggs with gems and counts video tickets: without these it logs and refuses.
  RegisterOnce<MetaGoodDatabase>();
  RegisterOnce<RVTicketDatabase>();
}

void PetSystemTestInstaller::Install(engine::Container& c) {
  RegisterDatabases();
  c.Bind<PetSystem>().NonLazy();
  c.Bind<Contexts::Pet::PetSystemUIContext>().NonLazy();
  c.Bind<PetSystemPreview>().FromScene();
  c.Bind<TestRVAdapter>().As<IRewardedAdAdapter>().NonLazy();
  c.Bind<PetDatabaseSaving>().NonLazy();
}

}  // namespace tollmere
