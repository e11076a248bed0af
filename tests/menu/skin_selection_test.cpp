/*
 * Drives the skin screen the way a player reaches it, from the main menu through the plane
 * carousel, and reads the result from the plane's shared material. Texture names equal their
 * resource paths, so a name such as "Shop/CharacterTextures/1/4" tells both plane and skin.
 * Resource options like emissive must be set before OpenSkins, since it boots the scene.
 */
#include "menu/skin_selection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_data_handler.h"
#include "data/game_manager_t20.h"
#include "menu/menu_scene_fixture.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

class SkinSelectionTest : public MenuSceneTest {
 protected:
  // The skin screen for a plane, reached through the plane carousel.
  void OpenSkins(int plane) {
    // The carousel starts at plane 0, so the plane index equals the number of steps forward.
    Boot();
    menu->Play();
    for (int i = 0; i < plane; ++i) carousel->OnNextClick();
    carousel->OnSelect();
  }
  Material& Paint(int plane) { return *materials[static_cast<std::size_t>(plane)]; }
  static std::string Name(const std::shared_ptr<const Texture>& texture) {
    // Gives a missing texture a readable name, so a comparison fails with a message instead of
    // dereferencing null.
    return texture ? texture->name : "(none)";
  }
};

TEST_F(SkinSelectionTest, BrowsingRepaintsThePlaneAndWrapsBothWays) {
  for (bool withEmission : {false, true}) {
    SCOPED_TRACE(withEmission);
    StartOver();
    // Boot puts the emission keyword on the materials it makes, so the flag has to be set first.
    emissive = withEmission;
    OpenSkins(1);
    Material& paint = Paint(1);
    const auto expectSkin = [&](int skin) {
      const std::string path = "Shop/CharacterTextures/1/" + std::to_string(skin);
      EXPECT_EQ(skins->currentSkin, skin);
      EXPECT_EQ(Name(paint.mainTexture()), path);
      EXPECT_EQ(Name(paint.GetTexture("_EmissionMap")), withEmission ? path : "(none)");
    };
    EXPECT_THAT(ShownPlanes(), ElementsAre(1));
    EXPECT_TRUE(skinSelectButton->activeSelf());
    expectSkin(0);
    skins->PreviousButton();
    // Plane 1 has five skins, so stepping back from 0 lands on 4 and the next step forward returns
    // to 0.
    expectSkin(4);
    skins->NextButton();
    expectSkin(0);
    skins->NextButton();
    expectSkin(1);
    EXPECT_EQ(Paint(0).mainTexture(), nullptr);  // other planes keep their paint
  }
}

TEST_F(SkinSelectionTest, ASingleSkinIsReappliedByEitherArrow) {
  OpenSkins(2);
  Material& paint = Paint(2);
  for (bool next : {true, false}) {
    // The index stays at 0 either way, so the paint is wiped first to show that the arrow really
    // applies the texture again.
    paint.SetMainTexture(nullptr);
    next ? skins->NextButton() : skins->PreviousButton();
    EXPECT_EQ(skins->currentSkin, 0);
    EXPECT_EQ(Name(paint.mainTexture()), "Shop/CharacterTextures/2/0");
  }
  EXPECT_EQ(logged.Texts("sound").size(), 2u);  // Play and the plane pick; arrows are silent
}

TEST_F(SkinSelectionTest, ComingBackStartsAgainAtTheFirstSkin) {
  OpenSkins(1);
  skins->NextButton();
  skins->NextButton();
  menu->bikeSelection_Back();
  EXPECT_THAT(ShownPlanes(), ElementsAre(1));  // the plane carousel's own showing
  EXPECT_EQ(Name(Paint(1).mainTexture()), "Shop/CharacterTextures/1/2");  // the last one shown
  carousel->OnSelect();
  EXPECT_EQ(skins->currentSkin, 0);
  EXPECT_EQ(Name(Paint(1).mainTexture()), "Shop/CharacterTextures/1/0");
}

TEST_F(SkinSelectionTest, AMissingTextureLeavesThePlaneUnpainted) {
  emissive = true;
  OpenSkins(1);
  // A sixth skin in the save with no texture behind it.
  GameDataHandler::Instance()->gameData.data.characterSkinT20[1].skinModel.emplace_back();
  // The count is taken from the live save: with six skins, stepping back from 0 gives 5.
  skins->PreviousButton();
  EXPECT_EQ(skins->currentSkin, 5);
  // Opening the screen had already applied skin 0, so null here means the old paint was removed,
  // not kept.
  EXPECT_EQ(Paint(1).mainTexture(), nullptr);
  EXPECT_EQ(Paint(1).GetTexture("_EmissionMap"), nullptr);
  EXPECT_TRUE(skinSelectButton->activeSelf());
}

TEST_F(SkinSelectionTest, ChoosingASkinKeepsItsPaintAndOpensTheLevels) {
  OpenSkins(1);
  for (int i = 0; i < 3; ++i) skins->NextButton();
  // Drops the sounds and ads of the way here, leaving just what choosing the skin causes.
  logged.clear();
  skins->OnSelect();
  EXPECT_EQ(Selection().selectedSkin, 3);
  EXPECT_THAT(ShownScreens(), ElementsAre(UIScreens::LEVEL_SELECTION));
  EXPECT_THAT(ShownPlanes(), ::testing::IsEmpty());
  EXPECT_EQ(Name(Paint(1).mainTexture()), "Shop/CharacterTextures/1/3");
  // The ad is requested before the click is heard, and this comparison fixes that order.
  EXPECT_EQ(Effects(), (std::vector<std::string>{"ad: interstitial 4", "sound: Click"}));
}

}  // namespace
}  // namespace contrail::testing
