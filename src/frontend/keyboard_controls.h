#pragma once
// Turns keyboard keys into the engine's input, the same input the scenario
// runner writes: every key by its name, a few keys as the virtual controls of
// the touch layout ("FireBool", "ChaseBool", ...), and the arrow and W/A/S/D
// keys as the stick.
#include <set>
#include <string>
#include <string_view>

namespace contrail {
class Input;
}

namespace contrail::frontend {

// The virtual control a key holds, or empty. Key names are the window
// system's ("Space", "Left Shift", "Q").
std::string_view ButtonForKey(std::string_view key);

class KeyboardControls {
 public:
  // A key went down (`down`) or up. Repeats of a held key change nothing.
  void Key(Input& input, std::string_view key, bool down);
  // Lets go of everything, as when the window loses the keyboard.
  void ReleaseAll(Input& input);

 private:
  void WriteStick(Input& input) const;
  std::set<std::string, std::less<>> held_;
};

}  // namespace contrail::frontend
