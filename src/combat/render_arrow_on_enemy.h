#pragma once
// The marker over an enemy: a copy of a marker image on a HUD canvas that
// follows the enemy's screen point, 30 pixels above it, while that point is
// inside the screen window it is allowed to move in. The copy's WorldMarker
// names the enemy, so the screen can also point to it out of view.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/template.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace contrail {

class RenderArrowOnEnemy : public Component {
 public:
  std::shared_ptr<const Template> arrowImage;  // marker template; its root carries the image
  Ref<SceneObject> canvas;
  Ref<Camera> droneCam;         // whose screen places the marker; the target lock swaps it
  Ref<Image> img;               // the marker made on the first frame
  Ref<SceneObject> arrowPanel;  // set by scenes, read by nothing
  bool arrowRenderCheck = false;

  void OnFirstFrame() override;
  void OnPhysics() override;

 private:
  glm::vec3 pos{0.0f};
};

}  // namespace contrail
