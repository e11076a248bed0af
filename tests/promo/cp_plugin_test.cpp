/*
 * Drives the promotion button inside a whole engine and judges it by the picture it shows, the
 * stored index, the log and the pages it opens. A test first lays out the bundle folder, then
 * MakeButton builds the initializer and the button, whose first enabling lists that folder and
 * picks a picture. Stored values and settings must therefore be in place before that call.
 * Switching the plugin off and on makes it look at the folder again. The log capture outlives a
 * restarted engine and keeps filling until a test clears it.
 */
#include "promo/cp_plugin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/pref_keys.h"
#include "platform/math/random.h"
#include "promo/promo_fixture.h"
#include "support/files.h"
#include "support/picture_bytes.h"

namespace contrail::testing {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The bundle as the initializer leaves it, and the button on a panel.
class CPPluginTest : public PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    // MakeCrossPromotion also adds an update manager that goes by the calendar, so the day must
    // not depend on when the test runs.
    engine->calendar.Fix({2024, 5, 3});
  }
  // Only these pictures and a bundle file beside them, as after a download.
  void Unpacked(const std::vector<std::pair<std::string, std::string>>& files) {
    // Restart keeps the data folder, so a picture from an earlier case would otherwise be listed
    // along with the new one.
    fs::remove_all(BundleFolder());
    // Spit creates no folders; without this its writes would fail silently.
    fs::create_directories(BundleFolder());
    Spit(BundleFolder() / "contrail.zip", "zip");
    for (const auto& [name, bytes] : files) Spit(BundleFolder() / name, bytes);
  }
  // The initializer (which finds the bundle and downloads nothing) and the button.
  CPPlugin& MakeButton(bool inSequence = true, Store store = Store::Google) {
    CPPluginInitializer& initializer = MakeCrossPromotion();
    // Set before the button exists, because its first enabling already picks a picture.
    initializer.loadInSequence = inSequence;
    initializer.storeType = store;
    SceneObject& panel = world().CreateObject("MAIN_MENU");
    SceneObject& button = world().CreateObject("adButton", &panel);
    image = &world().CreateObject("adImage", &button).AddComponent<RawImage>();
    SceneObject& holder = world().CreateObject("CPPlugin");
    // Inactive while it is put together, so that adImage is set before the plugin is first
    // enabled. The holder stands apart from the panel, so hiding the button does not disable the
    // plugin.
    holder.SetActive(false);
    CPPlugin& plugin = holder.AddComponent<CPPlugin>();
    plugin.adImage = *image;
    holder.SetActive(true);
    return plugin;
  }
  // Takes the parents into account: an active image under a hidden button counts as not shown.
  bool Shown() const { return image->object().activeInHierarchy(); }
  // The texture carries the file's name without its extension, so B.jpg gives "B".
  std::string Picture() const { return image->texture ? image->texture->name : "none"; }
  // -1 is no valid index, so a missing entry cannot pass for the first picture.
  int Stored() const { return engine->prefs.GetInt(pref_keys::kAdImageLoadSequence, -1); }
  std::vector<std::string> Urls() const { return logged.Texts("url"); }

  // Set by MakeButton, which must run before Shown or Picture. It points into the current engine's
  // world, so after Restart it is stale until the next MakeButton.
  RawImage* image = nullptr;
};

// B.jpg is written first yet listed second, because the list is sorted. C.PNG is left out because
// the ending is matched with its case.
TEST_F(CPPluginTest, ShowsTheBundlesPicturesInTurn) {
  Unpacked({{"B.jpg", JpegBytes(4, 2, 10)},
            {"A.png", PngBytes(2, 2, 20)},
            {"notes.txt", "read me"},
            {"C.PNG", PngBytes(2, 2, 30)}});
  fs::create_directory(BundleFolder() / "D.png");  // a folder, not a picture
  logged.clear();
  CPPlugin& plugin = MakeButton();
  EXPECT_THAT(plugin.fileNames, ElementsAre("A.png", "B.jpg"));
  EXPECT_THAT(
      logged.Texts("log"),
      ElementsAre("************* CP Plugin: Getting File Names",
                  "****** CP Plugin: Loaded File: A.png", "****** CP Plugin: Loaded File: B.jpg",
                  "******** CPK: Loading Images", "********** CPK: file exists: True",
                  "****** CPK: Files Loaded And Ready"));
  EXPECT_TRUE(logged.errors().empty());
  // The first enabling puts the entry after the stored one on, still hidden.
  EXPECT_TRUE(plugin.filesLoadedAndReady);
  // Nothing is stored yet, which counts as 0, and 0 + 1 picks the second of the two names.
  EXPECT_EQ(plugin.random, 1);
  EXPECT_EQ(Picture(), "B");
  // B is 4 pixels wide and A is 2, so the width shows that B's own bytes were decoded.
  EXPECT_EQ(image->texture->width, 4);
  EXPECT_FALSE(Shown());

  // From index 1 the first show reaches 2, the length of the list, and wraps to 0 (A); the next
  // gives 1 (B). Hiding keeps the index, so the last show goes on to A.
  const struct {
    bool show;
    const char* picture;
    bool shown;
  } steps[] = {{true, "A", true}, {true, "B", true}, {false, "B", false}, {true, "A", true}};
  for (const auto& step : steps) {
    step.show ? plugin.ShowAdButton() : plugin.HideAdButton();
    EXPECT_EQ(Picture(), step.picture);
    EXPECT_EQ(Shown(), step.shown);
    EXPECT_EQ(Stored(), plugin.random);
  }
}

// The list has two names. A stored 1 is itself valid, but the index after it, 2, is past the end;
// -5 and 7 would lead to -4 and 8. Each falls back to 0.
TEST_F(CPPluginTest, AStoredIndexOutsideTheListStartsOver) {
  Unpacked({{"A.png", PngBytes(2, 2, 20)}, {"B.png", PngBytes(2, 2, 30)}});
  for (int stored : {-5, 1, 7}) {
    SCOPED_TRACE(stored);
    Restart();
    // Restart does not go through SetUp, so the new engine has to be given the server address
    // again.
    PointAtServer();
    engine->prefs.SetInt(pref_keys::kAdImageLoadSequence, stored);
    EXPECT_EQ(MakeButton().random, 0);
    EXPECT_EQ(Picture(), "A");
  }
}

TEST_F(CPPluginTest, ARandomChoiceCoversEveryPicture) {
  Unpacked(
      {{"A.png", PngBytes(2, 2, 1)}, {"B.png", PngBytes(2, 2, 2)}, {"C.png", PngBytes(2, 2, 3)}});
  // The fixed seed repeats the same draws on each run. With 60 even draws, the chance of missing a
  // given one of three pictures is (2/3)^60, about 3 in 10^11.
  random::Seed(11);
  CPPlugin& plugin = MakeButton(/*inSequence=*/false);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    plugin.ShowAdButton();
    // Asserted rather than expected, because the index is used on fileNames just below.
    ASSERT_GE(plugin.random, 0);
    ASSERT_LT(plugin.random, 3);
    EXPECT_EQ(Picture(), plugin.fileNames[static_cast<std::size_t>(plugin.random)].substr(0, 1));
    seen.insert(plugin.random);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(CPPluginTest, APressOpensThePromotedAppsStorePage) {
  // The page ends in the percent-encoded file name without its picture ending. In "a/..png.png"
  // both ".png" go, which leaves "a/."; the slash becomes %2F and the dot stays.
  const struct {
    Store store;
    const char* picture;
    const char* page;
  } cases[] = {
      {Store::Google, "com.example.game.png",
       "https://play.google.com/store/apps/details?id=com.example.game"},
      {Store::Amazon, "com.example.game.jpg", "https://www.amazon.com/gp/product/com.example.game"},
      // A name is not an address: what it holds cannot add to the store's query.
      {Store::Google, "my game&x=1#top.png",
       "https://play.google.com/store/apps/details?id=my%20game%26x%3D1%23top"},
      {Store::Amazon, "a/..png.png", "https://www.amazon.com/gp/product/a%2F."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    Restart();
    PointAtServer();
    logged.clear();
    const bool nested = std::string(c.picture).find('/') != std::string::npos;
    if (nested) {
      Unpacked({});
    } else {
      // PNG bytes serve for the .jpg name too, as the page depends on the name alone.
      Unpacked({{c.picture, PngBytes(2, 2, 9)}});
    }
    CPPlugin& plugin = MakeButton(true, c.store);
    if (nested) plugin.fileNames = {c.picture};  // no file can have such a name
    plugin.random = 0;
    plugin.OpenURL();
    EXPECT_THAT(Urls(), ElementsAre(c.page));
  }
}

TEST_F(CPPluginTest, WithTheAppleStoreAPressOpensNothingAndTheButtonStopsReacting) {
  Unpacked({{"A.png", PngBytes(2, 2, 20)}, {"B.png", PngBytes(2, 2, 30)}});
  CPPlugin& plugin = MakeButton(true, Store::Apple);
  plugin.ShowAdButton();
  ASSERT_TRUE(Shown());
  plugin.OpenURL();
  EXPECT_TRUE(Urls().empty());
  EXPECT_FALSE(plugin.filesLoadedAndReady);
  // The plugin is no longer ready, so the hide is ignored and the button stays visible.
  plugin.HideAdButton();
  EXPECT_TRUE(Shown());
  // The next enabling lists the folder again, on top of the first listing.
  plugin.SetEnabled(false);
  plugin.SetEnabled(true);
  EXPECT_TRUE(plugin.filesLoadedAndReady);
  EXPECT_THAT(plugin.fileNames, ElementsAre("A.png", "B.png", "A.png", "B.png"));
}

TEST_F(CPPluginTest, WithoutPicturesTheButtonStaysHiddenUntilABundleArrives) {
  CPPlugin& plugin = MakeButton();  // a fresh device: the download has not begun to land
  EXPECT_EQ(logged.errors(),
            std::vector<std::string>{"******** Cross Promotion Kit Not Initialized"});
  plugin.ShowAdButton();
  EXPECT_FALSE(Shown());

  Unpacked({{"notes.txt", "no pictures"}});
  logged.clear();
  // A fresh enabling is enough to look again; the component need not be rebuilt.
  plugin.SetEnabled(false);
  plugin.SetEnabled(true);
  EXPECT_EQ(logged.errors(), std::vector<std::string>{"********* CPK: No Files Found"});
  plugin.ShowAdButton();
  EXPECT_FALSE(Shown());

  Spit(BundleFolder() / "A.png", PngBytes(2, 2, 20));
  plugin.SetEnabled(false);
  plugin.SetEnabled(true);
  plugin.ShowAdButton();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Picture(), "A");
}

TEST_F(CPPluginTest, WithNoContentServerThePromotionIsOffAndSaysSoOnce) {
  // Even a bundle from an earlier run with a server stays unused.
  Unpacked({{"A.png", PngBytes(2, 2, 20)}});
  engine->settings.Set("content_server", "");
  logged.clear();
  CPPlugin& plugin = MakeButton();
  CPPluginInitializer& initializer = *CPPluginInitializer::instance.Get();
  plugin.ShowAdButton();
  initializer.DeleteAndRedownload();
  // A frame is 1/60 s of game time, so 180 s take 10,800 frames, with no real waiting.
  Frames(3 * 60 * 60);  // three minutes: past any retry
  plugin.SetEnabled(false);
  plugin.SetEnabled(true);
  plugin.ShowAdButton();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(server.hits(), 0);
  EXPECT_TRUE(logged.errors().empty());
  EXPECT_EQ(logged.Count("log: CPK: no content server set; promotion off"), 1);
  EXPECT_EQ(logged.Count("log: ************* CPK: Downloading"), 0);
}

TEST_F(CPPluginTest, AnUndecodablePictureLeavesTheButtonReadyWithoutOne) {
  // The name ends in .png, so the listing accepts it and the failure comes only at decoding.
  Unpacked({{"broken.png", "\x89PNG but not really"}});
  logged.clear();
  CPPlugin& plugin = MakeButton();
  EXPECT_TRUE(plugin.filesLoadedAndReady);
  EXPECT_EQ(image->texture, nullptr);
  // Asserted, since front() on an empty list is undefined.
  ASSERT_EQ(logged.errors().size(), 1u);
  EXPECT_THAT(logged.errors().front(), HasSubstr("broken"));
  plugin.ShowAdButton();
  EXPECT_TRUE(Shown());

  // Only files of the data folder are read.
  logged.clear();
  EXPECT_EQ(plugin.LoadTexture("/etc/passwd"), nullptr);
  // The picture exists in the bundle folder, but LoadTexture does not look there for a bare name.
  EXPECT_EQ(plugin.LoadTexture(plugin.fileNames.front()), nullptr);
  EXPECT_EQ(plugin.LoadTexture(folder.string() + "/../" + folder.filename().string() + "/x.png"),
            nullptr);
  EXPECT_THAT(logged.Texts("log"), ElementsAre("********** CPK: file exists: False",
                                               "********** CPK: file exists: False",
                                               "********** CPK: file exists: False"));
}

}  // namespace
}  // namespace contrail::testing
