// The pet screen's state: three tabs of cards filled up with placeholders, the first pet shown until one is
// chosen, tabs that keep the pet shown, card taps that only make a hatched pet follow, and hatch buttons that
// only hatch an egg whose time has come.
#include "game/pets/pet_fixture.h"

namespace tollmere {
namespace {

using Contexts::Pet::PetCardContext;

// Turns a tab into plain ids, so that one comparison checks the pets, their order and the number
// of placeholders.
std::vector<int> IdsOf(const std::vector<PetCardContext*>& cards) {
  std::vector<int> ids;
  for (PetCardContext* card : cards) ids.push_back(card->PetId());
  return ids;
}

TEST_F(PetTest, EachTabHoldsItsPetsInTableOrderThenPlaceholders) {
  Compose();
  constexpr int D = PetDatabase::DUMMY_PET_ID;
  // Three pets and seven placeholders make ten cards here, two and three make five on the special
  // tab, and the shop's single pet needs no filling.
  EXPECT_EQ(IdsOf(context.CardsOf(PetTag::Island)), (std::vector<int>{1, 2, 3, D, D, D, D, D, D, D}));
  EXPECT_EQ(IdsOf(context.CardsOf(PetTag::Special)), (std::vector<int>{4, 6, D, D, D}));
  EXPECT_EQ(IdsOf(context.CardsOf(PetTag::Shop)), std::vector<int>{14});
  // Pets 4 and 6 take the first two places, so index 2 is the first placeholder.
  PetCardContext* placeholder = context.CardsOf(PetTag::Special)[2];
  EXPECT_TRUE(placeholder->IsDummy.Value());
  EXPECT_EQ(placeholder->PetState.Value(), PetState::Unknown);
  placeholder->Select();
  EXPECT_EQ(context.SelectedPetData.Value()->id, 1) << "a placeholder cannot be tapped";
  EXPECT_EQ(context.CardsOf(PetTag::Special)[0]->PetState.Value(), PetState::Egg) << "special eggs from the start";
}

TEST_F(PetTest, WithNoPetChosenTheFirstPetIsShownAndOpeningMarksIt) {
  Compose();
  PetCardContext* first = context.CardsOf(PetTag::Island)[0];
  EXPECT_EQ(context.SelectedPetData.Value()->id, 1);
  EXPECT_EQ(context.SelectedPetTag.Value(), PetTag::Island);
  EXPECT_EQ(context.PetCards.Value(), context.CardsOf(PetTag::Island));
  EXPECT_TRUE(first->Selected.Value());
  // Selected and PetSelected are two different marks: the first is set as soon as the context is
  // composed, the second waits for Open().
  EXPECT_FALSE(first->PetSelected.Value());
  context.Open();
  EXPECT_TRUE(context.IsOpen.Value());
  EXPECT_TRUE(first->Selected.Value());
  EXPECT_TRUE(first->PetSelected.Value());
}

TEST_F(PetTest, TabsKeepTheShownPetAndReopeningShowsTheFollowingPet) {
  // Pet 1 has to be hatched too, because opening with the first pet unhatched shows that pet
  // instead of the one that follows. Both hatches and the selection come before Compose(), so the
  // service starts with pet 4 already following.
  Pets().Hatch(1);
  Pets().Hatch(4);
  Pets().TrySelect(4);
  Compose();
  EXPECT_EQ(context.SelectedPetTag.Value(), PetTag::Special) << "the tab of the following pet";
  context.Open();
  context.CardsOf(PetTag::Special)[1]->Select();  // pet 6, an egg
  EXPECT_EQ(context.SelectedPetData.Value()->id, 6);
  EXPECT_EQ(system->SelectedPetData().Value()->id, 4) << "tapping an egg does not change the pet that follows";
  context.Tags.Tag(PetTag::Shop)->OnClick();
  EXPECT_EQ(context.SelectedPetTag.Value(), PetTag::Shop);
  EXPECT_TRUE(context.Tags.Tag(PetTag::Shop)->IsSelect.Value());
  EXPECT_FALSE(context.Tags.Tag(PetTag::Special)->IsSelect.Value());
  EXPECT_EQ(context.SelectedPetData.Value()->id, 6) << "a tab switch keeps the detail area";
  context.Close();
  // Reopening drops both leftovers of the last visit, pet 6 in the detail area and the Shop tab,
  // and goes back to pet 4 and its Special tab.
  context.Open();
  EXPECT_EQ(context.SelectedPetData.Value()->id, 4);
  EXPECT_EQ(context.SelectedPetTag.Value(), PetTag::Special);
}

TEST_F(PetTest, OpeningWhileTheFirstPetIsUnhatchedAlwaysShowsIt) {
  // The same start as the test before except that pet 1 stays unhatched, which alone moves the
  // opening from pet 4 to pet 1.
  Pets().Hatch(4);
  Pets().TrySelect(4);
  Compose();
  context.Open();
  EXPECT_EQ(context.SelectedPetTag.Value(), PetTag::Island);
  EXPECT_EQ(context.SelectedPetData.Value()->id, 1);
}

TEST_F(PetTest, TheHatchButtonOnlyHatchesAnEggWhoseTimeHasCome) {
  struct Case {
    const char* what;
    int pet;
    int64_t receivedAgo;  // -1: not received
    int videosWatched;
    bool hatches;
  };
  const Case cases[] = {
      {"an island egg with time running", 2, 10, 0, false},
      {"an island egg whose time is up", 2, 180, 0, true},
      {"an island pet not yet received", 3, -1, 0, false},
      {"a special egg with videos left", 4, -1, 2, false},
      {"a special egg with every video watched", 4, -1, 3, true},
      {"the shop egg", 14, -1, 0, true},
  };
  for (const Case& c : cases) {
    // All rows share one set of databases, so the pets that a former row received or hatched are
    // put back before the next row begins.
    for (int id : {2, 3}) Pets().GetPetData(id)->state = PetState::Unknown;
    for (int id : {4, 14}) Pets().GetPetData(id)->state = PetState::Egg;
    Pets().GetPetData(4)->rvShowCount = c.videosWatched;
    // A pet with -1 must not reach ReceivedAgo(), which would receive its egg and, for pet 3,
    // spoil the row about a pet not yet received.
    if (c.receivedAgo >= 0) ReceivedAgo(c.pet, c.receivedAgo);
    Compose();
    context.Open();
    // Opening shows pet 1, which stays unhatched in every row, so the row's pet has to be chosen
    // after Open().
    context.SelectPetCard(c.pet);
    // Without this check a row that expects no hatch could pass just because the button acted on
    // another pet.
    ASSERT_EQ(context.SelectedPetData.Value()->id, c.pet) << c.what;
    context.HatchSelected();
    EXPECT_EQ(StateOf(c.pet) == PetState::Hatched, c.hatches) << c.what;
    if (c.hatches) {
      EXPECT_EQ(system->SelectedPetData().Value()->id, c.pet) << c.what;
      EXPECT_EQ(context.SelectedPetState.Value(), PetState::Hatched) << c.what;
    }
  }
}

TEST_F(PetTest, TheCommandsWaitWhileAHatchNowVideoPlays) {
  // Uses up the free hatch-now, which lasts while pet 1 is unhatched; otherwise pet 3 would hatch
  // without a video and nothing would lock.
  Pets().Hatch(1);
  // Pet 2 is long past its 180 s, so the lock is the one thing that can keep it an egg below.
  ReceivedAgo(2, 500);
  ReceivedAgo(3, 0);
  Compose();
  context.Open();
  context.SelectPetCard(3);
  video.hold = true;
  context.HatchNowSelected();
  ASSERT_TRUE(context.IsLocked());
  // Had this selection gone through, the next line would hatch pet 2. Pet 3 staying shown, pet 2
  // staying an egg and the screen staying open check the three commands one by one.
  context.SelectPetCard(2);
  context.HatchSelected();
  context.Close();
  EXPECT_EQ(context.SelectedPetData.Value()->id, 3);
  EXPECT_EQ(StateOf(2), PetState::Egg);
  EXPECT_TRUE(context.IsOpen.Value());
  // The held success callback runs inside this call, so the hatch and the state shown can be
  // checked right after it.
  video.AnswerNow();
  EXPECT_EQ(StateOf(3), PetState::Hatched);
  EXPECT_EQ(context.SelectedPetState.Value(), PetState::Hatched);
}

}  // namespace
}  // namespace tollmere
