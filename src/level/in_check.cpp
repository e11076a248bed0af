/*
 * Finds the label once, on creation, and lets the trigger callbacks write to it; without a label
 * both return at once.
 */
#include "level/in_check.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace contrail {

void InCheck::OnCreate() {
  SceneObject* found = world().FindByName("Text");
  text = found ? found->GetComponent<TextLabel>() : nullptr;
  if (!text) log::Error(object().name() + ": InCheck finds no object \"Text\" with a label");
}

// The collider is not looked at, so whatever enters counts, whatever its tag.
void InCheck::OnTriggerEnter(Collider&) {
  if (!text) return;
  text->text = "IN";
  text->color = {1, 0, 0, 1};
}

void InCheck::OnTriggerExit(Collider&) {
  if (!text) return;
  text->text = "OUT";
  text->color = {0, 0, 1, 1};
}

}  // namespace contrail
