#pragma once
// The settings panel's two volume buttons, for the music and for every other
// sound: each press takes its volume a quarter lower, from nothing back to
// full, stores it ("MusicVolume", "EffectsVolume") and shows it on the
// button ("Music: 75%"). The sound switch still silences both.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class TextLabel;

class VolumeSettings : public Component {
 public:
  static constexpr float kStep = 0.25f;

  Ref<TextLabel> musicLabel;
  Ref<TextLabel> effectsLabel;

  // Shows the stored volumes.
  void OnFirstFrame() override;

  void StepMusic();
  void StepEffects();

 private:
  void Show();
};

}  // namespace contrail
