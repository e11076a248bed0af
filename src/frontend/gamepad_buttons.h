#pragma once
// A game controller's buttons as SDL names them, in the engine's terms.
#include <SDL2/SDL.h>

#include <optional>

#include "platform/services/gamepad_controls.h"

namespace contrail::frontend {

// The button of SDL's `SDL_CONTROLLER_BUTTON_*` value, or none for one the game has no use for.
std::optional<PadButton> PadButtonOf(Uint8 button);

}  // namespace contrail::frontend
