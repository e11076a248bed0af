/*
 * Boots a scene that holds nothing but an AllPrefrences component and looks at the preference
 * store before and after its first frame. One test starts from an empty store and expects the full
 * set of defaults, the other from a partly filled one whose values must survive. FirstRunKeys is
 * the list both compare against.
 */
#include "data/all_prefrences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/storage/prefs.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class AllPrefrencesTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Splash", 0, [](World& w) {
      w.CreateObject("AllPrefrences").AddComponent<AllPrefrences>();
    });
  }
};

// Seven named keys and completedLevelNo0 to completedLevelNo11 make the nineteen.
std::vector<std::string> FirstRunKeys() {
  std::vector<std::string> keys = {"MaxPlayed",       "Tutorial",        "InvertControl",
                                   "UnlockCatagory1", "UnlockCatagory2", "levelindex",
                                   "CatagoryNo"};
  for (int i = 0; i < 12; ++i) keys.push_back("completedLevelNo" + std::to_string(i));
  // Sorted as text to match the order of Keys(), so completedLevelNo10 comes before
  // completedLevelNo2.
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST_F(AllPrefrencesTest, AFreshDeviceGetsTheNineteenDefaultsOnTheFirstFrame) {
  world().BootScene("Splash");
  // The boot alone must write nothing; the defaults come with the first frame.
  EXPECT_TRUE(engine->prefs.Keys().empty());
  Frames(1);
  EXPECT_EQ(engine->prefs.Keys(), FirstRunKeys());
  for (const std::string& key : FirstRunKeys()) {
    SCOPED_TRACE(key);
    EXPECT_EQ(engine->prefs.KindOf(key), PrefKind::Int);
    // The fallback -7 is neither 0 nor 1, so a missing key cannot pass for a default.
    EXPECT_EQ(engine->prefs.GetInt(key, -7), key == "InvertControl" ? 1 : 0);
  }

  // A second store on the same file sees only what has reached the disk.
  PreferenceStore disk(folder / "prefs.json");  // filled in memory only
  disk.Load();
  EXPECT_TRUE(disk.Keys().empty());
}

TEST_F(AllPrefrencesTest, ValuesThePlayerAlreadyHasAreKept) {
  engine->prefs.SetInt("InvertControl", -1);
  engine->prefs.SetInt("MaxPlayed", 5);
  // A string where the default would be an int: having the key at all is what protects it,
  // whatever its kind.
  engine->prefs.SetString("completedLevelNo3", "done");
  engine->prefs.SetInt("IsSoundOn", 1);
  world().BootScene("Splash");
  Frames(1);

  EXPECT_EQ(engine->prefs.GetInt("InvertControl"), -1);
  EXPECT_EQ(engine->prefs.GetInt("MaxPlayed"), 5);
  EXPECT_EQ(engine->prefs.GetString("completedLevelNo3"), "done");
  std::vector<std::string> expected = FirstRunKeys();
  // Not one of the defaults, so it must be neither removed nor counted among them.
  expected.push_back("IsSoundOn");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(engine->prefs.Keys(), expected);
  EXPECT_FALSE(engine->prefs.HasKey("completedLevelNo12"));
}

}  // namespace
}  // namespace contrail::testing
