#pragma once
// The missions' typewriter: a text grows in a label one character per frame,
// whatever the time scale. Characters count as UTF-16 units, as the texts of
// the game do: a character outside the basic plane takes two frames and shows
// whole on the second, so the label never holds half a character.
#include <string>

#include "platform/core/handle.h"
#include "platform/core/sequence.h"

namespace contrail {

class TextLabel;

// Empties the label, then appends one character and waits one frame, until
// the text is complete. An absent label ends the typing.
Sequence TypeText(std::string text, Ref<TextLabel> label);

}  // namespace contrail
