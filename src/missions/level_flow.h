#pragma once
// An ordinary mission level as a list of tasks. Each task is a group (see
// task_group.h) whose children are its targets followed by "Logic". For each
// task in turn the game freezes, the task's text is typed into the objective
// panel, the task's objects come on, and once every target is gone the next
// task follows 2 s of game time later. After the last one the level is
// complete. The panel's OK buttons let game time run again.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/sequence.h"

namespace contrail {

class TextLabel;

class LevelFlow : public Component {
 public:
  static constexpr const char* kMarker = "Logic";
  static constexpr double kPauseAfterTask = 2;

  std::vector<Ref<SceneObject>> planes;  // the level controller's Vehicle, same order
  Ref<SceneObject> plane;                // the one flown, from "selectedTruck"
  Ref<SceneObject> playerPos;
  Ref<SceneObject> nitrousButton;
  Ref<SceneObject> ObjectivePanel;
  Ref<TextLabel> TaskDetailText;
  std::vector<Ref<SceneObject>> TaskParent;  // inactive until their turn
  std::vector<std::string> TaskString;       // same index as TaskParent

  void OnFirstFrame() override;

  Sequence TaskFlow();
  // Shows the objective panel and types `str` into `text1`.
  Sequence PrintText(std::string str, Ref<TextLabel> text1);
  // True when the first child of task `Index` is named exactly "Logic".
  bool checkBool(int Index) const;

  // The objective panel's buttons.
  void okeyObj();
  void okeyObj2();
  void ShowTaskDetail(int num);

  int currentTask() const { return current_; }

 private:
  bool CurrentTaskDone() const { return checkBool(current_); }
  int current_ = 0;
};

}  // namespace contrail
