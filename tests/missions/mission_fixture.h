#pragma once
// A gameplay scene for mission tests: the sound manager, a level controller
// with one plane and one level root, and whatever the test adds to the level.
// LevelComplete is heard as "music: LevelComplete", which it plays at once.
#include <functional>
#include <initializer_list>
#include <string>

#include "content/sound_manager_object.h"
#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/engine_test.h"

namespace contrail::testing {

class MissionTest : public EngineTest {
 protected:
  static constexpr const char* kCompleteMusic = "music: LevelComplete";

  // Fills the level root; runs inside the scene build.
  std::function<void(World&, SceneObject& level)> buildLevel;

  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("GamePlay", 2, [this](World& w) {
      content::BuildSoundManager(w);
      SceneObject& controllerObject = w.CreateObject("GameManager");
      controller = controllerObject.AddComponent<GameManager>();
      plane = w.CreateObject("Plane");
      SceneObject& level = w.CreateObject("Level");
      controller->Vehicle = {plane};
      controller->Levels = {level};
      if (buildLevel) buildLevel(w, level);
    });
  }

  // Boots the scene and runs its first frame.
  void Boot() {
    ASSERT_TRUE(world().BootScene("GamePlay"));
    Frames(1);
  }

  // A group: an object with children of the given names, inactive unless asked.
  static SceneObject& Group(World& w, SceneObject& parent, const std::string& name,
                            std::initializer_list<const char*> children, bool active = false) {
    SceneObject& group = w.CreateObject(name, &parent);
    for (const char* child : children) w.CreateObject(child, &group);
    group.SetActive(active);
    return group;
  }

  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  long Completions() const { return logged.Count(kCompleteMusic); }

  Ref<GameManager> controller;
  Ref<SceneObject> plane;
};

}  // namespace contrail::testing
