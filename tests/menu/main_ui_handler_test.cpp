/*
 * Drives the whole menu through MainUIHandler and checks what a button sets off: the pick stored
 * in the selection manager, the one panel left showing, the advert asked for and the click.
 * TurnOnUI is the switch underneath: it leaves only the panel listed for a screen, asks for that
 * screen's advert, and for LOADING goes on to the GamePlay scene. The log is cleared before a
 * handler's effects are compared, because the menu start already logs a banner, music and an
 * advert.
 */
#include "menu/main_ui_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/game_manager_t20.h"
#include "data/sound_manager.h"
#include "menu/ads_helper.h"
#include "menu/level_button_handler.h"
#include "menu/menu_scene_fixture.h"
#include "platform/services/audio.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MainUIHandlerTest = MenuSceneTest;

TEST_F(MainUIHandlerTest, MenuStartRunsTheClockPlaysMusicAndShowsTheStartScreen) {
  // Sound off and a stopped clock are set up first, so that the menu start has both to undo.
  engine->prefs.SetInt("IsSoundOn", 0);
  world().clock.timeScale = 0;
  Boot();

  EXPECT_EQ(world().clock.timeScale, 1);
  EXPECT_FALSE(engine->audio.paused());
  EXPECT_EQ(engine->prefs.GetInt("IsSoundOn"), 1);
  EXPECT_TRUE(SoundManager::Instance()->background2D->isPlaying());
  EXPECT_THAT(ShownScreens(), ElementsAre(UIScreens::MAIN_MENU));
  // The sound manager's stored setting first, then the menu start in its order.
  std::vector<std::string> story = logged.Texts("audio");
  // The stored 0 pauses the sound; the menu start then resumes it and stores 1.
  EXPECT_THAT(story, ElementsAre("paused", "resumed"));
  EXPECT_THAT(Effects(), ElementsAre("ad: banner 0", "music: MenuTheme", "ad: interstitial 1"));
  EXPECT_TRUE(logged.errors().empty()) << logged.errors().front();
}

TEST_F(MainUIHandlerTest, AnotherStartScreenIsShownWithItsOwnAdvert) {
  // BuildMenu reads this field, so it is set before Boot.
  startScreen = UIScreens::CharacterSelection;
  Boot();
  EXPECT_THAT(ShownScreens(), ElementsAre(UIScreens::CharacterSelection));
  EXPECT_THAT(Effects(), ElementsAre("ad: banner 0", "music: MenuTheme", "ad: interstitial 2"));
}

// Each handler: the pick it stores, the screen it shows, and what is heard.
TEST_F(MainUIHandlerTest, HandlersStoreTheirPickSwitchAndClick) {
  struct Case {
    const char* what;
    std::function<void(MainUIHandler&)> press;
    std::vector<int> picks;  // chapterNo, levelNo, selectedCharacter, selectedSkin
    UIScreens shown;
    std::vector<std::string> effects;
  };
  // The picks as the loop below resets them: -1 for not chosen, and plane 1. A handler that stores
  // nothing leaves exactly this.
  const std::vector<int> none = {-1, -1, 1, -1};
  // The cases press one after another on a single booted menu, so their order matters. The two
  // store buttons switch no screen and find MAIN_MENU only because the case before them ended
  // there; level 3 comes last because LOADING leaves the menu scene. The chapter pick and the skin
  // screen's back make no click.
  const std::vector<Case> cases = {
      {"Play",
       [](MainUIHandler& m) { m.Play(); },
       none,
       UIScreens::CharacterSelection,
       {"ad: interstitial 2", "sound: Click"}},
      {"chapter 5",
       [](MainUIHandler& m) { m.chapterSelection_OnChapterClick(5); },
       {5, -1, 1, -1},
       UIScreens::LEVEL_SELECTION,
       {"ad: interstitial 4"}},
      {"chapter back",
       [](MainUIHandler& m) { m.chapterSelection_ChapterMenuBack(); },
       none,
       UIScreens::MAIN_MENU,
       {"ad: interstitial 1", "sound: Click"}},
      {"plane 2",
       [](MainUIHandler& m) { m.robotSelection_SelectRobot(2); },
       {-1, -1, 2, -1},
       UIScreens::SKINSELECTION,
       {"ad: interstitial 3", "sound: Click"}},
      {"plane back",
       [](MainUIHandler& m) { m.robotSelectionBack(); },
       none,
       UIScreens::MAIN_MENU,
       {"ad: interstitial 1", "sound: Click"}},
      {"skin 0",
       [](MainUIHandler& m) { m.bikeSelection_CharacterSelect(0); },
       {-1, -1, 1, 0},
       UIScreens::LEVEL_SELECTION,
       {"ad: interstitial 4", "sound: Click"}},
      {"skin back",
       [](MainUIHandler& m) { m.bikeSelection_Back(); },
       none,
       UIScreens::CharacterSelection,
       {"ad: interstitial 2"}},
      {"level back",
       [](MainUIHandler& m) { m.levelSelection_OnBackClick(); },
       none,
       UIScreens::SKINSELECTION,
       {"ad: interstitial 3", "sound: Click"}},
      {"level menu back",
       [](MainUIHandler& m) { m.levelSelection_OnLevelSelectionBack(); },
       none,
       UIScreens::MAIN_MENU,
       {"ad: interstitial 1", "sound: Click"}},
      {"rate",
       [](MainUIHandler& m) { m.RateUS(); },
       none,
       UIScreens::MAIN_MENU,
       {"url: https://store.contrail.invalid/app/contrail", "sound: Click"}},
      {"more games",
       [](MainUIHandler& m) { m.MoreGame(); },
       none,
       UIScreens::MAIN_MENU,
       {"url: https://store.contrail.invalid/publisher", "sound: Click"}},
      {"level 3",
       [](MainUIHandler& m) { m.levelSelection_OnLevelSelect(3); },
       {-1, 3, 1, -1},
       UIScreens::LOADING,
       {"sound: Click"}},
  };
  Boot();
  // The plane carousel has made its models once, so the skin screen has one to show.
  menu->Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManagerT20& picks = Selection();
    // The skin screen shows the selected plane, so that one stays a real plane.
    picks.chapterNo = picks.levelNo = picks.selectedSkin = -1;
    picks.selectedCharacter = 1;
    logged.clear();
    c.press(*menu);
    EXPECT_EQ((std::vector<int>{picks.chapterNo, picks.levelNo, picks.selectedCharacter,
                                picks.selectedSkin}),
              c.picks);
    EXPECT_THAT(ShownScreens(), ElementsAre(c.shown));
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_TRUE(logged.errors().empty()) << logged.errors().front();
  }
  // The last case has asked for the level; the scene changes with this frame.
  Frames(1);
  EXPECT_EQ(world().activeSceneName(), "GamePlay");
}

TEST_F(MainUIHandlerTest, StoreAddressesComeFromTheSettings) {
  Boot();
  ASSERT_TRUE(engine->settings.Set("rate_url", "https://example.com/rate"));
  ASSERT_TRUE(engine->settings.Set("more_games_url", "https://example.com/more"));
  logged.clear();
  // The addresses are looked up at the press and not at the start, so values set after Boot count.
  menu->RateUS();
  menu->MoreGame();
  EXPECT_THAT(logged.Texts("url"),
              ElementsAre("https://example.com/rate", "https://example.com/more"));
}

TEST_F(MainUIHandlerTest, InertHandlersChangeNothing) {
  Boot();
  menu->Play();
  GameManagerT20& picks = Selection();
  // Known values in all four picks, so that a handler which stored something else would show.
  picks.chapterNo = 1, picks.levelNo = 2, picks.selectedCharacter = 1, picks.selectedSkin = 1;
  logged.clear();
  MainUIHandler& m = *menu;
  m.levelSelection_OnNext();
  m.bikeSelection_Next();
  m.bikeSelection_Previous();
  m.gunSelection_SelectGun();
  m.gunSelcetion_Back();
  m.exitpanel_ShowHideExitPanel();
  m.exitpanel_ExitYes();
  m.exitpanel_OnNoClick();
  m.PlayButtonSound();
  // A frame passes so that a scene change, had one been asked for, would have happened.
  Frames(1);
  EXPECT_THAT(logged.lines(), IsEmpty());
  EXPECT_THAT(ShownScreens(), ElementsAre(UIScreens::CharacterSelection));
  EXPECT_EQ((std::vector<int>{picks.chapterNo, picks.levelNo, picks.selectedCharacter,
                              picks.selectedSkin}),
            (std::vector<int>{1, 2, 1, 1}));
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

TEST_F(MainUIHandlerTest, OnlyTheFourMainScreensAskForAnInterstitial) {
  struct Case {
    UIScreens screen;
    std::vector<std::string> effects;
  };
  Boot();
  // Adverts 1 to 4 belong to the main menu, plane, skin and level screens in that order; the other
  // four screens ask for none. ShowAd on its own and a full TurnOnUI must ask alike.
  for (const Case& c : std::vector<Case>{{UIScreens::MAIN_MENU, {"ad: interstitial 1"}},
                                         {UIScreens::LEVEL_SELECTION, {"ad: interstitial 4"}},
                                         {UIScreens::CHAPTER_SELECTION, {}},
                                         {UIScreens::CharacterSelection, {"ad: interstitial 2"}},
                                         {UIScreens::SKINSELECTION, {"ad: interstitial 3"}},
                                         {UIScreens::GUN_SELECTION, {}},
                                         {UIScreens::LOADING, {}},
                                         {UIScreens::EXIT, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.screen));
    logged.clear();
    menu->ShowAd(c.screen);
    EXPECT_EQ(Effects(), c.effects);
    if (c.screen == UIScreens::LOADING) continue;  // switching there leaves the menu
    logged.clear();
    menu->TurnOnUI(c.screen);
    EXPECT_THAT(ShownScreens(), ElementsAre(c.screen));
    EXPECT_EQ(Effects(), c.effects);
  }
}

TEST_F(MainUIHandlerTest, AScreenWithoutAnEntryHidesEverythingAndGoesNowhere) {
  for (UIScreens missing : {UIScreens::EXIT, UIScreens::LOADING}) {
    SCOPED_TRACE(static_cast<int>(missing));
    StartOver();
    Boot();
    // Taken out after Boot, which fills the list. The panels map keeps its reference, so
    // ShownScreens would still notice if this panel were shown.
    std::erase_if(menu->mainUIModel,
                  [missing](const MainMenuUIModel& entry) { return entry.screenName == missing; });
    logged.clear();
    menu->TurnOnUI(missing);
    Frames(1);
    // Even the main panel, up since Boot, is gone, and without a LOADING entry no level is loaded
    // either.
    EXPECT_THAT(ShownScreens(), IsEmpty());
    EXPECT_THAT(Effects(), IsEmpty());
    EXPECT_TRUE(
        logged.HasErrorContaining("no screen " + std::to_string(static_cast<int>(missing))));
    EXPECT_EQ(world().activeSceneName(), "Menu");
  }
}

TEST_F(MainUIHandlerTest, TheFirstOfTwoEntriesForAScreenIsShown) {
  Boot();
  SceneObject& spare = world().CreateObject("SpareMain", &menu->object());
  // The spare goes in behind the panel BuildMenu listed, so a search from the front finds that one
  // first; the spare is hidden along with the other panels.
  menu->mainUIModel.push_back({spare, UIScreens::MAIN_MENU});
  menu->TurnOnUI(UIScreens::MAIN_MENU);
  EXPECT_TRUE(panels[UIScreens::MAIN_MENU]->activeSelf());
  EXPECT_FALSE(spare.activeSelf());
}

TEST_F(MainUIHandlerTest, AWholeRunThroughTheMenuReachesTheLevelAndBack) {
  Boot();
  // MenuSave locks levels 1 to 8; level 3 is opened here so that its button can be used.
  Selection().GetLevel(3).locked = false;
  logged.clear();
  menu->Play();
  // Two presses go from plane 0 to plane 2, the last of the three.
  carousel->OnNextClick();
  carousel->OnNextClick();
  carousel->OnSelect();
  skins->NextButton();
  skins->OnSelect();
  Frames(1);  // the level buttons take their clicks from their first frame
  ASSERT_EQ(grid->levelButtonHandler.size(), 9u);
  EXPECT_TRUE(grid->levelButtonHandler[3]->button->Press());
  EXPECT_THAT(ShownScreens(), ElementsAre(UIScreens::LOADING));
  EXPECT_EQ(Selection().selectedCharacter, 2);
  EXPECT_EQ(Selection().selectedSkin, 0);  // plane 2 has one skin: next wraps to it
  EXPECT_EQ(Selection().levelNo, 3);
  // These come from the plane, skin and level screens; LOADING adds no advert of its own.
  EXPECT_EQ(logged.Texts("ad"),
            (std::vector<std::string>{"interstitial 2", "interstitial 3", "interstitial 4"}));

  Frames(1);
  EXPECT_EQ(world().activeSceneName(), "GamePlay");
  // The handler goes with the menu scene, so there is no instance until that scene is loaded
  // again.
  EXPECT_EQ(MainUIHandler::Instance(), nullptr);
  EXPECT_EQ(Selection().levelNo, 3);  // the selection manager flies along

  logged.clear();
  world().LoadScene("Menu");
  // Two frames leave room for the scene change and for the new menu's start.
  Frames(2);
  ASSERT_NE(MainUIHandler::Instance(), nullptr);
  // BuildMenu has run again on the reload and pointed menu at the new handler.
  EXPECT_EQ(MainUIHandler::Instance(), menu.TryGet());
  EXPECT_THAT(Effects(), ElementsAre("ad: banner 0", "music: MenuTheme", "ad: interstitial 1"));
}

TEST_F(MainUIHandlerTest, TheAdvertHelperAsksForWhatItsButtonsName) {
  Boot();
  logged.clear();
  ADSHelper& ads = world().CreateObject("Ads").AddComponent<ADSHelper>();
  // This first frame already loads a rewarded advert, before any button. ShowRewarded shows one
  // and loads the next, so the load is logged twice.
  Frames(1);
  ads.ShowInterstial(5);
  ads.ShowRewarded();
  ads.ShowBanner();
  EXPECT_THAT(logged.Texts("ad"), ElementsAre("rewarded-load 7", "interstitial 5",
                                              "rewarded-show 7", "rewarded-load 7", "banner 0"));
}

}  // namespace
}  // namespace contrail::testing
