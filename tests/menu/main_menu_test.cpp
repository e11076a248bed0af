/*
 * Presses the main menu's named buttons and the back key, and checks which of five panels are up,
 * whether ExitBool allows the quit panel, and what is logged. Boot builds the scene with the
 * settings, plane choice and quit panels hidden. OnButtonClick then moves between them; Play
 * clears ExitBool and BackToMain sets it again.
 */
#include "menu/main_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_scene_fixture.h"
#include "platform/core/scene_object.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MainMenuTest : public MenuEngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("ClassicMenu", 0, [this](World& w) {
      AddTestSoundManager(w);
      SceneObject& canvas = w.CreateObject("Canvas");
      MainMenu& m = canvas.AddComponent<MainMenu>();
      m.MainMenuParent = w.CreateObject("MainMenuParent", &canvas);
      m.SettingsMenu = w.CreateObject("SettingsMenu", &canvas);
      m.GarageScene = w.CreateObject("GarageScene");
      m.carSelection = w.CreateObject("carSelection", &canvas);
      m.ExitMenu = w.CreateObject("ExitMenu", &canvas);
      // The garage is left on here, so finding it hidden after Boot is the component's own doing.
      for (SceneObject* hidden : {&m.SettingsMenu.get(), &m.carSelection.get(), &m.ExitMenu.get()})
        hidden->SetActive(false);
      mainMenu = m;
    });
  }
  void Boot() {
    ASSERT_TRUE(world().BootScene("ClassicMenu"));
    Frames(1);
  }
  // Main buttons, settings, garage, plane choice, quit panel.
  std::vector<bool> Shown() const {
    return {mainMenu->MainMenuParent->activeSelf(), mainMenu->SettingsMenu->activeSelf(),
            mainMenu->GarageScene->activeSelf(), mainMenu->carSelection->activeSelf(),
            mainMenu->ExitMenu->activeSelf()};
  }

  Ref<MainMenu> mainMenu;
};

TEST_F(MainMenuTest, StartsOnTheMainButtonsWithMusic) {
  Boot();
  EXPECT_TRUE(mainMenu->ExitBool);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(logged.Texts("music"), std::vector<std::string>{"MenuTheme"});
}

// Every press clicks twice, around whatever the name does.
TEST_F(MainMenuTest, ButtonsActOnTheirExactName) {
  struct Case {
    std::string name;
    std::vector<bool> shown;
    bool exitBool;
    std::vector<std::string> between;  // what is heard between the two clicks
  };
  const std::vector<bool> start = {true, false, false, false, false};
  // Play trades the main buttons for the garage and the plane choice, while Settings opens on top
  // of the main buttons. A name in another case, or an empty one, changes no panel but still
  // clicks.
  const std::vector<Case> cases = {
      {"Play", {false, false, true, true, false}, false, {}},
      {"BackToMain", start, true, {}},
      {"play", start, true, {}},
      {"Settings", {true, true, false, false, false}, true, {}},
      {"RateUs", start, true, {"url: https://store.contrail.invalid/app/contrail"}},
      {"More", start, true, {"url: https://store.contrail.invalid/publisher"}},
      {"Rateus", start, true, {}},
      {"", start, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    Boot();
    // BackToMain is pressed from the plane choice; on the start screen its result could not be
    // told from doing nothing.
    if (c.name == "BackToMain") mainMenu->OnButtonClick("Play");
    // Read after that extra Play, which itself stores 1, so BackToMain is expected to leave the 1
    // alone.
    const int tutorialBefore = engine->prefs.GetInt("Tutorial", 0);
    logged.clear();
    mainMenu->OnButtonClick(c.name);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(mainMenu->ExitBool, c.exitBool);
    std::vector<std::string> heard = {"sound: Click"};
    heard.insert(heard.end(), c.between.begin(), c.between.end());
    heard.push_back("sound: Click");
    // Only clicks and opened addresses are kept, in their order, so an address must fall between
    // the two clicks.
    std::vector<std::string> lines;
    for (const std::string& line : logged.lines())
      if (line.starts_with("sound: ") || line.starts_with("url: ")) lines.push_back(line);
    EXPECT_EQ(lines, heard);
    EXPECT_EQ(engine->prefs.GetInt("Tutorial", 0), c.name == "Play" ? 1 : tutorialBefore);
  }
}

TEST_F(MainMenuTest, BackKeyOffersToQuitOnlyFromTheMainButtons) {
  Boot();
  mainMenu->OnButtonClick("Play");
  logged.clear();
  // Play has cleared ExitBool, so the key neither opens the panel nor logs a line.
  TapKey("Escape");
  EXPECT_FALSE(mainMenu->ExitMenu->activeSelf());
  EXPECT_THAT(logged.lines(), IsEmpty());

  mainMenu->OnButtonClick("BackToMain");
  TapKey("Escape");
  EXPECT_TRUE(mainMenu->ExitMenu->activeSelf());
  EXPECT_TRUE(engine->audio.paused());
  EXPECT_EQ(logged.Count("log: Escape Key pressed"), 1);

  mainMenu->OnButtonClick("DontQuit");
  EXPECT_FALSE(mainMenu->ExitMenu->activeSelf());
  EXPECT_FALSE(engine->audio.paused());
  EXPECT_FALSE(engine->quitRequested());
  // DontQuit has just closed the panel, so YesQuit is seen to work without it being open.
  mainMenu->OnButtonClick("YesQuit");
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MainMenuTest, HeldBackKeyOpensThePanelOnce) {
  Boot();
  engine->input.SetKey("Escape", true);
  Frames(1);
  // The key is not released: six frames pass with it down, and one press is logged.
  engine->input.EndFrame();
  Frames(5);
  EXPECT_EQ(logged.Count("log: Escape Key pressed"), 1);
}

}  // namespace
}  // namespace contrail::testing
