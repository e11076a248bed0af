#pragma once
// One button of the level grid: the level's title, description and picture,
// and whether it may be flown yet.
#include "data/save_data.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/widgets.h"

namespace contrail {

class LevelButtonHandler : public Component {
 public:
  static constexpr char kPictureFolder[] = "UI/LevelImages/";

  Ref<TextLabel> levelName;
  Ref<TextLabel> description;
  Ref<SceneObject> lockedImage;
  Ref<Button> button;
  Ref<Image> levelIcon;
  Color colorLocked;
  Color normalLocked;
  int levelNo = 0;
  LevelModelT20 levelModel;
  bool locked = false;

  void InitailizeButton(int index, const LevelModelT20& record);
  // Lock state onto the button, the lock picture and the icon's tint.
  void UpdateUI();

  // The click is bound once the button exists.
  void OnFirstFrame() override;

 private:
  void OnButtonClick();
};

}  // namespace contrail
