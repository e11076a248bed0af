/*
 * Finds the player's chosen plane by its stored index and moves a plane to a start point.
 */
#include "missions/plane_start.h"

#include <glm/geometric.hpp>
#include <string>

#include "data/pref_keys.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"

namespace contrail {

Ref<SceneObject> ChosenPlane(const std::vector<Ref<SceneObject>>& planes,
                             const SceneObject& owner) {
  const int chosen = engine().prefs.GetInt(pref_keys::kSelectedTruck);
  // Rejects negatives before the cast, then indices past the end, then empty slots: with 3 planes,
  // only 0 to 2 can pass.
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= planes.size() || !planes[chosen]) {
    log::Error(owner.name() + ": no plane " + std::to_string(chosen) + " among its " +
               std::to_string(planes.size()));
    return {};
  }
  return planes[chosen];
}

void PlaceAtStart(SceneObject& plane, const Ref<SceneObject>& start, bool withRotation) {
  if (!start) return;
  plane.transform().SetPosition(start->transform().position());
  if (!withRotation) return;
  plane.transform().SetRotation(start->transform().rotation());
  // Must follow SetRotation, because forward() reads the new heading. A body doing 40 leaves at 40
  // along it; a resting one stays at rest.
  if (RigidBody* body = plane.GetComponent<RigidBody>())
    body->SetVelocity(plane.transform().forward() * glm::length(body->velocity()));
}

}  // namespace contrail
