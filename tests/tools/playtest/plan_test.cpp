// The plan's choices, from views of an island made by hand: what it goes for, given what the zones want and what
// the bag holds.
#include "plan.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/engine.h"
#include "game/foundation/data/collectable_database.h"
#include "island_view.h"

namespace playtest {
namespace {
using tollmere::Goods::FISH;
using tollmere::Goods::FRUIT;
using tollmere::Goods::PIG;
using tollmere::Goods::ROAST;

// An island laid out by hand: each thing named, where it stands, with a key of its own.
struct Island {
  // The view handed to Choose and Shortfall. The methods below append to its lists, set a flag or
  // fill the supply spot, so a field that no call touches keeps the value IslandView starts with.
  IslandView v;
  std::deque<int> keys;  // stable addresses

  // Only the address counts, as a thing's identity; the int behind it is never read in these
  // tests. A deque that grows at its end leaves its elements in place, so earlier keys stay valid
  // and distinct. A copied island keeps the key values of the one it was copied from, so compare
  // them but do not read through them.
  const void* Key() { return &keys.emplace_back(); }
  // Adds n single entries of the good behind what earlier calls put in: Bag(PIG, 2) and later
  // Bag(PIG, 1) make three pigs in two separate runs.
  Island& Bag(int id, int n) { v.bag.insert(v.bag.end(), n, id); return *this; }
  // Fullness is a flag of its own and is not worked out from the count: twenty goods make a full
  // bag only when the case calls this as well.
  Island& Full() { v.bagFull = true; return *this; }
  // Leaves the place's last field, the good it makes, at its default. A case in which that good
  // matters has to use Locked instead.
  Island& Wants(std::string name, Role role, glm::vec2 at, std::vector<tollmere::ItemWithAmount> wanted) {
    v.payPlaces.push_back({Key(), std::move(name), role, at, std::move(wanted)});
    return *this;
  }
  Island& Alpha(std::vector<tollmere::ItemWithAmount> wanted) { return Wants("Alpha", Role::Zone, {0, 8}, wanted); }
  // A source holds a list of goods, and this puts exactly one in it. The kind decides the errand
  // the plan names: Harvest gives "harvest", Fishing "fish" and Stock "collect from a stock".
  Island& Yields(Source::Kind kind, std::string name, glm::vec2 at, int id) {
    v.sources.push_back({kind, Key(), std::move(name), at, {id}});
    return *this;
  }
  Island& Intake(std::string name, glm::vec2 at, int takes, bool worked = true) {
    // The good that comes out follows from the one that goes in: FISH gives FROZEN_FISH and every
    // other id gives ROAST. An intake for PIG therefore makes roast, but one for FRUIT would too,
    // so a new kind of work place needs this choice widened.
    v.intakes.push_back({Key(), std::move(name), at, takes, takes == FISH ? tollmere::Goods::FROZEN_FISH : ROAST, worked});
    return *this;
  }
  // A zone that also says which good it makes, so the plan can save an egg for it. With ROAST
  // short and a locked Grill that makes it, the egg is not set on the fruit nest, though that one
  // is free.
  Island& Locked(std::string name, glm::vec2 at, std::vector<tollmere::ItemWithAmount> wanted, int makes) {
    v.payPlaces.push_back({Key(), std::move(name), Role::Zone, at, std::move(wanted), makes});
    return *this;
  }
  // A nest makes fruit unless told otherwise, which matters when an egg is carried: the plan
  // compares this good with what is short before it compares distances.
  Island& Nest(std::string name, glm::vec2 at, int makes = FRUIT) {
    v.eggNests.push_back({Key(), std::move(name), at, makes});
    return *this;
  }
  Island& Egg(glm::vec2 at) { v.freeEggs.push_back({Key(), "egg", at}); return *this; }
  Island& Carrying() { v.carryingEgg = true; return *this; }
  Island& Invader(glm::vec2 at) { v.invaders.push_back({Key(), "Creature", at}); return *this; }
  Island& Box(glm::vec2 at) { v.boxes.push_back({Key(), "Reward Box", at}); return *this; }
  Island& Treasure(glm::vec2 at) { v.treasureBoxes.push_back({Key(), "Treasure Box", at}); return *this; }
  Island& Offer(glm::vec2 at, int good) { v.supplyOffers.push_back({Key(), "Supply Offer", at, good}); return *this; }
  Island& SupplySpot(glm::vec2 at, std::vector<int> goods, bool free = false) {
    // The qualified name is needed because inside Island the plain name means this method and not
    // the struct. The spot starts out offering, and free tells whether its goods come without a
    // video.
    v.supplySpot = playtest::SupplySpot{Key(), at, true, free, std::move(goods)};
    return *this;
  }
};

// The story is printed when a check fails and is the only thing that tells which row of the table
// it was, so keep each one distinct.
struct Case {
  const char* story;
  Island island;
  const char* goal;  // nullptr: nothing to do
  // The name the builder gave the thing, such as "egg" from Egg. The supply spot is given no name,
  // so its case expects the words the plan itself uses.
  const char* what;
};

// The chained calls return a reference to this temporary, which is gone at the end of the full
// expression. A chain must be copied into an Island before that, as the table and the tests do; a
// stored reference would dangle.
Island Make() { return Island{}; }

// Many cases come in pairs that change one thing, and the rule lies in the difference. Twenty
// unwanted fruit in a full bag are traded, while nineteen with one wanted fish are not. The spot's
// free goods are fetched, while the same spot with a video is passed by.
std::vector<Case> Cases() {
  // Some amounts are picked to fall on either side of a limit. With 20 fruit wanted and a tree to
  // harvest, 2 in the bag send the player to the tree and 8 to the alpha. A farm that wants 4 is
  // paid with just 1, since that island has nothing to gather.
  return {
      {"an invader is fought off before anything else, a reward box before any errand of the island",
       Make().Invader({9, 9}).Box({1, 1}).Carrying().Nest("Farm nest", {1, 0}).Alpha({{FRUIT, 3}}).Bag(FRUIT, 3),
       "fight off an invader", "Creature"},
      {"the box an invasion left is broken open",
       Make().Box({4, 4}).Carrying().Nest("Farm nest", {1, 0}).Alpha({{FRUIT, 3}}).Bag(FRUIT, 3),
       "break the reward box", "Reward Box"},
      {"an egg on the back goes to the nest that waits, before any paying",
       Make().Carrying().Nest("Farm nest", {5, 0}).Bag(FRUIT, 3).Alpha({{FRUIT, 3}}), "set the egg on a nest",
       "Farm nest"},
      {"the egg goes to the nest whose dragon makes what the alpha lacks, though another is nearer",
       Make().Carrying().Nest("Farm nest", {1, 0}).Nest("Grill nest", {9, 0}, ROAST).Alpha({{ROAST, 10}}),
       "set the egg on a nest", "Grill nest"},
      {"the egg is kept on the back while the place that would use it is still locked",
       Make().Carrying().Nest("Farm nest", {1, 0}).Locked("Grill", {6, 0}, {{FRUIT, 5}}, ROAST).Alpha({{ROAST, 10}})
           .Bag(FRUIT, 2).Yields(Source::Harvest, "Tree", {3, 0}, FRUIT),
       "harvest", "Tree"},
      {"a free egg is picked up while a nest waits",
       Make().Nest("Farm nest", {5, 0}).Egg({1, 1}).Alpha({{FRUIT, 3}}).Yields(Source::Harvest, "Tree", {2, 0}, FRUIT),
       "pick up an egg", "egg"},
      {"a free egg is left alone while no nest waits",
       Make().Egg({1, 1}).Alpha({{FRUIT, 3}}).Yields(Source::Harvest, "Tree", {2, 0}, FRUIT), "harvest", "Tree"},
      {"a good or two is not worth the walk while more can be gathered",
       Make().Alpha({{FRUIT, 20}}).Bag(FRUIT, 2).Yields(Source::Harvest, "Tree", {1, 0}, FRUIT), "harvest", "Tree"},
      {"a load is",
       Make().Alpha({{FRUIT, 20}}).Bag(FRUIT, 8).Yields(Source::Harvest, "Tree", {1, 0}, FRUIT),
       "pay what the bag holds", "Alpha"},
      {"a nest's requirement is paid like any zone",
       Make().Wants("Farm", Role::Zone, {5, 0}, {{FRUIT, 4}}).Bag(FRUIT, 1), "pay what the bag holds", "Farm"},
      {"an egg is bought while nests wait and none is to be had",
       Make().Nest("Farm nest", {5, 0}).Wants("Egg Merchant", Role::EggMerchant, {3, 3}, {{FRUIT, 5}}).Bag(FRUIT, 5),
       "buy an egg", "Egg Merchant"},
      {"no egg is bought while one lies free",
       Make().Nest("Farm nest", {5, 0}).Egg({9, 9}).Wants("Egg Merchant", Role::EggMerchant, {3, 3}, {{FRUIT, 5}})
           .Bag(FRUIT, 5),
       "pick up an egg", "egg"},
      {"no egg is bought before the bag holds its whole price: the price is gathered first",
       Make().Nest("Farm nest", {5, 0}).Wants("Egg Merchant", Role::EggMerchant, {3, 3}, {{FRUIT, 5}}).Bag(FRUIT, 4)
           .Alpha({{ROAST, 10}}).Yields(Source::Harvest, "Pig", {1, 0}, PIG).Yields(Source::Harvest, "Tree", {4, 0}, FRUIT),
       "harvest", "Tree"},
      {"an upgrade is bought only when the bag holds its whole price",
       Make().Wants("Merchant", Role::Merchant, {3, 3}, {{FRUIT, 10}}).Bag(FRUIT, 10), "buy an upgrade", "Merchant"},
      {"pigs the dragon wants as they are are paid, not grilled",
       Make().Alpha({{PIG, 2}, {ROAST, 2}}).Intake("Grill intake", {1, 0}, PIG).Bag(PIG, 4), "pay what the bag holds",
       "Alpha"},
      {"pigs nobody wants as they are go on the grill",
       Make().Alpha({{ROAST, 2}}).Intake("Grill intake", {1, 0}, PIG).Bag(PIG, 4), "feed a work place",
       "Grill intake"},
      {"a grill with no dragon is not fed: its pigs would never come out roasted",
       Make().Alpha({{ROAST, 2}}).Intake("Grill intake", {1, 0}, PIG, false).Bag(PIG, 4)
           .Yields(Source::Harvest, "Tree", {3, 0}, FRUIT),
       "harvest", "Tree"},
      {"pigs are not grilled while nobody asks for roast",
       Make().Alpha({{FISH, 2}}).Intake("Grill intake", {1, 0}, PIG).Bag(PIG, 4)
           .Yields(Source::Fishing, "Pond", {5, 0}, FISH),
       "fish", "Pond"},
      {"pigs the egg merchant asks for are not grilled while a nest waits for an egg",
       Make().Alpha({{ROAST, 2}}).Intake("Grill intake", {1, 0}, PIG).Nest("Grill nest", {4, 0}, ROAST)
           .Wants("Egg Merchant", Role::EggMerchant, {3, 3}, {{PIG, 5}}).Bag(PIG, 3)
           .Yields(Source::Harvest, "Pig", {6, 0}, PIG),
       "harvest", "Pig"},
      {"what a stock holds is collected before anything is hit",
       Make().Alpha({{ROAST, 2}}).Yields(Source::Stock, "Grill stock", {6, 0}, ROAST)
           .Yields(Source::Harvest, "Pig", {1, 0}, PIG).Intake("Grill intake", {1, 0}, PIG),
       "collect from a stock", "Grill stock"},
      {"fish the dragon wants are fished, though a tree is nearer",
       Make().Alpha({{FISH, 3}}).Yields(Source::Fishing, "Pond", {8, 0}, FISH)
           .Yields(Source::Harvest, "Tree", {1, 0}, FRUIT),
       "fish", "Pond"},
      {"a made good that nobody has sends the player to the pigs for the grill",
       Make().Alpha({{ROAST, 2}}).Intake("Grill intake", {0, 5}, PIG).Yields(Source::Harvest, "Tree", {1, 0}, FRUIT)
           .Yields(Source::Harvest, "Pig", {6, 0}, PIG),
       "harvest", "Pig"},
      {"a full bag of goods nobody wants goes to the trader",
       Make().Full().Bag(FRUIT, 20).Alpha({{FISH, 3}}).Wants("Gem Trader", Role::Trader, {4, 4}, {{PIG, 10000}}),
       "trade for gems", "Gem Trader"},
      {"the trader's endless want is never paid from a bag with room",
       Make().Bag(PIG, 5).Alpha({{FISH, 3}}).Wants("Gem Trader", Role::Trader, {4, 4}, {{PIG, 10000}})
           .Yields(Source::Fishing, "Pond", {8, 0}, FISH),
       "fish", "Pond"},
      {"a full bag that holds a wanted good is not traded",
       Make().Full().Bag(FRUIT, 19).Bag(FISH, 1).Alpha({{FISH, 3}}).Wants("Gem Trader", Role::Trader, {4, 4},
                                                                           {{PIG, 10000}}),
       "pay what the bag holds", "Alpha"},
      {"while nothing short can be had, a few spare goods are gathered, not a mountain",
       Make().Alpha({{ROAST, 2}}).Bag(PIG, 15).Yields(Source::Harvest, "Tree", {1, 0}, FRUIT), nullptr, nullptr},
      {"the bird is fed what the bag holds of its kinds before the zones",
       Make().Alpha({{FRUIT, 20}}).Wants("Block Bird", Role::Bird, {3, 3}, {{PIG, 10}, {FRUIT, 10}}).Bag(FRUIT, 9),
       "feed the bird", "Block Bird"},
      {"a treasure box is opened before the island's errands, though a load waits to be paid",
       Make().Treasure({3, 0}).Alpha({{FRUIT, 8}}).Bag(FRUIT, 8), "open a treasure box", "Treasure Box"},
      {"an offer pick-up near by is walked into for a good that is short, though only a tenth of it is had",
       Make().Offer({4, 0}, FRUIT).Alpha({{FRUIT, 20}}).Bag(FRUIT, 8), "take a supply offer", "Supply Offer"},
      {"an offer of a good nobody wants is left alone",
       Make().Offer({4, 0}, FISH).Alpha({{FRUIT, 20}}).Bag(FRUIT, 8), "pay what the bag holds", "Alpha"},
      {"an offer a few steps off is not worth the walk for a tenth of it",
       Make().Offer({8, 0}, FRUIT).Alpha({{FRUIT, 20}}).Yields(Source::Harvest, "Tree", {1, 0}, FRUIT), "harvest",
       "Tree"},
      {"the spot's gift is fetched for a good that is short, though no video is watched",
       Make().SupplySpot({6, 0}, {FRUIT}, true).Alpha({{FRUIT, 20}}).Yields(Source::Harvest, "Tree", {1, 0}, FRUIT),
       "fetch the free supply", "free-supply spot"},
      {"a bundle for a video is not fetched by a player who watches none",
       Make().SupplySpot({6, 0}, {FRUIT}).Alpha({{FRUIT, 20}}).Yields(Source::Harvest, "Tree", {1, 0}, FRUIT),
       "harvest", "Tree"},
      {"the goods the spot dropped are collected before another bundle is fetched",
       Make().SupplySpot({6, 0}, {FRUIT}, true).Alpha({{FRUIT, 20}}).Yields(Source::Stock, "Spot stock", {7, 0}, FRUIT),
       "collect from a stock", "Spot stock"},
      {"nothing is hit once nothing is wanted", Make().Yields(Source::Harvest, "Tree", {1, 0}, FRUIT), nullptr,
       nullptr},
  };
}

TEST(Plan, ChoosesFromWhatTheZonesWantAndTheBagHolds) {
  for (Case& c : Cases()) {
    // A fresh Memory for each case means that no errand is snubbed, no choice carries over to the
    // next case, and no video is watched.
    auto errand = Choose(c.island.v, Memory{});
    if (!c.goal) {
      // The message reads through errand only when the check fails, which is just when there is an
      // errand to read.
      EXPECT_FALSE(errand) << c.story << ": chose " << errand->goal << " at " << errand->what;
      continue;
    }
    // Stops the whole test, and so the cases after this one, because the two checks below read
    // through errand.
    ASSERT_TRUE(errand) << c.story;
    EXPECT_EQ(errand->goal, c.goal) << c.story;
    EXPECT_EQ(errand->what, c.what) << c.story;
  }
}

// One memory is kept through all three choices, and the island stays as it is, so what the memory
// holds is the only reason for a different answer.
TEST(Plan, AnErrandThatWentNowhereIsLeftAloneAWhile) {
  Island island = Make().Carrying().Nest("Near nest", {1, 0}).Nest("Far nest", {9, 0});
  Memory memory;
  auto first = Choose(island.v, memory);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->what, "Near nest");
  // The snub is filed under the errand's key and not its name, and lasts until a time on the
  // memory's own clock. That clock has not been moved yet, so the near nest is out of the running
  // for the next choice.
  memory.snubbedUntil[first->key] = Memory::SNUB_FOR;
  EXPECT_EQ(Choose(island.v, memory)->what, "Far nest");
  // One past the deadline, so the nearer nest wins again. The moment of the deadline itself is not
  // pinned down here.
  memory.now = Memory::SNUB_FOR + 1;
  EXPECT_EQ(Choose(island.v, memory)->what, "Near nest");
}

TEST(Plan, TheSpotsBundleForAVideoIsFetchedByAPlayerWhoWatches) {
  Memory watches;
  watches.watchesVideos = true;
  // The same island as the table's case of a bundle for a video, where the tree is chosen; only
  // the memory differs.
  Island island = Make().SupplySpot({6, 0}, {FRUIT}).Alpha({{FRUIT, 20}}).Yields(Source::Harvest, "Tree", {1, 0}, FRUIT);
  EXPECT_EQ(Choose(island.v, watches)->goal, "fetch the free supply");
  island.v.supplySpot->offering = false;  // the bubble is down while the goods drop
  EXPECT_EQ(Choose(island.v, watches)->goal, "harvest");
  // Offering again, so that the goods alone decide the next choice.
  island.v.supplySpot->offering = true;
  island.v.supplySpot->goods = {PIG};  // nothing short in it
  EXPECT_EQ(Choose(island.v, watches)->goal, "harvest");
}

TEST(Plan, AnOfferFurtherOffIsWorthTheWalkForTheWholeBundle) {
  Memory watches;
  watches.watchesVideos = true;
  // Only the offer's distance varies; the tree stays at 1 and the fruit is short in each island.
  auto island = [](float x) {
    return Make().Offer({x, 0}, FRUIT).Alpha({{FRUIT, 20}}).Yields(Source::Harvest, "Tree", {1, 0}, FRUIT);
  };
  // At 8 the table's player, who watches no video, prefers the tree. The whole bundle makes the
  // same walk worthwhile.
  EXPECT_EQ(Choose(island(8).v, watches)->goal, "take a supply offer");
  // The whole bundle has its limit too: somewhere between 8 and 30 the tree becomes the better
  // choice.
  EXPECT_EQ(Choose(island(30).v, watches)->goal, "harvest");
}

TEST(Plan, TheShortfallCountsTheBag) {
  Island island = Make().Alpha({{FRUIT, 5}, {PIG, 2}}).Wants("Farm", Role::Zone, {5, 0}, {{FRUIT, 2}}).Bag(FRUIT, 3);
  auto shortfall = Shortfall(island.v);
  // The wants of all zones are added up before the bag is taken off once: 5 for the alpha and 2
  // for the farm make 7, less 3 in the bag leaves 4.
  EXPECT_EQ(shortfall[FRUIT], 4);
  EXPECT_EQ(shortfall[PIG], 2);
}

// The three checks share a waiting nest and a merchant who asks 5 fruit. An egg on the ground or
// on the back takes the price out of the shortfall altogether.
TEST(Plan, AnEggsPriceIsWantedOnlyWhileANestWaitsWithNoEggToBeHad) {
  auto island = [] {
    return Make().Nest("Farm nest", {5, 0}).Wants("Egg Merchant", Role::EggMerchant, {3, 3}, {{FRUIT, 5}});
  };
  EXPECT_EQ(Shortfall(island().v)[FRUIT], 5);
  EXPECT_EQ(Shortfall(island().Egg({9, 9}).v)[FRUIT], 0);
  EXPECT_EQ(Shortfall(island().Carrying().v)[FRUIT], 0);
}

// The bird's pigs stay out of the shortfall so that they send nobody gathering. It is still fed
// from what the bag happens to hold, as the table shows.
TEST(Plan, ABirdsEndlessWantIsNoShortfall) {
  Island island = Make().Alpha({{ROAST, 2}}).Wants("Block Bird", Role::Bird, {3, 3}, {{PIG, 10000}});
  EXPECT_EQ(Shortfall(island.v)[PIG], 0);
}

// Upgrade Merchant and Egg Merchant share a zone name and both sell, so the place's name has to
// part them. Stall has no telling name and is a merchant by selling alone.
TEST(Roles, ThePlacesNamesTellWhatAZoneIs) {
  struct {
    const char* place;
    const char* zone;
    bool sells;
    Role role;
  } cases[] = {
      {"Alpha Dragon", "Feeding Zone", false, Role::Zone},
      {"Upgrade Merchant", "Merchant Zone", true, Role::Merchant},
      {"Stall", "Zone", true, Role::Merchant},
      {"Egg Merchant", "Merchant Zone", true, Role::EggMerchant},
      {"Gem Trader", "Trade Zone", false, Role::Trader},
      {"Block Bird 301", "Bird Zone", false, Role::Bird},
      {"Dragon Egg Nest", "Zone", false, Role::Zone},  // a nest is no merchant, though it names eggs
  };
  for (auto& c : cases) EXPECT_EQ(RoleOf(c.place, c.zone, c.sells), c.role) << c.place;
}

TEST(StuckReport, NamesWhatEachZoneWantsAndWhatTheBagHolds) {
  engine::Engine engine;  // no databases registered in it: goods go by their ids
  // The pigs go in as 2 and 1 with a fruit between them, to show that the report adds up a good's
  // entries wherever they lie in the bag.
  Island island = Make().Alpha({{FRUIT, 3}, {PIG, 2}}).Nest("Farm nest", {5, 0}).Bag(PIG, 2).Bag(FRUIT, 1)
                      .Bag(PIG, 1).Full();
  std::string waits = island.v.Waits();
  // With no names to look up, FRUIT shows as good 0 and PIG as good 1, so a change of these ids
  // changes the expected text.
  EXPECT_NE(waits.find("Alpha wants 3 good 0, 2 good 1"), std::string::npos) << waits;
  EXPECT_NE(waits.find("Farm nest wants an egg"), std::string::npos) << waits;
  EXPECT_NE(waits.find("the bag holds 3 good 1, 1 good 0 (full)"), std::string::npos) << waits;
  EXPECT_NE(Make().v.Waits().find("the bag holds nothing"), std::string::npos);
}

}  // namespace
}  // namespace playtest
