#pragma once
// What each area of the game binds in an island's container (and the few it keeps in the system container).
namespace engine {
class Container;
}

namespace app {

void BindCombat(engine::Container& c);        // the player's attack, health and fishing
void BindRequirements(engine::Container& c);  // requirements, consumers and merchants
void BindTraders(engine::Container& c);       // the gem trader and the egg merchant
void BindAlphaDragon(engine::Container& c);
void BindWorkPlaces(engine::Container& c);
void BindEggs(engine::Container& c);  // dragon eggs, their stocks, the player's back and the nests
void BindProduction(engine::Container& c);  // transport to the alpha dragon
void BindWorkerDragons(engine::Container& c);  // the worker dragons of the slots and their powers
void BindStage(engine::Container& c);  // the intro, the stage clear, the held buffs' listeners
void BindHud(engine::Container& c);    // the play screen's display and the tutorial runner
void BindIsland1Tutorials(engine::Container& c);  // the first island's lessons: fruit, pig, feeding, upgrade
void BindResources(engine::Container& c);  // the goods carried, on the play screen
void BindIslandTutorials(engine::Container& c, int sceneId);  // what the island's scene teaches
void BindInvasions(engine::Container& c);   // invasions: their schedule, creatures, spawn points and reward boxes
void BindInvasionDebugger(engine::Container& c);  // the invasion firer's page of the debug panel, when there is one
void BindBlockBirds(engine::Container& c);  // the birds that keep a spawn point shut until fed
void BindMonsters(engine::Container& c);    // monster zones and their monsters
void BindEfficiency(engine::Container& c);  // the efficiency buff's firer and the potions of the island
void BindPets(engine::Container& c);        // the pet service, the pet that follows the player, its tasks
void BindPetScreens(engine::Container& c);  // the side panel, the pet screen and its hatch overlay
void BindTreasureBoxes(engine::Container& c);  // the boxes of the island, their opening and their rewards
void BindFreeSupply(engine::Container& c);     // the free-supply spot, its drops and its reveal
void BindOffers(engine::Container& c);         // the roaming supply offers, their timers and their window
void BindShowcaseExtras(engine::Container& c);   // the showcase island's recording pieces and its extras
void BindHeldBuffs(engine::Container& system);
void BindTimedBuffs(engine::Container& system);  // the timed buffs and the efficiency buff's controller
void BindOptions(engine::Container& system);     // the option screen's model and its screen
void BindSkins(engine::Container& system);       // the skin screen's model and its screen
void BindShop(engine::Container& system);        // the shop screen's model and its screen

}  // namespace app
