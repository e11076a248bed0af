/*
 * Answers questions about the world by name, tag or component, without changing it. The lookups by
 * name search afresh on each call, while Carriers keeps its list between calls until the world's
 * structure version moves on. Nearest works on the lists that Carriers and Targets return.
 */
#include "autoplay/screen.h"

#include <glm/geometric.hpp>
#include <limits>

#include "missions/bus_parking.h"
#include "missions/ring_trigger.h"
#include "missions/start_landing.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/aircraft.h"
#include "platform/ui/widget_lookup.h"
#include "platform/ui/widgets.h"

namespace contrail::autoplay {

bool Shown(World& world, std::string_view name) {
  return FindObject(world, name, 0, [](SceneObject& o) { return o.activeInHierarchy(); });
}

std::string ShownText(World& world, std::string_view name) {
  const TextLabel* label = FindActiveWidget<TextLabel>(world, name, 0);
  return label ? label->text : std::string();
}

std::string LabelText(World& world, std::string_view name) {
  // The label is part of the search condition, so an object of the same name without one is passed
  // over and the dereference below has a component to read.
  SceneObject* object = FindObject(
      world, name, 0, [](SceneObject& o) { return o.GetComponent<TextLabel>() != nullptr; });
  return object ? object->GetComponent<TextLabel>()->text : std::string();
}

AircraftController* PlayerPlane(World& world) {
  // Objects without a flight model may carry the tag too, so the first one with a controller is
  // taken.
  for (SceneObject* plane : world.FindAllWithTag("Player"))
    if (auto* controller = plane->GetComponent<AircraftController>()) return controller;
  return nullptr;
}

template <class T>
std::vector<SceneObject*> Carriers<T>::Shown(World& world) {
  // The list holds plain pointers, so its validity rests on the version changing whenever an
  // object is added or removed.
  if (gathered_ != world.structureVersion()) {
    gathered_ = world.structureVersion();
    all_.clear();
    ForEachObject(world, [&](SceneObject& object, int) {
      if (object.GetComponent<T>()) all_.push_back(&object);
    });
  }
  std::vector<SceneObject*> shown;
  // Being active or enabled is checked on each call, because the gathered list includes hidden
  // carriers as well.
  for (SceneObject* object : all_)
    if (object->activeInHierarchy() && object->GetComponent<T>()->enabled())
      shown.push_back(object);
  return shown;
}
// The template's body is in this source file, so a further carrier type needs a line here or it
// will not link.
template class Carriers<RingTrigger>;
template class Carriers<StartLanding>;
template class Carriers<BusParking>;

std::vector<SceneObject*> Targets(World& world) { return world.FindAllWithTag("Enemy"); }

glm::vec3 Nearest(const std::vector<SceneObject*>& objects, glm::vec3 from) {
  glm::vec3 best = from;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const SceneObject* object : objects) {
    const glm::vec3 at = object->transform().position();
    // The strict comparison keeps the first of two equally near objects.
    if (const float d = glm::distance(at, from); d < bestDistance) {
      best = at;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace contrail::autoplay
