#pragma once
// The sounds of flight and fighting, synthesized as the music is (content/synth.h):
// the same clips come back on every call.
#include "data/sound_manager.h"

namespace contrail::content {

const EffectSounds& GameEffectSounds();

}  // namespace contrail::content
