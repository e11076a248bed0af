#pragma once
// How the screen answers the way the player plays: with the keyboard or a
// controller last, the touch controls (the joystick, the virtual buttons and
// the buttons that only a finger needs) are not drawn, but for the one a
// lesson points at, and the front panel's focused button is outlined; with
// the pointer last, everything is drawn as on a phone. Captions of controls
// carry the key that presses them ("Fire  Space").
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/ui_layout.h"

namespace contrail {
class KeyboardControls;
}

namespace contrail::frontend {

// Drops the items of touch controls (and their captions and hints) that
// key play does not show.
void HideTouchControls(std::vector<UiItem>& items);

// Flying by the mouse: the stick that steers toward the pointer at `at`
// (logical pixels), full deflection a quarter of the screen from its centre,
// none within a small ring around it.
glm::vec2 MouseFlightStick(glm::vec2 at);

// "  Space" for a control bound to the Space key, or "" when no key is.
std::string KeySuffix(const KeyboardControls& keys, std::string_view control);

}  // namespace contrail::frontend
