/*
 * Checks a store that keeps assets under slash-separated paths and gives them back by exact path
 * and type, or as a list of one type from one folder. All assets are made in memory and no files
 * are read. The folder tests share a fixture whose constructor adds a fixed mix of assets, and
 * they compare the listed names with the order of adding.
 */
#include "platform/assets/resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/log_capture.h"

namespace contrail {
namespace {

// Keeps the order of the list, so a comparison checks order as well as content.
template <class T>
std::vector<std::string> Names(const std::vector<std::shared_ptr<const T>>& assets) {
  std::vector<std::string> names;
  for (const auto& asset : assets) names.push_back(asset->name);
  return names;
}

TEST(ResourcesTest, LoadsOnlyTheKindAPathHolds) {
  Resources resources;
  resources.Add("Prefab/ConeCollider", Template{"ConeCollider", {}});
  resources.Add("UI/LevelImages/desert", Texture{"desert", 2, 1, std::vector<std::uint8_t>(8)});
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Cone";
  resources.Add("Meshes/Cone", mesh);

  ASSERT_NE(resources.Load<Template>("Prefab/ConeCollider"), nullptr);
  EXPECT_EQ(resources.Load<Texture>("UI/LevelImages/desert")->width, 2);
  // Compares pointers, not contents: a stored copy of the mesh would fail here.
  EXPECT_EQ(resources.Load<Mesh>("Meshes/Cone"), mesh);

  // The wrong kind at a known path gives null just as a missing path does. Load also takes the
  // path exactly, so a folder or a trailing slash finds nothing.
  EXPECT_EQ(resources.Load<Sprite>("UI/LevelImages/desert"), nullptr);
  EXPECT_EQ(resources.Load<Mesh>("Prefab/ConeCollider"), nullptr);
  EXPECT_EQ(resources.Load<Template>("Prefab/Missing"), nullptr);
  EXPECT_EQ(resources.Load<Template>("Prefab"), nullptr);
  EXPECT_EQ(resources.Load<Template>("Prefab/ConeCollider/"), nullptr);
}

TEST(ResourcesTest, ATemplateLoadedBuildsItsObjects) {
  Resources resources;
  resources.Add("Shop/Characters/Jet1",
                Template{"Jet1", [](SceneObject& root) { root.SetTag("Player"); }});
  World world;
  SceneObject& jet = world.Instantiate(*resources.Load<Template>("Shop/Characters/Jet1"));
  EXPECT_EQ(jet.name(), "Jet1");
  EXPECT_EQ(jet.tag(), "Player");
}

class ResourcesFolderTest : public ::testing::Test {
 protected:
  ResourcesFolderTest() {
    Add("Shop/Characters/Jet2");
    Texture preview;
    preview.name = "Preview";
    resources.Add("Shop/Characters/Preview", preview);
    // Jet1 goes in after Jet2, so a list sorted by name would not match the order added.
    Add("Shop/Characters/Jet1");
    // This and the next two must stay out of the folder's list: one sits a level deeper, one in a
    // folder whose name only begins the same, one in the parent.
    Add("Shop/Characters/Old/Jet0");
    Add("Shop/CharactersExtra/Jet9");
    Add("Shop/Jet8");
    Add("Shop/Characters/Jet3");
  }
  // The asset's name is the part after the last slash. Without a slash, rfind gives npos and
  // adding 1 wraps it to 0, so the whole path is the name.
  void Add(const std::string& path) {
    resources.Add(path, Template{path.substr(path.rfind('/') + 1), {}});
  }

  Resources resources;
};

TEST_F(ResourcesFolderTest, ListsTheKindDirectlyInTheFolderInTheOrderAdded) {
  const std::vector<std::string> jets{"Jet2", "Jet1", "Jet3"};
  EXPECT_EQ(Names(resources.LoadAll<Template>("Shop/Characters")), jets);
  // Unlike Load, LoadAll passes over slashes at the end of the path.
  EXPECT_EQ(Names(resources.LoadAll<Template>("Shop/Characters//")), jets);
  EXPECT_EQ(Names(resources.LoadAll<Texture>("Shop/Characters")),
            std::vector<std::string>{"Preview"});
  EXPECT_EQ(Names(resources.LoadAll<Template>("Shop")), std::vector<std::string>{"Jet8"});
  EXPECT_TRUE(resources.LoadAll<Template>("Shop/Char").empty());
  EXPECT_TRUE(resources.LoadAll<Template>("").empty());
}

TEST_F(ResourcesFolderTest, ReplacingAnAssetKeepsItsPlace) {
  // A replacement put at the end would list Jet1, Jet3, Jet2b instead.
  resources.Add("Shop/Characters/Jet2", Template{"Jet2b", {}});
  EXPECT_EQ(Names(resources.LoadAll<Template>("Shop/Characters")),
            (std::vector<std::string>{"Jet2b", "Jet1", "Jet3"}));
}

TEST(ResourcesTest, RefusesAnEmptyPointer) {
  const testing::LogCapture logged;
  Resources resources;
  // A null pointer is reported and leaves no entry, so the list below holds no null that a caller
  // would dereference.
  resources.Add("Sounds/coin", std::shared_ptr<const AudioClip>());

  EXPECT_TRUE(resources.LoadAll<AudioClip>("Sounds").empty());
  EXPECT_EQ(logged.errors(),
            std::vector<std::string>{"resource Sounds/coin added without an asset"});
}

}  // namespace
}  // namespace contrail
