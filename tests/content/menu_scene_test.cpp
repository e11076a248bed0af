/*
 * Drives the real menu scene from the main buttons to the start of a level and checks what the
 * player's picks leave behind: the selection manager's fields, the preferences, the plane's paint,
 * the ads and the sounds. The fixture puts the saved data and the manager into the world before
 * Menu starts, and Click presses one button and runs one frame. Further tests measure the screens
 * themselves, projecting the plane into the picture and holding texts against their boxes. Tests
 * that run through several cases return to the main menu after each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/initial_save.h"
#include "content/level_button.h"
#include "content/menu_assets.h"
#include "content/planes.h"
#include "content/scenes.h"
#include "data/game_data_handler.h"
#include "data/game_manager_t20.h"
#include "data/pref_keys.h"
#include "frontend/letterbox.h"
#include "frontend/ui_layout.h"
#include "frontend/view_math.h"
#include "menu/main_ui_handler.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/ui/widget_layout.h"
#include "platform/ui/widget_lookup.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {
using ::testing::ElementsAre;

// An exact comparison without tolerance: it suits a tint assigned from a constant, while one that
// came out of arithmetic could differ by a rounding bit.
bool SameColor(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The menu on a device that came through the splash screen: the game's
// pictures and models, and the selection manager that survives from there.
class MenuSceneTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Menu", 1, content::BuildMenu);
    // A stub for the level, so that picking one changes the scene without building a real flight.
    scenes.Register("GamePlay", 2, [](World& w) { w.CreateObject("GamePlayRoot"); });
  }
  // The order matters. The base sets up the engine and world used below, the materials are shared
  // between tests and lose their old paint, and the manager with its save must exist before Menu
  // boots, as it does when the player arrives from the splash screen.
  void SetUp() override {
    EngineTest::SetUp();
    content::ResetPlaneMaterials();
    content::InstallMenuAssets(engine->resources, content::ShippedPictureFolder());
    SceneObject& manager = world().CreateObject("GameManager");
    // The save is filled in before the manager is added beside it, so the manager never meets an
    // empty one.
    manager.AddComponent<GameDataHandler>().gameData = content::InitialSave();
    manager.AddComponent<GameManagerT20>();
    ASSERT_TRUE(world().BootScene("Menu"));
    Frames(1);
  }

  // Presses the k-th active button named `name`, as a player would, and
  // lets a frame pass.
  void Click(const std::string& name, int k = 0) {
    // k counts active buttons only, unlike the k of On, which goes through FindObject.
    Button* button = FindActiveButton(world(), name, k);
    ASSERT_NE(button, nullptr) << name << " " << k;
    ASSERT_TRUE(button->Press()) << name << " " << k << " is not pressable";
    Frames(1);
  }
  SceneObject* Named(const std::string& name) { return FindObject(world(), name, 0); }
  // Throws when the widget is missing, since a reference cannot be null; GoogleTest reports the
  // exception as a failure of the test.
  template <class T>
  T& On(const std::string& name, int k = 0) {
    SceneObject* object = FindObject(world(), name, k);
    if (!object || !object->GetComponent<T>()) throw std::runtime_error("no such widget: " + name);
    return *object->GetComponent<T>();
  }
  // Tests compare this pointer with a material's texture, so they rely on Resources giving the
  // same object for the same path each time.
  std::shared_ptr<const Texture> Skin(int plane, int skin) {
    return engine->resources.Load<Texture>("Shop/CharacterTextures/" + std::to_string(plane) + "/" +
                                           std::to_string(skin));
  }
  // Placements in the order they were asked for, with other kinds of ad left out.
  std::vector<int> Interstitials() const {
    std::vector<int> placements;
    for (const AdRequest& request : engine->adverts.requests())
      if (request.kind == AdRequest::Kind::Interstitial) placements.push_back(request.placement);
    return placements;
  }
};

TEST_F(MenuSceneTest, ThePlayersPicksReachTheSelectionManagerThePlaneAndTheLevel) {
  // The carousel starts at plane 0, so two steps forward reach plane 2, the brawler.
  Click("Play");
  Click("OnNextClick");
  Click("OnNextClick");
  const CharacterModelT20 brawler = content::InitialSave().data.characterModelT20[2];
  // The bars take the save's values unscaled, so a health of 0.9 fills nine tenths of its bar.
  EXPECT_EQ(On<Image>("healthFillImage").fillAmount, brawler.health);
  EXPECT_EQ(On<Image>("staminaFillImage").fillAmount, brawler.stamina);
  EXPECT_EQ(On<Image>("healthRecoveryFillImage").fillAmount, brawler.healthRecovery);
  EXPECT_EQ(On<Image>("staminaRecoveryFillImage").fillAmount, brawler.staminaRecovery);

  Click("selectButton");
  // The skin screen shows the brawler's model, painted with its first skin.
  SceneObject* stage = Named("parentObj");
  ASSERT_EQ(stage->childCount(), 3u);
  EXPECT_FALSE(stage->child(1).activeSelf());
  EXPECT_TRUE(stage->child(2).activeSelf());
  // Entering the skin screen already paints the plane; no skin button has been pressed yet.
  EXPECT_EQ(content::PlaneMaterial(2)->mainTexture(), Skin(2, 0));
  // One step on from skin 0, hence the selectedSkin of 1 below.
  Click("NextButton");
  Click("selectButton");
  Click("LevelButton", 0);

  // Read after the level has loaded, so this also shows that the manager outlives the menu scene.
  // All three numbers count from zero.
  GameManagerT20& picks = *GameManagerT20::Instance();
  EXPECT_EQ(picks.selectedCharacter, 2);
  EXPECT_EQ(picks.selectedSkin, 1);
  EXPECT_EQ(picks.levelNo, 0);
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kSelectedTruck, -1), 2);
  EXPECT_EQ(content::PlaneMaterial(2)->mainTexture(), Skin(2, 1));  // the paint it flies with
  // The brawler's skin goes to the main texture alone, unlike plane 1's, which sets the emission
  // map as well.
  EXPECT_EQ(content::PlaneMaterial(2)->GetTexture("_EmissionMap"), nullptr);
  // One for each screen passed, in order: main menu, planes, skins, levels.
  EXPECT_EQ(Interstitials(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(world().activeSceneName(), "GamePlay");
  EXPECT_THAT(logged.errors(), ::testing::IsEmpty());
}

// Each plane the carousels show stands wholly in the hangar camera's view
// and clear of the panel in front of it, one model at a time.
TEST_F(MenuSceneTest, ThePlaneOnShowStandsInTheCamerasViewBesideThePanel) {
  const frontend::CameraView view =
      frontend::ViewOf(*Named("HangarCamera")->GetComponent<Camera>(), glm::vec3(0.0f));
  // Where the model on show falls behind a panel or off the screen, if it does.
  const auto hidden = [&](const SceneObject& plane) -> std::optional<glm::vec2> {
    const SceneObject& body = *plane.Find("Body");
    const Rect screen{0, 0, frontend::kLogicalWidth, frontend::kLogicalHeight};
    const frontend::WorldView shown{view};
    // Laid out afresh on each call, because the panels differ between the plane screen and the
    // skin screen.
    const std::vector<frontend::UiItem> items = frontend::LayOut(world(), &shown);
    for (const glm::vec3& vertex : body.GetComponent<MeshFilter>()->sharedMesh->vertices) {
      // Each vertex goes through the camera to clip space, then to a pixel: dividing by w gives -1
      // to 1, and adding 1 and halving gives 0 to 1. An x of 0.5 after the division becomes 0.75,
      // three quarters of the way across.
      const glm::vec4 clip =
          view.projection * view.view * glm::vec4(body.transform().TransformPoint(vertex), 1.0f);
      const glm::vec2 pixel = (glm::vec2(clip) / clip.w + 1.0f) / 2.0f *
                              glm::vec2(frontend::kLogicalWidth, frontend::kLogicalHeight);
      // With w at or below zero the point is not in front of the camera and its pixel means
      // nothing, so it counts as hidden before any panel is tried.
      if (clip.w <= 0 || !screen.Contains(pixel)) return pixel;
      // Only backdrops count as cover; other items may overlap the plane. A single covered vertex
      // is enough to fail.
      for (const frontend::UiItem& item : items)
        if (item.role == frontend::Role::Backdrop && item.rect.Contains(pixel)) return pixel;
    }
    return std::nullopt;
  };
  Click("Play");
  SceneObject& stage = *Named("parentObj");
  for (std::size_t shown = 0; shown < stage.childCount(); ++shown) {
    SCOPED_TRACE(shown);
    for (std::size_t i = 0; i < stage.childCount(); ++i)
      EXPECT_EQ(stage.child(i).activeInHierarchy(), i == shown);
    const std::optional<glm::vec2> at = hidden(stage.child(shown));
    // The message is built only when the check fails, which is just when the value exists, so
    // reading it here is sound.
    EXPECT_FALSE(at) << "hidden at " << at->x << ", " << at->y;
    Click("OnNextClick");
  }
  Click("selectButton");  // the skin screen shows the same model
  // Three steps through three planes wrapped round to the first, so child 0 is the one on show.
  const std::optional<glm::vec2> at = hidden(stage.child(0));
  EXPECT_FALSE(at) << "hidden at " << at->x << ", " << at->y;
}

// What text leaves its box on the screens shown, or lies outside its
// parent's box, or is smaller than reads at a 640 x 360 window (11 pixels
// there); one line per fault.
std::vector<std::string> LayoutFaults(World& world) {
  std::vector<std::string> faults;
  ForEachObject(world, [&](SceneObject& o, int) {
    const std::optional<Rect> at = ScreenRectOf(o);
    // An object with no rectangle on the screen is passed over, so only what is shown at the
    // moment is judged.
    if (!at) return;
    if (!kScreenRect.Holds(*at)) faults.push_back(o.name() + " leaves the screen");
    // Roots have no parent and are held against the screen only.
    if (const std::optional<Rect> parent = o.parent() ? ScreenRectOf(*o.parent()) : std::nullopt;
        parent && !parent->Holds(*at))
      faults.push_back(o.name() + " leaves " + o.parent()->name());
    const TextLabel* label = o.GetComponent<TextLabel>();
    if (!label || label->text.empty()) return;
    // A size of 22 in layout units comes out as 11 pixels at that window, half the layout's scale.
    if (label->fontSize < 22) faults.push_back(o.name() + " is in small type");
    // Given the box's width, the estimate lets the text wrap, so a long description is judged
    // mainly by its height.
    const glm::vec2 text = EstimatedTextSize(label->text, label->fontSize, label->bold, at->width);
    // Half a unit of slack absorbs rounding in the estimate.
    if (text.x > at->width + 0.5f || text.y > at->height + 0.5f)
      faults.push_back(o.name() + " \"" + label->text + "\" overflows its box");
  });
  return faults;
}

TEST_F(MenuSceneTest, EveryScreenKeepsItsTextInsideItsBoxes) {
  const auto check = [&](const char* screen) {
    SCOPED_TRACE(screen);
    // A hidden screen would yield no faults at all, so it must first be shown to be active.
    EXPECT_TRUE(Named(screen)->activeInHierarchy());
    EXPECT_THAT(LayoutFaults(world()), ElementsAre());
  };
  check("MAIN_MENU");
  Click("Settings");
  check("SettingsMenu");
  Click("OnBack");
  Click("Play");
  // Each plane brings its own texts, so the screen is checked once per plane; the third step wraps
  // back to the first.
  for (int plane = 0; plane < 3; ++plane) {
    check("CharacterSelection");
    Click("OnNextClick");
  }
  Click("selectButton");
  // The same round for the skins, ending on skin 0 again.
  for (int skin = 0; skin < 3; ++skin) {
    check("SKINSELECTION");
    Click("NextButton");
  }
  Click("selectButton");
  check("LEVEL_SELECTION");
  // Each level's title on one line, clear of its lock.
  for (std::int64_t i = 0; i < 9; ++i) {
    SceneObject& card = *FindObject(world(), "LevelButton", i);
    const Rect title = *ScreenRectOf(*card.Find("levelName"));
    const TextLabel& name = *card.Find("levelName")->GetComponent<TextLabel>();
    // Called without a width, so the text is measured unwrapped and has to fit as a single line.
    EXPECT_LE(EstimatedTextSize(name.text, name.fontSize, true).x, title.width) << name.text;
    // An open level's lock is hidden and so has no rectangle; the other branch accepts that for
    // card 0 alone.
    if (const std::optional<Rect> lock = ScreenRectOf(*card.Find("lockedImage")))
      EXPECT_LE(title.x + title.width, lock->x) << name.text;
    else
      EXPECT_EQ(i, 0) << "only the first level is open";
  }
}

TEST_F(MenuSceneTest, TheGlowingPlanesSkinsAlsoSetItsEmissionMap) {
  Click("Play");
  Click("OnNextClick");
  Click("selectButton");
  Click("PreviousButton");  // wraps to the last skin
  const std::shared_ptr<Material> material = content::PlaneMaterial(1);
  // Plane 1 is the one whose material has the _EMISSION keyword on, so its skin is expected in
  // both textures.
  EXPECT_EQ(material->mainTexture(), Skin(1, 2));
  EXPECT_EQ(material->GetTexture("_EmissionMap"), Skin(1, 2));

  // Back to the planes and in again: the skins start over at the first.
  Click("bikeSelection_Back");
  Click("selectButton");
  EXPECT_EQ(material->mainTexture(), Skin(1, 0));
  // Coming back must not add the models a second time: three, not six.
  EXPECT_EQ(Named("parentObj")->childCount(), 3u);
}

TEST_F(MenuSceneTest, TheLevelGridShowsEveryLevelInTableOrderWithOnlyTheFirstOpen) {
  Click("Play");
  Click("selectButton");
  Click("selectButton");
  SceneObject* grid = Named("parentForAllLevels");
  const std::vector<LevelModelT20> levels = content::InitialSave().data.levelModel;
  // Fatal on a mismatch, because the loop indexes the cards by the table's positions.
  ASSERT_EQ(grid->childCount(), levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(i);
    SceneObject& button = grid->child(i);
    EXPECT_EQ(button.name(), "LevelButton");
    const bool open = i == 0;
    EXPECT_EQ(button.GetComponent<Button>()->IsPressable(), open);
    EXPECT_EQ(button.Find("lockedImage")->activeSelf(), !open);
    EXPECT_NE(button.Find("lockedImage")->GetComponent<Image>()->sprite, nullptr);
    EXPECT_EQ(button.Find("levelName")->GetComponent<TextLabel>()->text, levels[i].levelTitle);
    EXPECT_EQ(button.Find("description")->GetComponent<TextLabel>()->text,
              levels[i].levelDescription);
    const Image& icon = *button.Find("levelIcon")->GetComponent<Image>();
    ASSERT_NE(icon.sprite, nullptr);
    EXPECT_EQ(icon.sprite->name, "UI/LevelImages/" + levels[i].imageLink);
    EXPECT_TRUE(SameColor(icon.color, open ? content::kLevelOpenTint : content::kLevelLockedTint));
  }

  // A level opened meanwhile shows as open when the grid comes back.
  GameManagerT20::Instance()->GetLevel(3).locked = false;
  Click("levelSelection_OnBackClick");
  Click("selectButton");
  // The second visit must not append another set of cards. The same grid object is still in place,
  // so the pointer taken earlier holds.
  EXPECT_EQ(grid->childCount(), levels.size());
  EXPECT_TRUE(grid->child(3).GetComponent<Button>()->IsPressable());
}

TEST_F(MenuSceneTest, BackButtonsLeadWhereTheirNamesSay) {
  // Each path starts from the main menu. The level screen has two ways back: OnBackClick goes one
  // step, to the skins, and OnLevelSelectionBack goes straight home.
  const struct {
    std::vector<std::string> clicks;
    const char* shown;
  } cases[] = {
      {{"Play", "robotSelectionBack"}, "MAIN_MENU"},
      {{"Play", "selectButton", "bikeSelection_Back"}, "CharacterSelection"},
      {{"Play", "selectButton", "selectButton", "levelSelection_OnBackClick"}, "SKINSELECTION"},
      {{"Play", "selectButton", "selectButton", "levelSelection_OnLevelSelectionBack"},
       "MAIN_MENU"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicks.back());
    for (const std::string& name : c.clicks) Click(name);
    // Of the five panels exactly the expected one may be active, so a screen left on beneath
    // another is caught too.
    for (const char* panel :
         {"MAIN_MENU", "CharacterSelection", "SKINSELECTION", "LEVEL_SELECTION", "LOADING"})
      EXPECT_EQ(Named(panel)->activeSelf(), std::string(panel) == c.shown) << panel;
    // Puts the menu back where the next case's first click expects it.
    MainUIHandler::Instance()->TurnOnUI(UIScreens::MAIN_MENU);
  }
}

TEST_F(MenuSceneTest, TheMainMenuOpensTheSettingsPanelAndShowsTheWallet) {
  EXPECT_EQ(On<TextLabel>("coinsTxt").text, "0");
  Click("Settings");
  EXPECT_TRUE(Named("SettingsMenu")->activeInHierarchy());
  EXPECT_TRUE(Named("SoundOff")->activeInHierarchy());
  Click("SoundOff");
  EXPECT_TRUE(engine->audio.paused());
  // The choice is stored as well as applied; the default of -1 tells a missing entry from a stored
  // 0.
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kIsSoundOn, -1), 0);
  Click("OnBack");
  EXPECT_FALSE(Named("SettingsMenu")->activeInHierarchy());
}

TEST_F(MenuSceneTest, EveryMenuStartPlaysTheMenuMusicOnce) {
  EXPECT_THAT(logged.Texts("music"), ElementsAre("MenuTheme"));
  Click("Play");
  Click("selectButton");
  Click("selectButton");
  Click("LevelButton", 0);
  ASSERT_EQ(world().activeSceneName(), "GamePlay");
  ASSERT_TRUE(world().LoadScene("Menu"));  // back from a level
  Frames(2);
  // The log was not cleared in between, so it holds both starts. A menu that played its theme
  // twice, or again on a change of screen, would add an entry.
  EXPECT_THAT(logged.Texts("music"), ElementsAre("MenuTheme", "MenuTheme"));
}

TEST_F(MenuSceneTest, TheBackKeyOffersToQuitOnlyOverTheMainButtonsAndStepsBackElsewhere) {
  // In the Settings case the main menu stays active under the panel, so the back key closes the
  // panel and offers no quitting.
  const struct {
    std::vector<std::string> clicks;
    const char* shown;  // the screen after the back key
    bool quitPanel;
    std::size_t sounds;  // clicks, as many as that screen's back button plays
  } cases[] = {
      {{}, "MAIN_MENU", true, 0},
      {{"Play"}, "MAIN_MENU", false, 1},
      {{"Play", "selectButton"}, "CharacterSelection", false, 0},
      {{"Play", "selectButton", "selectButton"}, "SKINSELECTION", false, 1},
      {{"Settings"}, "MAIN_MENU", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicks.empty() ? std::string("main buttons") : c.clicks.back());
    for (const std::string& name : c.clicks) Click(name);
    // Drops the sounds of the clicks that led here, leaving only what the back key causes.
    logged.clear();
    TapKey("Escape");
    for (const char* panel :
         {"MAIN_MENU", "CharacterSelection", "SKINSELECTION", "LEVEL_SELECTION", "LOADING"})
      EXPECT_EQ(Named(panel)->activeSelf(), std::string(panel) == c.shown) << panel;
    EXPECT_FALSE(Named("SettingsMenu")->activeSelf());
    EXPECT_EQ(Named("ExitMenu")->activeSelf(), c.quitPanel);
    // The game's audio is paused exactly while the quit panel is up.
    EXPECT_EQ(engine->audio.paused(), c.quitPanel);
    EXPECT_EQ(logged.Count("log: Escape Key pressed"), c.quitPanel ? 1 : 0);
    EXPECT_EQ(logged.Texts("sound").size(), c.sounds);

    if (c.quitPanel) {
      // Pressed again, the back key closes the quit panel as "No" does.
      TapKey("Escape");
      EXPECT_FALSE(Named("ExitMenu")->activeSelf());
      EXPECT_FALSE(engine->audio.paused());
      EXPECT_FALSE(engine->quitRequested());
    }
    // The next case again starts from the main buttons; the quit panel was already closed by the
    // second key press.
    MainUIHandler::Instance()->TurnOnUI(UIScreens::MAIN_MENU);
  }
  EXPECT_TRUE(logged.errors().empty());
}

}  // namespace
}  // namespace contrail::testing
