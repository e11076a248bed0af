#pragma once
// A health bar over something that can be shot: shows its damage manager's
// hit points (its full hit points fill the bar) and turns to face the way the main camera
// looks, so it reads flat on the screen.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class DamageManager;
class Image;

class Showhealth : public Component {
 public:
  Ref<Image> Healthbar;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<DamageManager> dmgManager;  // on this component's object
};

}  // namespace contrail
