// The pet service's rules: when an island egg may hatch and which hatches soonest, the free first hatch-now and the
// video after it, special eggs for videos or gems, the lock during an invasion, one hatch shown at a time, and
// which pet becomes the one that follows the player.
#include "game/pets/pet_fixture.h"

namespace tollmere {
namespace {

TEST_F(PetTest, TheReadyEggAndTheSoonestEggFollowTheEggsTimers) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int64_t>> received;  // pet, seconds ago (hatch times: 1 120 s, 2 and 3 180 s)
    bool ready;
    int soonest;  // 0: none
  };
  // With the same receive time, pets 2 and 3 both have 170 s left; pet 3 is received first, so
  // table order and not receiving order must decide. In the overdue row pet 3 is 320 s past its
  // time while pet 1 still has 110 s to go. In the last row pet 1 was received 30 s in the future
  // and waits its full 120 s, still less than pet 2's 180 s.
  const Case cases[] = {
      {"no island egg", {}, false, 0},
      {"time exactly up", {{1, 120}}, true, 1},
      {"time running", {{1, 119}}, false, 1},
      {"the same time left: the earlier pet in the table", {{3, 10}, {2, 10}}, false, 2},
      {"an overdue egg wins over a waiting one", {{1, 10}, {3, 500}}, true, 3},
      {"a clock set back is not ready and waits its whole time", {{1, -30}, {2, 0}}, false, 1},
  };
  for (const Case& c : cases) {
    // Clears the eggs of the former row, as the databases live through the whole loop. The special
    // and shop pets stay eggs in every row, so the tag check below shows that they are passed
    // over.
    for (int id : {1, 2, 3}) Pets().GetPetData(id)->state = PetState::Unknown;
    for (auto [id, ago] : c.received) ReceivedAgo(id, ago);
    // Composed after the eggs are set, so each row reads the soonest egg that a new service puts
    // into the context.
    Compose();
    EXPECT_EQ(system->HaveEggReadyToHatch(), c.ready) << c.what;
    const PetData* soonest = context.MostEarlyHatchPetData.Value();
    EXPECT_EQ(soonest ? soonest->id : 0, c.soonest) << c.what;
    if (soonest) EXPECT_EQ(soonest->tag, PetTag::Island) << "special eggs have no timer: " << c.what;
  }
}

TEST_F(PetTest, TheDaemonTellsThePetButtonOnceASecond) {
  Compose();
  PetSystemDaemon daemon;
  daemon.Inject(*system, context);
  // Leaves 2 s of the 120. The egg comes after Compose(), so the button can learn of it only
  // through the daemon's ticks: the first loop takes in the check at 1 s, the second the one at 2
  // s.
  ReceivedAgo(1, 118);
  for (int i = 0; i < 110; i++) {
    Frame();
    daemon.Tick();
  }
  EXPECT_FALSE(context.HaveEggReadyToHatch.Value()) << "checked at 1 s: 1 s short";
  for (int i = 0; i < 100; i++) {
    Frame();
    daemon.Tick();
  }
  EXPECT_TRUE(context.HaveEggReadyToHatch.Value()) << "checked again at 2 s";
}

TEST_F(PetTest, TheFirstHatchNowIsFreeAndLaterOnesNeedAWatchedVideo) {
  ReceivedAgo(1, 0);
  ReceivedAgo(2, 0);
  Compose();
  EXPECT_TRUE(context.IsHatchNowTrial.Value());
  // With no video to be had, the hatch below can succeed only if the free one does not ask for a
  // video at all.
  video.answer = TestVideo::Answer::NotReady;
  system->HatchNow(2);  // any egg, while pet 1 is unhatched
  EXPECT_EQ(StateOf(2), PetState::Hatched);
  EXPECT_EQ(video.shows, 0);
  EXPECT_FALSE(context.IsHatchNowTrial.Value());
  EXPECT_EQ(hatched, std::vector<int>{2});
  EXPECT_EQ(paidByVideo, std::vector<bool>{false});

  // Pet 1 is hatched straight in the database. With it out of the way pet 3 has to go through the
  // video, first with none ready and then with one held open.
  Pets().Hatch(1);
  ReceivedAgo(3, 0);
  system->HatchNow(3);
  EXPECT_EQ(StateOf(3), PetState::Egg) << "no video ready: nothing hatches";
  EXPECT_FALSE(context.IsLocked());

  video.answer = TestVideo::Answer::Watched;
  video.hold = true;
  system->HatchNow(3);
  EXPECT_TRUE(context.IsLocked()) << "while the video plays the screen ignores its buttons";
  EXPECT_EQ(StateOf(3), PetState::Egg);
  // Runs the success callback: the lock is lifted, the egg hatches, and the event says that a
  // video paid for it.
  video.AnswerNow();
  EXPECT_FALSE(context.IsLocked());
  EXPECT_EQ(StateOf(3), PetState::Hatched);
  EXPECT_EQ(paidByVideo.back(), true);
}

TEST_F(PetTest, GemsBuyASpecialEggOnceAndAreSavedWithThePet) {
  Compose();
  // The purse goes 2, 3, 0 and 3. A refused purchase leaves the 2 gems untouched, and the one that
  // succeeds takes exactly 3.
  Gems().AddMetaGoodCount(2);
  EXPECT_FALSE(system->BuyPetToGem(4)) << "price 3, 2 held";
  EXPECT_EQ(StateOf(4), PetState::Egg);
  EXPECT_EQ(Gems().MetaGoodCount(), 2);
  Gems().AddMetaGoodCount(1);
  EXPECT_TRUE(system->BuyPetToGem(4));
  EXPECT_EQ(StateOf(4), PetState::Hatched);
  EXPECT_EQ(Gems().MetaGoodCount(), 0);
  // Filled up to the price again, so that lack of gems cannot be the reason for the refusal that
  // follows.
  Gems().AddMetaGoodCount(3);
  EXPECT_FALSE(system->BuyPetToGem(4)) << "a hatched pet is not sold again";
  EXPECT_EQ(Gems().MetaGoodCount(), 3);
  EXPECT_FALSE(system->BuyPetToGem(1)) << "an island pet not yet received is no egg";
}

TEST_F(PetTest, VideosCountTowardsASpecialEggWithoutAnUpperBound) {
  Compose();
  int told = 0;
  system->OnShowSpecialRVSubeject().Subscribe(engine, [&] { told++; });
  context.SelectPetCard(4);
  ASSERT_EQ(context.SelectEggInfo.Value()->LeftRVCount(), 3);
  // Pet 4 asks for three videos. The fourth is still shown, counted and told to subscribers, which
  // brings the number left to 3 - 4 = -1; code that shows this number must expect values below
  // zero.
  for (int i = 0; i < 4; i++) system->ShowSpecialRVAd(4);
  EXPECT_EQ(Pets().GetPetData(4)->rvShowCount, 4);
  EXPECT_EQ(told, 4);
  EXPECT_EQ(context.SelectEggInfo.Value()->LeftRVCount(), -1);
  // The placement belongs to the pet asked for last, so it is read once after pet 4 and again
  // after pet 6.
  EXPECT_EQ(system->SpecialPlacement().name, "rv_get_pet_1");
  system->ShowSpecialRVAd(6);
  EXPECT_EQ(system->SpecialPlacement().id, 5002);
  EXPECT_EQ(StateOf(4), PetState::Egg) << "counting videos hatches nothing";
  // Pet 4 has 4 of 3 videos and may hatch, but that takes a separate Hatch(); pet 6 has 1 of 5 and
  // may not.
  EXPECT_TRUE(system->CanHatch(4));
  EXPECT_FALSE(system->CanHatch(6));
}

TEST_F(PetTest, WhileAnInvasionRunsNothingHatchesAndNoGemIsTaken) {
  // The egg is overdue and 10 gems are more than the price, so every refusal below comes from the
  // lock. The same Hatch(2, false) succeeds once the lock is lifted.
  ReceivedAgo(2, 500);
  Compose();
  Gems().AddMetaGoodCount(10);
  EventBroadcaster::Broadcast(Events::LockHatch{});
  EXPECT_TRUE(context.IsHatchLocked.Value());
  EXPECT_TRUE(context.HatchLockedReactive.Value());
  EXPECT_FALSE(system->Hatch(2, false));
  system->HatchNow(2);
  EXPECT_FALSE(system->BuyPetToGem(4));
  system->ShowSpecialRVAd(4);
  EXPECT_EQ(StateOf(2), PetState::Egg);
  EXPECT_EQ(StateOf(4), PetState::Egg);
  EXPECT_EQ(Gems().MetaGoodCount(), 10);
  EXPECT_EQ(video.shows, 0);
  EventBroadcaster::Broadcast(Events::UnlockHatch{});
  EXPECT_FALSE(context.HatchLockedReactive.Value());
  EXPECT_TRUE(system->Hatch(2, false));
}

// Hatches asked while a show waits or plays join that one show; every pet is selected at its hatched moment,
// in request order, so the last one asked is the one selected.
TEST_F(PetTest, HatchesAskedDuringAShowJoinItAndTheLastOneEndsSelected) {
  ReceivedAgo(2, 500);
  ReceivedAgo(3, 500);
  Gems().AddMetaGoodCount(10);
  Compose();
  TestHatchShow show;
  // With a show set, selection waits for its hatched moment. Tests that set none see the pet
  // selected as soon as it hatches.
  context.SetHatchSequencePlayer(&show);
  const PetData* following = nullptr;
  // Subscribing delivers the current value at once, here null, and then each change.
  system->SelectedPetData().Subscribe(engine, [&](const PetData* pet) { following = pet; });
  EXPECT_TRUE(system->Hatch(2, false));
  EXPECT_TRUE(context.IsHatching.Value());
  EXPECT_TRUE(system->CanHatch(3)) << "the hatch button stays pressable while the show waits";
  EXPECT_TRUE(system->Hatch(3, false));
  EXPECT_TRUE(system->BuyPetToGem(4));
  EXPECT_EQ(show.plays, 1) << "one show for all three";
  // State and events change when the hatch is asked, before anything is seen; only the selection
  // is put off.
  EXPECT_EQ(hatched, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(StateOf(3), PetState::Hatched);
  EXPECT_EQ(following, nullptr) << "selected only when they come out";
  std::vector<int> selections;
  // This second subscriber also gets the current null first, which the check leaves out of the
  // list.
  system->SelectedPetData().Subscribe(engine, [&](const PetData* pet) {
    if (pet) selections.push_back(pet->id);
  });
  show.hatched.OnNext();
  EXPECT_EQ(selections, (std::vector<int>{2, 3, 4}));
  ASSERT_NE(following, nullptr);
  EXPECT_EQ(following->id, 4);
  EXPECT_EQ(context.SelectedPetData.Value()->id, 4);
  EXPECT_EQ(context.SelectedPetState.Value(), PetState::Hatched);
  EXPECT_TRUE(context.IsHatching.Value()) << "on screen until the overlay has faded";
  show.done.OnNext();
  EXPECT_FALSE(context.IsHatching.Value());
}

// A hatch asked after the show's hatched moment, while its overlay still fades, joins it too: that show raises no
// second hatched moment, so its pet is selected when the show ends. A hatch after the end has its own show.
TEST_F(PetTest, AHatchAskedAfterTheHatchedMomentIsSelectedWhenTheShowEnds) {
  ReceivedAgo(2, 500);
  ReceivedAgo(3, 500);
  Compose();
  TestHatchShow show;
  context.SetHatchSequencePlayer(&show);
  EXPECT_TRUE(system->Hatch(2, false));
  // The show's one hatched moment is spent on pet 2, so pet 3 below cannot count on it.
  show.hatched.OnNext();
  EXPECT_EQ(context.SelectedPetData.Value()->id, 2);
  EXPECT_TRUE(system->Hatch(3, false));
  EXPECT_EQ(show.plays, 1);
  EXPECT_EQ(context.SelectedPetData.Value()->id, 2);
  // Besides ending the show this selects pet 3, which would otherwise stay hatched but unselected.
  show.done.OnNext();
  EXPECT_EQ(context.SelectedPetData.Value()->id, 3);
  EXPECT_EQ(system->SelectedPetData().Value()->id, 3);
  EXPECT_FALSE(context.IsHatching.Value());

  // The shop egg needs neither a timer nor videos, so it can hatch without any preparation.
  EXPECT_TRUE(system->Hatch(14, false));
  EXPECT_EQ(show.plays, 2) << "a hatch after the show has ended has its own";
  show.hatched.OnNext();
  EXPECT_EQ(context.SelectedPetData.Value()->id, 14);
}

TEST_F(PetTest, OnlyAHatchedPetBecomesThePetThatFollows) {
  Compose();
  int changes = 0;
  system->SelectedPetData().Subscribe(engine, [&](const PetData*) { changes++; });
  ASSERT_EQ(changes, 1) << "the current value at once";
  system->Select(4);  // an egg
  // No row has id 99; an unknown id is passed over just like an egg.
  system->Select(99);
  EXPECT_EQ(system->SelectedPetData().Value(), nullptr);
  Pets().Hatch(4);
  system->Select(4);
  ASSERT_NE(system->SelectedPetData().Value(), nullptr);
  EXPECT_EQ(system->SelectedPetData().Value()->id, 4);
  system->Select(4);
  // The count is 1 for the value on subscribing and 1 for pet 4. The egg, the unknown id and the
  // repeated choice add nothing.
  EXPECT_EQ(changes, 2) << "the same pet again tells nobody";
}

TEST_F(PetTest, AbilitiesAreBuiltFromThePetsRowInOrder) {
  Compose();
  auto abilities = system->GetPetDragonAbilities(14);
  ASSERT_EQ(abilities.size(), 3u);
  EXPECT_NE(dynamic_cast<PetAbility_SolveTask*>(abilities[0].get()), nullptr);
  auto* unknown = dynamic_cast<PetAbility_SolveTask*>(abilities[2].get());
  ASSERT_NE(unknown, nullptr) << "a key the game does not know is a task ability that takes no task";
  EXPECT_EQ(unknown->TaskMask(), 0);
  EXPECT_EQ(unknown->Attack(), 7);
  // The first list is still alive here, so a new object cannot get the old address and equal
  // pointers would really mean a shared ability.
  EXPECT_NE(abilities[0].get(), system->GetPetDragonAbilities(14)[0].get()) << "a new list each time";
}

}  // namespace
}  // namespace tollmere
