/*
 * Keeps scene definitions in the order registered and finds them by linear search on name or build
 * index.
 */
#include "platform/core/scene_registry.h"

#include <algorithm>
#include <stdexcept>

namespace contrail {

void SceneRegistry::Register(std::string name, int buildIndex, std::function<void(World&)> build) {
  // Either key already in use refuses the whole entry before it is stored, so a lookup has at most
  // one match.
  if (Find(name) || Find(buildIndex))
    throw std::invalid_argument("scene registered twice: " + name);
  scenes_.push_back({std::move(name), buildIndex, std::move(build)});
}

// The result points into scenes_, so a later Register may leave it dangling.
const SceneDefinition* SceneRegistry::Find(std::string_view name) const {
  auto it =
      std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.name == name; });
  return it == scenes_.end() ? nullptr : &*it;
}

const SceneDefinition* SceneRegistry::Find(int buildIndex) const {
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const auto& s) { return s.buildIndex == buildIndex; });
  return it == scenes_.end() ? nullptr : &*it;
}

}  // namespace contrail
