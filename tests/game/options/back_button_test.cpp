/*
 * Checks the class-wide list of back-button commands and the handler that ticks over it. Commands
 * enter the list either directly through Register or by having their value set to true. The two
 * ways treat repeats differently: Register adds an entry each time, while a repeated true adds
 * none.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/save/daemon_manager.h"
#include "game/options/back_button_command.h"

namespace tollmere {
namespace {

TEST(BackButtonTest, TheListCountsRegistrationsAndTheTickInvokesNothing) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Back");
  auto& shop = scene.Create("Shop").Add<BackButtonCommand>();
  auto& skins = scene.Create("Skins").Add<BackButtonCommand>();
  int invoked = 0;
  shop.command = [&] { invoked++; };
  BackButtonHandler::Register(shop);
  // Two entries for the same command now; one Unregister removes one of them and leaves the other.
  BackButtonHandler::Register(shop);
  BackButtonHandler::Unregister(shop);
  EXPECT_EQ(BackButtonHandler::Registered(), std::vector<BackButtonCommand*>{&shop});
  BackButtonHandler::Unregister(skins);  // not listed
  EXPECT_EQ(BackButtonHandler::Registered(), std::vector<BackButtonCommand*>{&shop});
  BackButtonHandler handler;
  handler.Tick();
  EXPECT_EQ(invoked, 0) << "the back key does nothing";
  // The command itself works, so the zero above comes from the tick and not from an empty action.
  shop.Invoke();
  EXPECT_EQ(invoked, 1);
}

TEST(BackButtonTest, ACommandIsListedWhileItsValueIsTrue) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Back");
  auto& options = scene.Create("Options").Add<BackButtonCommand>();
  options.SetValue(true);
  options.SetValue(true);
  EXPECT_EQ(BackButtonHandler::Registered().size(), 1u);
  options.SetValue(false);
  EXPECT_TRUE(BackButtonHandler::Registered().empty());
  options.SetValue(true);
  // Called by hand while the value is still true, so the removal must come from the destruction
  // itself.
  options.OnDestroy();
  EXPECT_TRUE(BackButtonHandler::Registered().empty()) << "a command that goes leaves no dangling entry";
}

}  // namespace
}  // namespace tollmere
