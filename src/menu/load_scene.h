#pragma once
// Loads the menu scene (build index 1) 5 s of game time after being asked.
#include "platform/core/component.h"
#include "platform/core/sequence.h"

namespace contrail {

class LoadScene : public Component {
 public:
  static constexpr double kDelaySeconds = 5;
  static constexpr int kSceneIndex = 1;

  // Every call starts a wait of its own.
  void LoadNextScene();

 private:
  Sequence LoadSceneNew();
};

}  // namespace contrail
