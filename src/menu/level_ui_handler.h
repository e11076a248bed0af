#pragma once
// The level grid: one button per level of the save, made on the first showing
// and refreshed from the save on every later one.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/template.h"

namespace contrail {

class LevelButtonHandler;

class LevelUIHandler : public Component {
 public:
  static constexpr char kTemplatePath[] = "UI/Level/LevelTemplate";

  bool levelIntialized = false;
  Ref<SceneObject> parentForAllLevels;
  int totalLevels = 9;
  std::vector<Ref<LevelButtonHandler>> levelButtonHandler;

  void OnEnable() override;

 private:
  void IntializeLevels(const Template& levelTemplate, int count);
  // nullptr, with an error logged, when the template is missing.
  std::shared_ptr<const Template> LoadTemplate() const;
};

}  // namespace contrail
