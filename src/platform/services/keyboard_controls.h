#pragma once
// Turns keyboard keys into the engine's input, the same input the scenario
// runner writes: every key by its name, bound keys as the virtual controls
// of the touch layout ("FireBool", "ChaseBool", ...) and the stick's
// directions (arrows and W/A/S/D by default).
#include <set>
#include <string>
#include <string_view>

#include "platform/services/controls_file.h"

namespace contrail {

class Input;

class KeyboardControls {
 public:
  explicit KeyboardControls(ControlSettings settings = ControlSettings::Defaults());

  // A key (named as the window system names it) went down or up. Repeats
  // of a held key change nothing.
  void Key(Input& input, std::string_view key, bool down);
  // Lets go of everything, as when the window loses the keyboard.
  void ReleaseAll(Input& input);
  // The control `key` holds, or empty.
  std::string_view ControlFor(std::string_view key) const;
  // The shortest key name that holds `control` (the first such in name
  // order), or empty: what a caption names.
  std::string KeyFor(std::string_view control) const;
  const ControlSettings& settings() const { return settings_; }

 private:
  void WriteStick(Input& input) const;
  ControlSettings settings_;
  std::set<std::string, std::less<>> held_;
};

}  // namespace contrail
