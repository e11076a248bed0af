/*
 * Checks what InstallMenuAssets puts into a Resources: skin textures, level and lock sprites, a
 * card template and the plane models, each fetched back by path. What should be there is taken
 * from the initial save, so the pictures and the save's tables are held in step. A second group of
 * checks covers the plane materials, which outlive any World and are renewed by
 * ResetPlaneMaterials. The LogCapture is created ahead of each install, so that load errors land
 * in it.
 */
#include "content/menu_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/initial_save.h"
#include "content/planes.h"
#include "menu/mat_handler.h"
#include "platform/assets/image_decoder.h"
#include "platform/assets/resources.h"
#include "platform/core/world.h"
#include "platform/storage/temp_folder.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace contrail::testing {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Resource paths carry no extension: SkinPath(2, 1) gives "Shop/CharacterTextures/2/1", while the
// file behind it is 2/1.png in that folder.
std::string SkinPath(int plane, int skin) {
  return "Shop/CharacterTextures/" + std::to_string(plane) + "/" + std::to_string(skin);
}

TEST(MenuAssetsTest, EveryShippedSkinAndLevelHasItsOwnPictureAndEveryPlaneItsModel) {
  LogCapture logged;
  Resources resources;
  content::InstallMenuAssets(resources, content::ShippedPictureFolder());
  EXPECT_TRUE(logged.errors().empty());

  // A plane or level added to the save without its pictures fails in the loops below.
  const DataModel shipped = content::InitialSave().data;
  std::set<std::vector<std::uint8_t>> pictures;
  for (int plane = 0; plane < static_cast<int>(shipped.characterSkinT20.size()); ++plane) {
    for (int skin = 0; skin < 3; ++skin) {
      SCOPED_TRACE(SkinPath(plane, skin));
      const auto texture = resources.Load<Texture>(SkinPath(plane, skin));
      ASSERT_NE(texture, nullptr);
      EXPECT_EQ(texture->name, SkinPath(plane, skin));
      // Four bytes for each pixel: a 2 x 2 picture would hold 16.
      EXPECT_EQ(texture->rgba.size(),
                static_cast<std::size_t>(texture->width * texture->height * 4));
      // The set keeps whole pixel buffers, so two identical pictures merge into one entry and the
      // count at the end falls short.
      pictures.insert(texture->rgba);
    }
  }
  for (const LevelModelT20& level : shipped.levelModel) {
    const auto sprite = resources.Load<Sprite>("UI/LevelImages/" + level.imageLink);
    ASSERT_NE(sprite, nullptr) << level.imageLink;
    ASSERT_NE(sprite->texture, nullptr);
    pictures.insert(sprite->texture->rgba);
  }
  // Three planes with three skins each make the 9; a fourth plane in the save needs this number
  // raised to 12.
  EXPECT_EQ(pictures.size(), 9u + shipped.levelModel.size());  // no two alike
  ASSERT_NE(resources.Load<Sprite>("UI/Lock"), nullptr);
  ASSERT_NE(resources.Load<Sprite>("UI/TargetLock"), nullptr);
  EXPECT_NE(resources.Load<Template>("UI/Level/LevelTemplate"), nullptr);

  // The carousel takes the folder in order: plane i is model i.
  std::vector<std::string> models;
  for (const auto& model : resources.LoadAll<Template>("Shop/Characters"))
    models.push_back(model->name);
  // ElementsAre also checks the order, which is not alphabetical.
  EXPECT_THAT(models, ElementsAre("Trainer", "Interceptor", "Brawler"));
  EXPECT_EQ(models.size(), shipped.characterModelT20.size());
}

TEST(MenuAssetsTest, APlaneModelCarriesThePlanesOneMaterialUntilTheGameStartsAfresh) {
  // The materials are shared by the whole process, so paint left by an earlier test is dropped
  // first.
  content::ResetPlaneMaterials();
  World world;
  SceneObject& model = world.Instantiate(content::PlaneModel(1));
  EXPECT_EQ(model.name(), "Interceptor");
  ASSERT_NE(model.GetComponent<MatHandler>(), nullptr);
  // Holding this pointer keeps the old material alive past the reset below, so the new one cannot
  // turn up at the same address and pass for it.
  const std::shared_ptr<Material> material = model.GetComponent<MatHandler>()->MyMaterials;
  EXPECT_EQ(material, content::PlaneMaterial(1));
  EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
  EXPECT_FALSE(content::PlaneMaterial(0)->IsKeywordEnabled("_EMISSION"));
  // Planes count from 0 to 2; an index past the last gives null.
  EXPECT_EQ(content::PlaneMaterial(3), nullptr);

  // An empty texture is enough as a mark: after the reset the material must be a new object and
  // have no main texture.
  material->SetMainTexture(std::make_shared<const Texture>());
  content::ResetPlaneMaterials();
  EXPECT_NE(content::PlaneMaterial(1), material);
  EXPECT_EQ(content::PlaneMaterial(1)->mainTexture(), nullptr);
}

TEST(MenuAssetsTest, AMissingOrBrokenPictureIsLoggedAndLeftOutAndTheRestStillLoad) {
  // The damage is done to a copy, so the shipped folder stays whole for the other tests.
  const TempFolder temp("contrail-menu-assets");
  fs::copy(content::ShippedPictureFolder(), temp.path(), fs::copy_options::recursive);
  fs::remove(temp.path() / "Shop/CharacterTextures/2/1.png");
  Spit(temp.path() / "UI/LevelImages/canyon_run.png", "not a picture");
  LogCapture logged;
  Resources resources;
  content::InstallMenuAssets(resources, temp.path());

  // Fatal on a wrong count, because the next lines index both entries. Their order is that of
  // loading: skins before level pictures.
  ASSERT_EQ(logged.errors().size(), 2u);
  // The two faults read differently: a missing file "cannot be read", while one that is there but
  // holds no picture "cannot be decoded".
  EXPECT_THAT(logged.errors()[0], HasSubstr("Shop/CharacterTextures/2/1.png\" cannot be read"));
  EXPECT_THAT(logged.errors()[1], HasSubstr("UI/LevelImages/canyon_run.png\" cannot be decoded"));
  EXPECT_EQ(resources.Load<Texture>(SkinPath(2, 1)), nullptr);
  EXPECT_EQ(resources.Load<Sprite>("UI/LevelImages/canyon_run"), nullptr);
  EXPECT_NE(resources.Load<Texture>(SkinPath(2, 2)), nullptr);
  EXPECT_NE(resources.Load<Sprite>("UI/LevelImages/convoy_hunt"), nullptr);
  // The models do not depend on the pictures, so all three remain.
  EXPECT_EQ(resources.LoadAll<Template>("Shop/Characters").size(), 3u);
}

// The shipped pictures are the only files the stb_image path ever sees: each
// decodes there exactly as through libpng.
TEST(MenuAssetsTest, EveryShippedPictureDecodesTheSameThroughBothDecoders) {
  LogCapture logged;
  int pictures = 0;
  // The walk goes into symlinked folders too, which the iterator would otherwise skip.
  for (const auto& entry : fs::recursive_directory_iterator(
           content::ShippedPictureFolder(), fs::directory_options::follow_directory_symlink)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string name = entry.path().filename().string();
    const auto shipped = LoadShippedPicture(entry.path().parent_path(), name);
    const auto checked = LoadPicture(entry.path().parent_path(), name);
    ASSERT_TRUE(shipped && checked);
    EXPECT_EQ(shipped->width, checked->width);
    EXPECT_EQ(shipped->height, checked->height);
    // Compared inside EXPECT_TRUE, so a mismatch does not print pixel bytes; the trace names the
    // file.
    EXPECT_TRUE(shipped->rgba == checked->rgba);
    ++pictures;
  }
  // Without this an empty folder would pass, since the loop would have compared nothing.
  EXPECT_GT(pictures, 0);
  EXPECT_TRUE(logged.errors().empty());
}

}  // namespace
}  // namespace contrail::testing
