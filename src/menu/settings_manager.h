#pragma once
// The settings panel: all game sound on or off (kept under "IsSoundOn"), three
// control-scheme buttons that only click, and a back button.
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
  void ChangeController(int index);
  void OnBack();
};

}  // namespace contrail
