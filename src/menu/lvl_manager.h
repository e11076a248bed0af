#pragma once
// The classic level menu: lock pictures lifted by the levels played, and the
// level chosen stored under "levelindex" before the menu scene loads again.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/shared_instance.h"

namespace contrail {

class LVLManager : public Component {
 public:
  static constexpr int kNextSceneIndex = 1;
  // Only this many lock pictures are ever lifted.
  static constexpr int kMaxLiftedLocks = 3;

  static inline SharedInstance<LVLManager> instance;

  Ref<SceneObject> loadingImg;
  Ref<SceneObject> SettingsBg;
  Ref<SceneObject> levelSelectioMenu;
  Ref<SceneObject> CarSelectionMenu;
  std::vector<Ref<SceneObject>> LevelLock;

  void OnCreate() override;
  void OnFirstFrame() override;

  void OnButtonClick(const std::string& ButtonName);
  void LevelSelected(int selected);
  void LoadLevel();
  void updateGui();
};

}  // namespace contrail
