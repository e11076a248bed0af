/*
 * Places a copy of the marker image once, then moves it on physics steps to the object's projected
 * position. Both read droneCam at that moment, so a replaced camera counts from the next step. If
 * setup stops early, img stays empty and the steps move nothing.
 */
#include "combat/render_arrow_on_enemy.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/spawn.h"
#include "platform/core/world.h"

namespace contrail {
namespace {

// Screen window, in pixels from the bottom-left corner, inside which the marker follows.
constexpr float kHalfWidth = 430.0f;
constexpr float kHalfHeight = 270.0f;
constexpr float kLift = 30.0f;

}  // namespace

void RenderArrowOnEnemy::OnFirstFrame() {
  if (!droneCam || !arrowImage || !canvas) {
    log::Error("enemy marker on " + object().name() + " needs droneCam, arrowImage and canvas");
    return;
  }
  pos = droneCam->WorldToScreenPoint(transform().position());
  SceneObject& copy = InstantiateAt(world(), *arrowImage, canvas.TryGet(), pos,
                                    Transform::FromEulerDegrees({0.0f, 0.0f, 180.0f}));
  img = copy.GetComponent<Image>();
  if (!img) log::Error("enemy marker template has no image: " + copy.name());
  // What the marker marks, for the screen to place it by.
  WorldMarker* marks = copy.GetComponent<WorldMarker>();
  (marks ? *marks : copy.AddComponent<WorldMarker>()).target = object();
  arrowRenderCheck = true;
}

void RenderArrowOnEnemy::OnPhysics() {
  if (!droneCam) return;
  const glm::vec3 v = droneCam->WorldToScreenPoint(transform().position());
  pos = {v.x, v.y + kLift, v.z};
  // Height is tested after the lift: a point at y 250 becomes 280, beyond 270, so the marker stays
  // where it last was instead of being hidden.
  const bool inWindow =
      -kHalfHeight < pos.y && pos.y < kHalfHeight && -kHalfWidth < v.x && v.x < kHalfWidth;
  if (inWindow && img) img->transform().SetPosition(pos);
}

}  // namespace contrail
