/*
 * Logs collision and trigger callbacks at info level, each handler passing its event's name and
 * the other collider to the shared Report.
 */
#include "level/collider_test.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics.h"

namespace contrail {

// Accepts a null collider and logs it with an empty name. The handlers for triggers hold a
// reference and pass its address, while those for collisions pass on the pointer they were given.
void ColliderTest::Report(std::string_view event, const Collider* other) {
  const std::string name = other ? other->object().name() : std::string();
  log::Info(std::string(event) + " \"" + name + " \"Object");
}

void ColliderTest::OnCollisionEnter(const Collision& c) { Report("CollisionEnter", c.collider); }
void ColliderTest::OnCollisionStay(const Collision& c) { Report("CollisionStay", c.collider); }
void ColliderTest::OnCollisionExit(const Collision& c) { Report("CollisionExit", c.collider); }
void ColliderTest::OnTriggerEnter(Collider& other) { Report("TriggerEnter", &other); }
void ColliderTest::OnTriggerStay(Collider& other) { Report("TriggerStay", &other); }
void ColliderTest::OnTriggerExit(Collider& other) { Report("TriggerExit", &other); }

}  // namespace contrail
