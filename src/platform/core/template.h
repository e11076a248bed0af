#pragma once
// A template: a hierarchy made by a function, outside any scene. Copies are
// built fresh by World::Instantiate and keep the template's name.
#include <functional>
#include <string>

namespace contrail {

class SceneObject;

struct Template {
  std::string name;
  std::function<void(SceneObject& root)> build;
};

}  // namespace contrail
