#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/pets/pet_fixture.h"
#include "game/pets/screen/pet_hatch_sequence_player.h"
#include "game/pets/screen/pet_system_preview.h"

namespace tollmere {
namespace {

// The hatch show with its preview stage: a camera that films into the detail area's picture.
class PetHatchShowTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    engine::Object& stage = world.Create("Stage");
    camera = &world.Create("Camera", &stage).Add<engine::Camera>();
    camera->target = detailPicture;
    preview = &stage.Add<PetSystemPreview>();
    preview->previewCamera = *camera;
    engine::Object& show = world.Create("Show");
    player = &show.Add<PetHatchSequencePlayer>();
    player->canvasGroup = show.Add<engine::CanvasGroup>();
    player->fullScreenRawImage = show.Add<engine::Image>();
    player->Inject(*preview);
    show.SetActive(false);
    player->OnPetHatched().Subscribe(engine, [this] { hatchedMoments++; });
    player->OnSequenceDone().Subscribe(engine, [this] { ends++; });
    Frame();
  }
  void TearDown() override { MutexSequenceManager::Clear(); }

  std::shared_ptr<engine::RenderTexture> detailPicture = std::make_shared<engine::RenderTexture>();
  engine::Camera* camera = nullptr;
  PetSystemPreview* preview = nullptr;
  PetHatchSequencePlayer* player = nullptr;
  int hatchedMoments = 0, ends = 0;
};

// A second ask while the show is queued or playing adds nothing: one show, one hatched moment, one end; then the
// camera films the detail area again, as before.
TEST_F(PetHatchShowTest, OneShowForHatchesAskedTogetherAndTheCameraGoesBack) {
  const float lens = camera->fieldOfView;
  player->Play();
  player->Play();
  EXPECT_EQ(MutexSequenceManager::Count(), 1u);
  Frame();
  EXPECT_TRUE(player->GetObject().ActiveSelf());
  EXPECT_NE(camera->target, detailPicture) << "the show films full screen";
  EXPECT_EQ(camera->fieldOfView, PetHatchSequencePlayer::FIELD_OF_VIEW);
  player->Play();
  Run(PetSystemPreview::DEFAULT_HATCH_TIME + .1f);
  EXPECT_EQ(hatchedMoments, 1);
  EXPECT_EQ(ends, 0);
  Run(PetHatchSequencePlayer::HOLD_TIME + PetHatchSequencePlayer::FADE_TIME + .2f);
  EXPECT_EQ(hatchedMoments, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->GetObject().ActiveSelf());
  EXPECT_EQ(camera->target, detailPicture);
  EXPECT_EQ(camera->fieldOfView, lens);
  EXPECT_EQ(MutexSequenceManager::Count(), 0u);

  player->Play();  // a later hatch has its own show
  Run(5);
  EXPECT_EQ(hatchedMoments, 2);
  EXPECT_EQ(ends, 2);
}

// The show waits for the sequences ahead of it, as a level-up.
TEST_F(PetHatchShowTest, WaitsForTheSequencePlayingAhead) {
  engine::Subject<> levelUpDone;
  MutexSequenceManager::Schedule(MutexSequence([] {}, levelUpDone.AsUnit()));
  player->Play();
  Run(5);
  EXPECT_EQ(hatchedMoments, 0);
  EXPECT_FALSE(player->GetObject().ActiveSelf());
  levelUpDone.OnNext();
  Run(2.2f);
  EXPECT_EQ(hatchedMoments, 1);
}

}  // namespace
}  // namespace tollmere
