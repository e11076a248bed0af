/*
 * Browses the plane carousel inside the full menu scene and checks which models stand on the
 * stage, what the four stat bars show and what a choice stores. A test may adjust the saved
 * records or the number of model templates, then boots and opens the carousel with Play.
 * ShownPlanes gives the visible plane, and Selection the record its bars must match.
 */
#include "menu/character_selection_t20.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager_t20.h"
#include "menu/menu_scene_fixture.h"
#include "platform/core/transform.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CharacterSelectionT20Test : public MenuSceneTest {
 protected:
  std::vector<float> Bars() const {
    return {carousel->healthFillImage->fillAmount, carousel->staminaFillImage->fillAmount,
            carousel->healthRecoveryFillImage->fillAmount,
            carousel->staminaRecoveryFillImage->fillAmount};
  }
  // In the same order as Bars, so the two lists can be compared directly.
  std::vector<float> RecordBars(int plane) {
    const CharacterModelT20& record = Selection().GetCharacterT20(plane);
    return {record.health, record.stamina, record.healthRecovery, record.staminaRecovery};
  }
};

// Arrow presses ('N' next, 'P' previous) and the plane on show after each.
TEST_F(CharacterSelectionT20Test, ArrowsWrapOverThePlanesThatHaveAModel) {
  struct Case {
    const char* what;
    int records;
    int models;
    std::string presses;
    std::vector<int> shown;
    std::vector<std::string> errors;
  };
  // The carousel runs over the smaller of the two counts. With 3 records and 2 models, two presses
  // on next go from 0 to 1 and wrap to 0; with 2 records and 3 models the third model is not
  // reached, and that logs no error.
  for (const Case& c : std::vector<Case>{
           {"three planes", 3, 3, "PPPNNNN", {2, 1, 0, 1, 2, 0, 1}, {}},
           {"one plane", 1, 1, "NPN", {0, 0, 0}, {}},
           {"a model short",
            3,
            2,
            "NNPP",
            {1, 0, 1, 0},
            {"Shop/Characters has no model for plane 2"}},
           {"a model spare", 2, 3, "NNP", {1, 0, 1}, {}},
       }) {
    SCOPED_TRACE(c.what);
    StartOver();
    // Boot reads the records and the model count, so they are set before it.
    save.data.characterModelT20.resize(static_cast<std::size_t>(c.records));
    save.data.characterSkinT20.resize(static_cast<std::size_t>(c.records));
    planeModels = c.models;
    Boot();
    menu->Play();
    EXPECT_THAT(ShownPlanes(), ElementsAre(0));
    EXPECT_EQ(logged.errors(), c.errors);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      if (c.presses[i] == 'N') carousel->OnNextClick();
      if (c.presses[i] == 'P') carousel->OnPreviousClick();
      EXPECT_THAT(ShownPlanes(), ElementsAre(c.shown[i])) << "after press " << i;
      EXPECT_EQ(Bars(), RecordBars(c.shown[i]));
    }
    EXPECT_TRUE(planeSelectButton->activeSelf());
    EXPECT_EQ(logged.Texts("sound"), std::vector<std::string>{"Click"});  // Play's own
  }
}

TEST_F(CharacterSelectionT20Test, ModelsAreMadeOnceAtTheStageOriginAndHiddenWithThePanel) {
  Boot();
  menu->Play();
  ASSERT_EQ(carousel->characters.size(), 3u);
  EXPECT_TRUE(carousel->characterInitilized);
  EXPECT_EQ(stage->childCount(), 3u);
  for (const Ref<SceneObject>& copy : carousel->characters) {
    EXPECT_EQ(copy->parent(), stage.TryGet());
    // The templates stand at (4, 5, 6) and are turned by (10, 20, 30), so zeros here mean that the
    // copies were reset.
    EXPECT_EQ(copy->transform().localPosition, glm::vec3(0));
    EXPECT_NEAR(glm::length(copy->transform().LocalEulerAngles()), 0, 1e-4);
  }
  carousel->OnNextClick();

  menu->robotSelectionBack();
  EXPECT_THAT(ShownPlanes(), IsEmpty());
  // The stats may change while the panel is away; coming back shows them anew.
  Selection().GetCharacterT20(1).health = 0.5f;
  menu->Play();
  // Leaving does not forget the plane: plane 1 comes back, still one of the three models made the
  // first time.
  EXPECT_EQ(stage->childCount(), 3u);
  EXPECT_THAT(ShownPlanes(), ElementsAre(1));
  EXPECT_EQ(carousel->healthFillImage->fillAmount, 0.5f);
}

TEST_F(CharacterSelectionT20Test, AnEmptyModelFolderShowsNothingAndIsTriedAgain) {
  planeModels = 0;
  Boot();
  menu->Play();
  EXPECT_TRUE(logged.HasErrorContaining("Shop/Characters holds no plane models"));
  EXPECT_FALSE(carousel->characterInitilized);
  EXPECT_THAT(carousel->characters, IsEmpty());
  carousel->OnNextClick();  // nothing to browse: no harm

  menu->robotSelectionBack();
  // The failed attempt left characterInitilized false, so a model that turns up later is found
  // when the panel opens again.
  engine->resources.Add("Shop/Characters/Late", Template{"Late", [](SceneObject&) {}});
  menu->Play();
  EXPECT_TRUE(carousel->characterInitilized);
  EXPECT_THAT(ShownPlanes(), ElementsAre(0));
}

TEST_F(CharacterSelectionT20Test, ChoosingAPlaneStoresItAndShowsItsSkins) {
  Boot();
  menu->Play();
  carousel->OnNextClick();
  logged.clear();
  carousel->OnSelect();
  EXPECT_EQ(Selection().selectedCharacter, 1);
  EXPECT_EQ(engine->prefs.GetInt("selectedTruck", -1), 1);
  EXPECT_THAT(ShownScreens(), ElementsAre(UIScreens::SKINSELECTION));
  // The skin screen shows the chosen plane's model, so it stays on the stage although the plane
  // panel is gone.
  EXPECT_THAT(ShownPlanes(), ElementsAre(1));
  EXPECT_EQ(logged.Texts("sound"), std::vector<std::string>{"Click"});
}

}  // namespace
}  // namespace contrail::testing
