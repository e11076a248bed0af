#pragma once
// Holds the splash screen for a fixed stretch of game time, then moves on.
#include <string>

#include "platform/core/component.h"
#include "platform/core/sequence.h"

namespace contrail {

class SplashScript : public Component {
 public:
  static constexpr double kSplashSeconds = 10;

  // The scene shown after the splash.
  std::string levelName;

  void OnFirstFrame() override;

  // Runs at normal speed, whatever a previous scene left the time scale at.
  Sequence LoadGame(std::string scene);
};

}  // namespace contrail
