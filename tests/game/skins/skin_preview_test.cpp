// The preview figure of the skin screen: hats on the plain character, whole characters in its place, each built
// once on the preview layer; and the buy button under it, shown and pressable as gems and ownership allow.
#include "game/skins/skin_ui.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/skin_database.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

// Every row is a valid skin, but SetUp registers no template for "Lost". That makes 1003 a skin
// that can be found by id and yet has nothing to show.
constexpr const char* SKIN_TABLE =
    "id,tag,skin_type,skin_name,skin_prefab,price_type,price_count,list_order\n"
    "1000,Basic,Hat,Helmet,Helmet,None,0,0\n"
    "1001,Basic,Hat,Crown,Crown,Gem,30,1\n"
    "1002,Basic,Model,Knight,Knight,Gem,60,2\n"
    "1003,Basic,Hat,Lost,Lost,Gem,10,3\n";

constexpr const char* GEM_TABLE =
    "world,reward,maxTrade,defaultRequest,requestRatio,collectable\n"
    "1,5,3,100,1.5,0/1/3\n";

class SkinPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id go into the folder name, so tests running side by side in
    // several processes never share a save.
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-skin-preview-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by a run that was cut short is emptied before
    // the storage opens on it.
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
    DatabaseCenter::Register(std::make_unique<SkinDatabase>(SKIN_TABLE));
    DatabaseCenter::Register(std::make_unique<MetaGoodDatabase>(GEM_TABLE));
    auto& resources = engine.Service<engine::Resources>();
    // The builder captures the name by value. It points at a string literal, so it stays valid
    // when the builder runs long after this loop has ended. The child "Part" is there to show
    // whether a change of layer reaches below the root.
    for (const char* name : {"Helmet", "Crown", "Knight"})
      resources.AddTemplate(std::string("Skin/") + name, [this, name](engine::Object* parent) -> engine::Object& {
        builds++;
        engine::Object& o = scene.Create(name, parent);
        scene.Create("Part", &o);
        return o;
      });
    engine::Object& stage = scene.Create("Stage");
    engine::Object& plain = scene.Create("Plain", &stage);
    preview.defaultCharacter = plain;
    // The hat's place is under the plain character, so a hat is hidden along with it. The spawn
    // place hangs on the stage instead, and a whole character there stays visible while the plain
    // one is off.
    preview.hatTransform = scene.Create("Hat", &plain);
    preview.spawnTransform = scene.Create("Spawn", &stage);
  }
  void TearDown() override {
    // The store lets go of the storage before it is destroyed, and the folder is removed only once
    // nothing holds it open.
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }
  const SkinData* Skin(int id) { return DatabaseCenter::Get<SkinDatabase>()->Find(id); }

  engine::Engine engine;
  // The order of these members matters: the scene comes from the engine and the preview from the
  // scene, and members are initialised from top to bottom.
  engine::Scene& scene = engine.scenes.CreateEmpty("Loading");
  SkinPreviewModel& preview = scene.Create("Preview").Add<SkinPreviewModel>();
  // Goes up each time a template is built, which is how a test tells a kept object from a new one.
  int builds = 0;
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
};

TEST_F(SkinPreviewTest, HatsSitOnThePlainCharacterAndACharacterTakesItsPlace) {
  preview.SetSkin(Skin(1000));
  engine::Object* helmet = preview.ShownHat();
  ASSERT_NE(helmet, nullptr);
  EXPECT_EQ(helmet->Parent(), preview.hatTransform.Get());
  int layer = engine::Layers::Get(SkinPreviewModel::LAYER);
  EXPECT_EQ(helmet->Layer(), layer);
  EXPECT_EQ(helmet->FindInChildren("Part")->Layer(), layer) << "only the preview's camera sees it";

  preview.SetSkin(Skin(1002));
  ASSERT_NE(preview.ShownModel(), nullptr);
  EXPECT_EQ(preview.ShownModel()->Parent(), preview.spawnTransform.Get());
  EXPECT_FALSE(preview.defaultCharacter->ActiveSelf());

  // Going from a character back to a hat has to undo both earlier choices: the knight leaves, the
  // plain character returns, and the first hat stays hidden beneath the new one.
  preview.SetSkin(Skin(1001));
  EXPECT_EQ(preview.ShownModel(), nullptr);
  EXPECT_TRUE(preview.defaultCharacter->ActiveSelf());
  EXPECT_FALSE(helmet->ActiveSelf());
  EXPECT_EQ(preview.ShownHat()->Name(), "Crown");

  preview.SetSkin(Skin(1000));
  EXPECT_EQ(preview.ShownHat(), helmet) << "built once and kept";
  // Helmet, knight and crown make three; the second showing of 1000 adds no fourth.
  EXPECT_EQ(builds, 3);
}

TEST_F(SkinPreviewTest, AHatWithoutATemplateLeavesTheCharacterBareHeaded) {
  preview.SetSkin(Skin(1001));
  engine::Object* crown = preview.ShownHat();
  ASSERT_NE(crown, nullptr);
  // The skin has a row but no template. The old hat must still come off, or the crown would be
  // shown under another skin's name.
  preview.SetSkin(Skin(1003));
  EXPECT_EQ(preview.ShownHat(), nullptr);
  EXPECT_FALSE(crown->ActiveSelf());
}

TEST_F(SkinPreviewTest, TheBuyButtonShowsForSkinsSoldForGemsAndPressesWhenTheyAreEnough) {
  engine::Object& row = scene.Create("Row");
  SkinPreviewUISetter& setter = row.Add<SkinPreviewUISetter>();
  engine::Object& buy = scene.Create("Buy", &row);
  setter.buyButton = buy.Add<engine::Button>();
  setter.priceText = scene.Create("Price", &buy).Add<engine::Text>();
  auto& gems = *DatabaseCenter::Get<MetaGoodDatabase>();

  setter.OnValue(Skin(1000));
  EXPECT_FALSE(buy.ActiveSelf()) << "owned";
  setter.OnValue(Skin(1002));
  EXPECT_TRUE(buy.ActiveSelf());
  EXPECT_EQ(setter.priceText->settings.text, "60");
  // A fresh save has fewer than the 60 gems asked, so the button is visible with its price but
  // cannot be pressed.
  EXPECT_FALSE(setter.buyButton->interactable);
  // The total now reaches the price, with no new OnValue call: the setter has to listen to the gem
  // count itself.
  gems.AddMetaGoodCount(60);
  EXPECT_TRUE(setter.buyButton->interactable) << "follows the gems";
  // Despite its name, this call gives the player the skin. Again OnValue is not repeated, so the
  // button can only hide by following the database.
  DatabaseCenter::Get<SkinDatabase>()->GetSkin(1002);
  EXPECT_FALSE(buy.ActiveSelf()) << "follows the skins gained";
  setter.OnValue(nullptr);
  EXPECT_FALSE(buy.ActiveSelf());
}

}  // namespace
}  // namespace tollmere
