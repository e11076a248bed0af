#pragma once
// The scenes of the game, registered by name and build index. A scene's
// build function is its content: it makes the scene's objects and sets the
// values on their components.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace contrail {

class World;

struct SceneDefinition {
  std::string name;
  int buildIndex = 0;
  std::function<void(World&)> build;
};

class SceneRegistry {
 public:
  void Register(std::string name, int buildIndex, std::function<void(World&)> build);
  const SceneDefinition* Find(std::string_view name) const;
  const SceneDefinition* Find(int buildIndex) const;
  const std::vector<SceneDefinition>& all() const { return scenes_; }

 private:
  std::vector<SceneDefinition> scenes_;
};

}  // namespace contrail
