#pragma once
// The convoy mission: three convoys taken one after the other. For each, its
// objective is typed into the objective panel (game time keeps running), the
// convoy comes on, and the mission waits until its vehicles are gone. A convoy
// is a group whose children are its vehicles followed by "WP".
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/sequence.h"

namespace contrail {

class TextLabel;

class Level3 : public Component {
 public:
  static constexpr const char* kMarker = "WP";
  static constexpr int kConvoys = 3;

  Ref<SceneObject> plane;  // the level controller's PlayerBus
  Ref<SceneObject> playerPos;
  Ref<SceneObject> Convoy1;
  Ref<SceneObject> Convoy2;
  Ref<SceneObject> Convoy3;
  std::vector<bool> TaskBool = std::vector<bool>(kConvoys + 1, false);  // 1..3 used
  Ref<SceneObject> ObjectivePanel;
  std::vector<std::string> ObjString;  // convoy 1, 2, 3 at 0, 1, 2
  Ref<TextLabel> ObjText;

  void OnFirstFrame() override;
  // Marks each convoy that is done; logs "TaskK Completed" when it becomes so.
  void OnFrame() override;

  Sequence TaskFlow();
  void ShowObj(int num);
  Sequence PrintText(std::string str, Ref<TextLabel> text1);
  void okeyObj();

 private:
  const Ref<SceneObject>& Convoy(int k) const;
  bool Done(int k) const;
  bool Convoy1Done() const { return Done(1); }
  bool Convoy2Done() const { return Done(2); }
  bool Convoy3Done() const { return Done(3); }
};

}  // namespace contrail
