#pragma once
// The settings panel: all game sound on or off (kept under "IsSoundOn"), the
// control scheme (kept under "streeingControl": 0 tilt, 1 buttons, 2 stick,
// its tick alone shown) and a back button.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/shared_instance.h"

namespace contrail {

class SettingsManager : public Component {
 public:
  static inline SharedInstance<SettingsManager> instance;

  Ref<SceneObject> SettingsMenu;
  Ref<SceneObject> SoundOff;  // shown while sound is on
  Ref<SceneObject> SoundOn;   // shown while sound is off
  Ref<SceneObject> tick1;
  Ref<SceneObject> tick2;
  Ref<SceneObject> tick3;

  // Brings the panel in step with the stored sound setting, once per panel.
  void OnFirstFrame() override;

  void TurnSoundOn();
  void TurnSoundOff();
  // An unknown scheme is taken as the default, the stick.
  void ChangeController(int index);
  void OnBack();

 private:
  void ShowTick(int index);
};

}  // namespace contrail
