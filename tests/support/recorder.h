#pragma once
// A component that writes each lifecycle step it receives into a shared
// journal, so tests can compare whole orderings at once.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace contrail::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Journal* journal = nullptr;
  std::string label;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnPhysics() override { Note("physics"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* step) {
    if (journal) journal->push_back((label.empty() ? object().name() : label) + "." + step);
  }
};

// Same steps, earlier in every ordered step.
class EarlyRecorder : public Recorder {
 public:
  static constexpr int kExecutionOrder = -10;
};

template <class R = Recorder>
R& AddRecorder(SceneObject& object, Journal& journal, std::string label = {}) {
  R& r = object.AddComponent<R>();
  r.journal = &journal;
  r.label = std::move(label);
  return r;
}

}  // namespace contrail::testing
